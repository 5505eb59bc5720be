/*
 * Turns a light bake into bytes and back, and ties its pieces to the renderers of a scene.
 * `transfer` walks the layout once for both directions: `encode` runs it with a `Writer`, `decode`
 * with a `Reader`. Decoding checks the signature, then the lengths while reading, then whether the
 * indices and the probe count agree with what was read.
 */
#include "engine/render/light_bake.h"

#include <cstring>

#include "engine/render/baked_lighting.h"
#include "engine/render/fingerprint.h"
#include "engine/render/mesh_cache.h"

namespace encerrado::detail {
namespace {

constexpr std::string_view signature = "LIGHT1\r\n";

struct Writer {
  std::string bytes{signature};

  void raw(const void* data, std::size_t size) { bytes.append(static_cast<const char*>(data), size); }
  template <class T>
  void count(const std::vector<T>& list) {
    const auto size = static_cast<std::uint32_t>(list.size());
    raw(&size, sizeof size);
  }
};

/// Past the end it reads nothing, and remembers that.
struct Reader {
  std::string_view bytes;
  bool failed = false;

  void raw(void* data, std::size_t size) {
    // A failure sticks: later reads leave their targets untouched and later lists come out empty,
    // so `transfer` runs to its end without checks of its own.
    failed = failed || size > bytes.size();
    if (failed || size == 0) return;
    std::memcpy(data, bytes.data(), size);
    bytes.remove_prefix(size);
  }
  template <class T>
  void count(std::vector<T>& list) {
    std::uint32_t size = 0;
    raw(&size, sizeof size);
    // An element takes at least one byte in the file, so a count above the bytes left is damage,
    // caught before `resize` allocates for it.
    failed = failed || size > bytes.size();
    list.resize(failed ? 0 : size);
  }
};

/// The layout of the file, for both directions.
template <class Stream, class Bake>
void transfer(Stream& stream, Bake& bake) {
  // Plain values go in as they lie in memory, so a changed field in `BakedVertex` changes the
  // format too.
  const auto value = [&stream](auto& plain) { stream.raw(&plain, sizeof plain); };
  const auto list = [&stream](auto& plains) {
    stream.count(plains);
    stream.raw(plains.data(), plains.size() * sizeof plains[0]);
  };
  stream.count(bake.pieces);
  for (auto& piece : bake.pieces) {
    value(piece.key);
    list(piece.vertices);
    stream.count(piece.sub_meshes);
    for (auto& indices : piece.sub_meshes) list(indices);
  }
  value(bake.probes.origin);
  value(bake.probes.spacing);
  value(bake.probes.counts);
  list(bake.probes.probes);
}

bool consistent(const BakedPiece& piece) {
  return std::ranges::all_of(piece.sub_meshes, [&](const Mesh::Indices& indices) {
    // `max` needs a list that is not empty. Whether `source` fits the mesh is left to `LitSet`,
    // which has the mesh.
    return indices.size() % 3 == 0 && (indices.empty() || std::ranges::max(indices) < piece.vertices.size());
  });
}

bool consistent(const ProbeGrid& grid) {
  // Multiplied as doubles, since damaged counts could overflow an integer; negative ones become 0.
  // Counts of 4, 3 and 2 need 24 probes.
  const glm::dvec3 counts = glm::max(grid.counts, 0);
  return counts.x * counts.y * counts.z == static_cast<double>(grid.probes.size());
}

}  // namespace

std::string LightBake::encode() const {
  Writer writer;
  transfer(writer, *this);
  return std::move(writer.bytes);
}

std::optional<LightBake> LightBake::decode(std::string_view bytes) {
  if (!bytes.starts_with(signature)) return {};
  Reader reader{bytes.substr(signature.size())};
  LightBake bake;
  transfer(reader, bake);
  if (reader.failed || !consistent(bake.probes)) return {};
  if (!std::ranges::all_of(bake.pieces, [](const BakedPiece& piece) { return consistent(piece); })) return {};
  return bake;
}

std::vector<MeshRenderer*> static_renderers_of(const BakedLighting& set) {
  std::vector<MeshRenderer*> found;
  for (const auto& renderer : set.object().get_all_in_children<MeshRenderer>(Inactive::include)) {
    // The nearest set above the renderer has to be this one, which leaves out those of a nested
    // set.
    if (renderer->is_static && renderer->mesh && renderer->object().get_in_parents<BakedLighting>() == &set) {
      found.push_back(renderer.get());
    }
  }
  return found;
}

// The matrix goes in exactly, so a renderer moved since the bake gets another key and finds no
// piece.
std::uint64_t placement_key(const MeshRenderer& renderer) {
  Fingerprint key;
  key.add(MeshCache::of(*renderer.mesh).fingerprint());
  key.add(renderer.object().matrix());
  return key.value();
}

}  // namespace encerrado::detail
