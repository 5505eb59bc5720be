#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/lit_set.h"

namespace encerrado::detail {

/// A moving renderer, or one chunk of a static one, that lies in a camera's frustum.
struct Sighting {
  Renderer* renderer = nullptr;
  /// Null unless it is a mesh renderer.
  MeshRenderer* mesh_renderer = nullptr;
  const Chunk* chunk = nullptr;
  Bounds bounds;
  /// From the eye to the nearest point of its bounds, squared.
  float distance = 0;
  bool held = false;
  bool hidden = false;
  std::span<const Triangle> occluders;
};

/// Finds what a camera can see: what is in its frustum, less what nearer walls, floors and doors hide.
class Visibility {
public:
  /// Nearest first.
  const std::vector<Sighting>& look(const Camera& camera, const Mat4& view_projection, Vec3 eye);

  /// The height of the static floor below a point, as far as the last look met it.
  std::optional<float> floor_below(Vec3 point, float reach) const;

private:
  void gather(Renderer& renderer, MeshRenderer* mesh_renderer, const Camera& camera, const Frustum& frustum);
  void draw_occluders();

  Vec3 eye_{0};
  OcclusionBuffer occlusion_;
  std::vector<Sighting> sightings_;
  std::vector<Sighting*> occluding_;
};

}  // namespace encerrado::detail
