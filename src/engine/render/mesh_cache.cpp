/*
 * Turns a mesh into what drawing and culling ask for: device buffers, index ranges, occluding
 * triangles and a hash of the shape. The results stay in a cache that hangs on the mesh itself and
 * reads it through a reference, so it is of use only while that mesh lives. After an edit,
 * `invalidate` must run before the next request, or the old results are handed out again.
 */
#include "engine/render/mesh_cache.h"

#include <span>
#include <string_view>

#include "engine/render/fingerprint.h"

namespace encerrado::detail {
namespace {

template <class T>
std::size_t hash_of(std::span<const T> items) {
  // Bytes are compared, not values: 0.0 and -0.0 hash apart, which costs no more than a needless
  // upload.
  const auto bytes = std::as_bytes(items);
  return std::hash<std::string_view>{}({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace

MeshCache& MeshCache::of(const Mesh& mesh) {
  if (!mesh.derived.cache) mesh.derived.cache = std::make_shared<MeshCache>(mesh);
  return *mesh.derived.cache;
}

void MeshCache::invalidate() {
  // The buffers and their hashes stay, for `geometry` to compare with. The triangles go at once,
  // and with them any reference that `occluders` gave out.
  geometry_stale_ = true;
  occluders_.reset();
  fingerprint_.reset();
}

const Geometry& MeshCache::geometry() {
  if (geometry_.uploaded() && !geometry_stale_) return geometry_;
  geometry_stale_ = false;
  std::vector<GpuVertex> vertices;
  vertices.reserve(mesh_.positions.size());
  for (std::size_t i = 0; i < mesh_.positions.size(); ++i) vertices.push_back(GpuVertex::of(mesh_, i));
  Mesh::Indices indices;
  // Laid end to end in the order of the sub-meshes, which `range` counts on.
  for (const Mesh::Indices& part : mesh_.sub_meshes) indices.insert(indices.end(), part.begin(), part.end());
  // An edit that comes back to what the buffers hold, as a still pose or a text that reads the same, uploads nothing.
  const bool fresh = !geometry_.uploaded();
  // `fresh` forces the first upload, even if the hash happens to equal the initial 0.
  if (const std::size_t hash = hash_of<GpuVertex>(vertices); fresh || hash != uploaded_vertices_) {
    geometry_.set_vertices(vertices);
    uploaded_vertices_ = hash;
  }
  if (const std::size_t hash = hash_of<std::uint32_t>(indices); fresh || hash != uploaded_indices_) {
    geometry_.set_indices(indices);
    uploaded_indices_ = hash;
  }
  return geometry_;
}

// With lists of 6, 3 and 12 indices, 1 gives {6, 3} and 3 gives {0, 21}.
IndexRange MeshCache::range(std::size_t sub_mesh) const {
  std::size_t first = 0;
  for (std::size_t i = 0; i < mesh_.sub_meshes.size(); ++i) {
    if (i == sub_mesh) return {first, mesh_.sub_meshes[i].size()};
    first += mesh_.sub_meshes[i].size();
  }
  return {0, first};
}

const std::vector<Triangle>& MeshCache::occluders() {
  if (occluders_) return *occluders_;
  // Filled in even if no triangle passes, so that an empty result is not worked out again.
  occluders_.emplace();
  for (const Mesh::Indices& part : mesh_.sub_meshes) {
    for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
      const Triangle triangle{mesh_.positions[part[i]], mesh_.positions[part[i + 1]], mesh_.positions[part[i + 2]]};
      if (worth_occluding(triangle)) occluders_->push_back(triangle);
    }
  }
  return *occluders_;
}

std::uint64_t MeshCache::fingerprint() {
  if (fingerprint_) return *fingerprint_;
  Fingerprint sum;
  for (const Vec3& position : mesh_.positions) sum.add(position);
  for (const Mesh::Indices& part : mesh_.sub_meshes) {
    // The length goes first, so that six indices in one list differ from the same six in two lists
    // of three.
    sum.add(std::uint64_t{part.size()});
    for (const std::uint64_t index : part) sum.add(index);
  }
  return fingerprint_.emplace(sum.value());
}

}  // namespace encerrado::detail
