#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/probe_grid.h"
#include "engine/render/renderer.h"

namespace encerrado {
class BakedLighting;
}

namespace encerrado::detail {

struct BakedVertex {
  /// Its index in the renderer's mesh. A vertex on the edge between two lightmap charts is there twice.
  std::uint32_t source = 0;
  /// In 65535ths.
  std::array<std::uint16_t, 2> lightmap_uv{};
  /// Multiplies the lightmap.
  PackedLight light{128, 128, 128};
  std::uint8_t padding = 0;
};

/// One static renderer's mesh, laid out for its light.
struct BakedPiece {
  std::uint64_t key = 0;
  std::vector<BakedVertex> vertices;
  std::vector<Mesh::Indices> sub_meshes;
};

/// All that the build works out for one `BakedLighting`, apart from the lightmap's picture.
struct LightBake {
  std::vector<BakedPiece> pieces;
  ProbeGrid probes;

  static std::string asset_of(std::string_view set) { return "lighting/" + std::string{set} + ".light"; }
  static std::string lightmap_of(std::string_view set) { return "lighting/" + std::string{set} + ".png"; }

  std::string encode() const;
  /// Empty if the bytes are damaged.
  static std::optional<LightBake> decode(std::string_view bytes);
};

/// The static renderers of a set, active or not, without those of a set inside it.
std::vector<MeshRenderer*> static_renderers_of(const BakedLighting& set);

/// A renderer finds its piece by its shape and its place, so a scene may leave some out or build them in any order.
std::uint64_t placement_key(const MeshRenderer& renderer);

}  // namespace encerrado::detail
