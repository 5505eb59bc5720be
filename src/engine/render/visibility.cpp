/*
 * Each look gathers a sighting for every moving renderer and static chunk in the frustum, draws
 * the occluders among them into the occlusion buffer, drops what that buffer hides and sorts the
 * rest by distance. The sightings outlive the call, so floor_below answers from the last look and
 * cannot find a floor which that look left out.
 */
#include "engine/render/visibility.h"

#include <glm/gtx/intersect.hpp>

#include "engine/core/search.h"

namespace encerrado::detail {
namespace {

/// A moving thing is drawn up to one physics step behind its bounds.
constexpr float easing_slack = 0.1F;

bool opaque(const std::shared_ptr<Material>& material) {
  return material && material->blend == Blend::opaque;
}

// All or nothing: one missing or see-through material and the mesh hides nothing, since its
// occluders are not told apart by sub mesh here.
std::span<const Triangle> occluders_of(const MeshRenderer* renderer) {
  if (!renderer || renderer->materials.size() < renderer->mesh->sub_meshes.size()) return {};
  if (!std::ranges::all_of(renderer->materials, opaque)) return {};
  return MeshCache::of(*renderer->mesh).occluders();
}

// Clamping finds the nearest point of the box, so a point inside gives 0. From the origin to a box
// whose nearest corner is (3, 4, 0) it gives 25.
float squared_distance(Vec3 point, const Bounds& box) {
  const Vec3 offset = glm::clamp(point, box.min, box.max) - point;
  return dot(offset, offset);
}

}  // namespace

const std::vector<Sighting>& Visibility::look(const Camera& camera, const Mat4& view_projection, Vec3 eye) {
  eye_ = eye;
  sightings_.clear();
  const Frustum frustum{view_projection};
  for_each_live<Renderer>([&](Renderer& renderer) {
    if (camera.culling_mask.contains(renderer.object().layer())) {
      gather(renderer, renderer.as_mesh_renderer(), camera, frustum);
    }
  });

  occlusion_.begin(view_projection, eye);
  draw_occluders();
  // Erasing and sorting move the sightings, so the pointers in occluding_ are stale from here
  // until draw_occluders fills it again.
  std::erase_if(sightings_, [this](const Sighting& sighting) {
    return sighting.hidden || (!sighting.held && occlusion_.hides(sighting.bounds));
  });
  std::ranges::sort(sightings_, {}, &Sighting::distance);
  return sightings_;
}

void Visibility::gather(Renderer& renderer, MeshRenderer* mesh_renderer, const Camera& camera, const Frustum& frustum) {
  const StaticShape* shape = mesh_renderer ? mesh_renderer->batched : nullptr;
  // A shape that no longer describes its renderer is passed over, and the renderer is gathered
  // below as a moving one.
  if (shape && shape->describes(*mesh_renderer)) {
    if (!frustum.touches(shape->bounds)) return;
    for (const Chunk& chunk : shape->chunks) {
      if (chunk.sub_mesh >= renderer.materials.size() || !frustum.touches(chunk.bounds)) continue;
      Sighting& sighting = sightings_.emplace_back(&renderer, mesh_renderer, &chunk, chunk.bounds);
      sighting.distance = squared_distance(eye_, chunk.bounds);
      if (opaque(renderer.materials[chunk.sub_mesh])) sighting.occluders = chunk.occluders;
    }
    return;
  }
  const Bounds bounds = renderer.bounds();
  if (bounds.empty() || !frustum.touches({bounds.min - easing_slack, bounds.max + easing_slack})) return;
  Sighting& sighting = sightings_.emplace_back(&renderer, mesh_renderer, nullptr, bounds);
  sighting.distance = squared_distance(eye_, bounds);
  sighting.held = camera.held_layers.contains(renderer.object().layer());
  // What is on a held layer neither hides anything nor is tested for being hidden.
  if (!sighting.held) sighting.occluders = occluders_of(mesh_renderer);
}

void Visibility::draw_occluders() {
  occluding_.clear();
  for (Sighting& sighting : sightings_) {
    if (!sighting.occluders.empty()) occluding_.push_back(&sighting);
  }
  // Nearest first, so that the walls of the rooms beyond are found hidden before any time is spent on them.
  std::ranges::sort(occluding_, {}, &Sighting::distance);
  for (Sighting* sighting : occluding_) {
    // Tested before its own triangles are added, or it could be hidden by itself.
    sighting->hidden = occlusion_.hides(sighting->bounds);
    if (sighting->hidden) continue;
    // A chunk's triangles already stand in world space; a mesh's own must be moved there first.
    occlusion_.add(sighting->occluders, sighting->chunk ? Mat4{1} : sighting->renderer->object().drawn_matrix());
  }
}

std::optional<float> Visibility::floor_below(Vec3 point, float reach) const {
  const Bounds plumb_line{point - Vec3{0, reach, 0}, point};
  float nearest = reach;
  for (const Sighting& sighting : sightings_) {
    if (!sighting.chunk || !sighting.bounds.overlaps(plumb_line)) continue;
    for (const auto& [a, b, c] : sighting.occluders) {
      Vec2 within;
      float drop = 0;
      // Triangles that do not face upwards, such as walls and ceilings, are no floor.
      if (cross(b - a, c - a).y <= 0 || !glm::intersectRayTriangle(point, axis::down, a, b, c, within, drop)) continue;
      if (drop >= 0) nearest = std::min(nearest, drop);
    }
  }
  // The search starts at reach, so a floor exactly that far down counts as none. From a height of
  // 2, a drop of 1.5 within a reach of 3 gives 0.5.
  return nearest < reach ? std::optional{point.y - nearest} : std::nullopt;
}

}  // namespace encerrado::detail
