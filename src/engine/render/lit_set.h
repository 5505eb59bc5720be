#pragma once

#include <deque>

#include "engine/render/light_bake.h"
#include "engine/render/mesh_cache.h"

namespace encerrado::detail {

class LitSet;

/// Triangles of one static renderer that share a material and lie close together: the unit of culling.
struct Chunk {
  Bounds bounds;
  std::size_t sub_mesh = 0;
  /// Into the set's vertices.
  Mesh::Indices indices;
  std::vector<Triangle> occluders;
};

struct StaticShape {
  LitSet* set = nullptr;
  const Mesh* mesh = nullptr;
  Mat4 to_world{1};
  std::uint32_t pose_version = 0;
  Bounds bounds;
  std::vector<Chunk> chunks;

  /// False once the renderer has been moved, given another mesh or told that it is not static.
  bool describes(const MeshRenderer& renderer) const;
};

/// The channels of a mesh that sheds them into a static batch (`Mesh::sheds_into_batch`), left in the batch's
/// vertices on the device: its uv and colours, and its normals where the batch holds them as the mesh's own draw
/// would. Those vertices outlive the batch for as long as a mesh has lent to them.
class LentChannels {
public:
  /// What the batch does not hold of one vertex as the mesh had it.
  struct Kept {
    std::uint32_t index = 0;
    Vec3 normal{0};
    Vec2 uv{0};
    VertexColor color;
  };

  /// `sources` gives the mesh's vertex for each of the batch's from `first`.
  LentChannels(Mesh& mesh, std::shared_ptr<const Geometry> batch, std::uint32_t first,
               std::vector<std::uint16_t> sources, std::vector<Kept> kept, bool normals);

  /// Puts them back in the mesh, which then lends nothing.
  void give_back();

private:
  Mesh& mesh_;
  std::shared_ptr<const Geometry> batch_;
  std::uint32_t first_;
  std::vector<std::uint16_t> sources_;
  std::vector<Kept> kept_;
  bool normals_;
};

/// A `BakedLighting` ready to be drawn: its static renderers in one world-space buffer, and its probes.
/// A renderer that the bake does not know is left to be drawn as a moving one.
class LitSet {
  /// Shared with the meshes that have lent their channels to it (see `LentChannels`).
  std::shared_ptr<Geometry> shared_geometry_ = std::make_shared<Geometry>();

public:
  LitSet(const BakedLighting& lighting, const LightBake& bake, std::shared_ptr<Texture> lightmap);
  ~LitSet();
  LitSet(const LitSet&) = delete;
  LitSet& operator=(const LitSet&) = delete;

  Geometry& geometry = *shared_geometry_;
  ProbeGrid probes;

private:
  /// A mesh that will shed its channels once the batch's vertices are on the device.
  struct Lending {
    Mesh* mesh = nullptr;
    std::uint32_t first = 0;
    std::vector<std::uint16_t> sources;
    std::vector<LentChannels::Kept> kept;
    bool normals = false;
  };

  /// Writes the renderer's vertices to the device from `first_vertex` on.
  void add(MeshRenderer& renderer, const BakedPiece& piece, std::uint32_t first_vertex);
  /// `vertices` are the renderer's, from `first_vertex` on in the set's.
  void plan_lending(Mesh& mesh, const StaticShape& shape, const BakedPiece& piece, std::uint32_t first_vertex,
                    const std::vector<GpuVertex>& vertices);

  std::deque<StaticShape> shapes_;
  Refs<MeshRenderer> members_;
  std::vector<Lending> lendings_;
};

}  // namespace encerrado::detail
