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

/// A `BakedLighting` ready to be drawn: its static renderers in one world-space buffer, and its probes.
/// A renderer that the bake does not know is left to be drawn as a moving one.
class LitSet {
public:
  LitSet(const BakedLighting& lighting, const LightBake& bake, std::shared_ptr<Texture> lightmap);
  ~LitSet();
  LitSet(const LitSet&) = delete;
  LitSet& operator=(const LitSet&) = delete;

  Geometry geometry;
  ProbeGrid probes;

private:
  void add(MeshRenderer& renderer, const BakedPiece& piece, std::vector<GpuVertex>& vertices);

  std::deque<StaticShape> shapes_;
  Refs<MeshRenderer> members_;
};

}  // namespace encerrado::detail
