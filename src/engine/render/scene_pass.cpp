/*
 * Turns what a camera sees into lists of draws and sends them to the device. `look` must run
 * before `draw`: it resets the lists, fills them and sorts them, solid ones from near to far and
 * see-through ones from far to near. Static chunks that share material and light are merged into
 * one list of indices, while moving things keep a draw for each material. The draws borrow
 * materials and geometry by pointer, so these must outlive the pass. `warm_up` stands apart and
 * draws each kind of material once in advance.
 */
#include "engine/render/scene_pass.h"

#include <map>
#include <tuple>

#include "engine/core/search.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/render/scene_light.h"
#include "engine/render/soft_dot.h"

namespace encerrado::detail {
namespace {

/// Held things are squeezed into this share of the depth buffer, which nothing else is near enough to use.
constexpr float held_depth_share = 0.01F;

const Material& shadow_material() {
  static const auto material = Material::unlit(soft_dot(), colors::black, Blend::alpha);
  return *material;
}

Pose drawn_pose(const Object& object) {
  // The matrix's columns give the pose: the fourth is the place, the third the way ahead, the
  // second the way up.
  const Mat4 matrix = object.drawn_matrix();
  return {Vec3{matrix[3]}, look_rotation(Vec3{matrix[2]}, Vec3{matrix[1]})};
}

const Texture* lightmap_of(const MeshRenderer* renderer, bool batched) {
  // A moving mesh needs lightmap coordinates of its own; for a batched one they are not checked
  // here. A null result sends the caller to the probes.
  if (!renderer || (!batched && renderer->mesh->lightmap_uv.empty())) return nullptr;
  const auto& lightmaps = environment().lightmaps;
  const int index = renderer->lightmap_index;
  return index >= 0 && index < std::ssize(lightmaps) ? lightmaps[index].get() : nullptr;
}

float distance_to_centre(Vec3 eye, const Sighting& sighting) {
  return distance(eye, sighting.bounds.centre());
}

/// The share of the solid triangles, nearest first, that the device is set to work on while the rest are sent.
constexpr double share_handed_over_first = 0.35;

/// The first draw after that share of the triangles.
template <typename Draws>
auto handover(const Draws& draws) {
  double total = 0;
  for (const auto& draw : draws) total += static_cast<double>(draw.index_count());
  double sent = 0;
  auto draw = draws.begin();
  // The first draw is always taken, even if the total is 0. With 100, 300 and 600 indices the mark
  // is 350: the first two are sent, and the third begins the rest.
  while (draw != draws.end() && (draw == draws.begin() || sent < share_handed_over_first * total)) {
    sent += static_cast<double>((draw++)->index_count());
  }
  return draw;
}

}  // namespace

void ScenePass::look(const Camera& camera) {
  begin(camera);
  // A camera without a target draws to the screen, and only that one counts for `seen_lately`.
  const bool on_screen = !camera.target;
  for (const Sighting& sighting : visibility_.look(camera, view_projection_, eye_.position)) {
    if (on_screen) sighting.renderer->mark_seen();
    if (!sighting.chunk) {
      add_moving(sighting);
      add_shadow(sighting);
      continue;
    }
    add_static(sighting, sighting.chunk->sub_mesh);
    // Materials beyond the sub-meshes are coats. With 2 sub-meshes and 3 materials, slot 2 is
    // drawn over each visible chunk, so the chunks together carry the whole coat.
    const std::size_t first_coat = sighting.mesh_renderer->mesh->sub_meshes.size();
    for (std::size_t slot = first_coat; slot < sighting.renderer->materials.size(); ++slot) add_static(sighting, slot);
  }
  // The slot breaks ties, so a coat follows the surface it lies on. Negating only the distance
  // below turns the order round while slots still rise.
  std::ranges::sort(solid_, {}, [](const Draw& draw) { return std::pair{draw.distance, draw.slot}; });
  std::ranges::sort(see_through_, {}, [](const Draw& draw) { return std::pair{-draw.distance, draw.slot}; });
}

void ScenePass::draw(RenderTarget& target) {
  // `view_` carries no depth texture, so nothing in this pass samples the depth that it is
  // writing.
  device_.view = view_;
  target.draw_afresh(camera_->background, [this] {
    // Where the CPU rasterizes, its threads would otherwise wait for the whole scene to be sent; this way they draw
    // the nearest, largest surfaces while the rest goes out.
    const auto rest = handover(solid_);
    submit({solid_.begin(), rest});
    if (rest != solid_.end()) glFlush();
    submit({rest, solid_.end()});
    // Shadows need the solid depth to be hidden behind nearer things, and go before see-through
    // surfaces so that these blend over them.
    device_.draw(shadows_, shadow_material(), {.to_clip = view_projection_});
    submit(see_through_);
  });
  // From here on later passes may read the finished depth.
  device_.view.depth = camera_->depth_texture ? &target : nullptr;
}

void ScenePass::begin(const Camera& camera) {
  camera_ = &camera;
  eye_ = drawn_pose(camera.object());
  view_projection_ = camera.projection() * view_matrix(eye_);
  // Clearing keeps the vectors' memory for the next frame.
  solid_.clear();
  see_through_.clear();
  shadows_.clear();

  const Environment& air = environment();
  // With fog from 10 to 60 the ramp is {0.02, -0.2}: 0.02 * d - 0.2 is 0 at 10 and 1 at 60. The
  // floor of 0.01 avoids dividing by zero when start and end meet. Without fog both parts are 0.
  const float thickening = air.fog.enabled ? 1 / std::max(air.fog.end - air.fog.start, 0.01F) : 0;
  view_ = {.fog_color = air.fog.color.rgb(),
           .fog_ramp = {thickening, -air.fog.start * thickening},
           .ambient = air.ambient_color.rgb() * air.ambient_intensity,
           .lamps = lamps_for(Frustum{view_projection_}, eye_.position),
           .depth_range = {camera.near_plane, camera.far_plane}};
}

DrawInputs ScenePass::inputs_for(const Sighting& sighting) const {
  DrawInputs inputs{.lamplit = reaches(view_.lamps, sighting.bounds),
                    .to_clip = view_projection_,
                    .lightmap = lightmap_of(sighting.mesh_renderer, sighting.chunk != nullptr)};
  if (inputs.lightmap) {
    inputs.lightmap_scale_offset = sighting.mesh_renderer->lightmap_scale_offset;
  } else {
    // A held thing may be in a wall, but the eye never is.
    inputs.light = light_at(sighting.held ? eye_.position : sighting.bounds.centre());
  }
  return inputs;
}

bool ScenePass::Draw::can_join(const Draw& other) const {
  // Draws lit by probes never join, as each has a light of its own. `lamplit` must match too,
  // because one draw has one set of inputs.
  return material == other.material && set == other.set && inputs.lightmap &&
         inputs.lightmap == other.inputs.lightmap && inputs.lamplit == other.inputs.lamplit &&
         inputs.lightmap_scale_offset == other.inputs.lightmap_scale_offset;
}

void ScenePass::add_static(const Sighting& sighting, std::size_t slot) {
  const Draw draw{.material = sighting.renderer->materials[slot].get(),
                  .slot = slot,
                  .inputs = inputs_for(sighting),
                  .set = sighting.mesh_renderer->batched->set,
                  .distance = distance_to_centre(eye_.position, sighting)};
  // An empty slot draws nothing.
  if (!draw.material) return;
  std::vector<Draw>& draws = draw.material->solid() ? solid_ : see_through_;
  // Only solid draws are searched: see-through ones must stay apart to be sorted by distance. A
  // batch keeps the distance of the chunk that started it.
  const auto batch = std::ranges::find_if(solid_, [&draw](const Draw& other) { return draw.can_join(other); });
  Mesh::Indices& indices = (batch != solid_.end() ? *batch : draws.emplace_back(draw)).indices;
  indices.insert(indices.end(), sighting.chunk->indices.begin(), sighting.chunk->indices.end());
}

void ScenePass::add_moving(const Sighting& sighting) {
  const Renderer::Shape shape = sighting.renderer->shape(eye_);
  if (!shape.mesh) return;
  MeshCache& cache = MeshCache::of(*shape.mesh);
  // Filled once with what all slots share; the loop changes only material, slot and range before
  // each copy. Distance 0 puts held things first among the solid draws and last among the
  // see-through ones.
  Draw draw{.inputs = inputs_for(sighting),
            .geometry = &cache.geometry(),
            .distance = sighting.held ? 0 : distance_to_centre(eye_.position, sighting),
            .held = sighting.held};
  draw.inputs.to_world = shape.to_world;
  // Static chunks go with the bare view projection; a moving mesh needs its own place multiplied
  // in on the right.
  draw.inputs.to_clip *= shape.to_world;
  const Materials& materials = sighting.renderer->materials;
  for (std::size_t slot = 0; slot < materials.size(); ++slot) {
    if (!materials[slot]) continue;
    draw.material = materials[slot].get();
    draw.slot = slot;
    draw.range = cache.range(slot);
    (draw.material->solid() ? solid_ : see_through_).push_back(draw);
  }
}

void ScenePass::add_shadow(const Sighting& sighting) {
  constexpr float darkness = 0.7F;
  constexpr float highest = 1.5F;
  constexpr float lift = 0.015F;
  const float radius = sighting.renderer->shadow_radius;
  // `sighting.distance` is squared, hence the root. The shadow fades over the last 2 units: with a
  // limit of 20 it is full up to 18, half at 19 and gone at 20.
  const float nearness = clamp01((quality().shadow_distance - std::sqrt(sighting.distance)) / 2);
  // These cheap tests come before the search for a floor.
  if (radius <= 0 || sighting.held || nearness <= 0) return;

  const Vec3 centre = sighting.bounds.centre();
  // The search starts at the centre, so it must first cover the way to the underside and then
  // `highest` below that.
  const std::optional<float> floor = visibility_.floor_below(centre, centre.y - sighting.bounds.min.y + highest);
  if (!floor) return;
  // An underside 0.75 above the floor halves the shadow, so close to the camera its opacity is 0.7
  // * 0.5 = 0.35.
  const float opacity = darkness * nearness * clamp01(1 - (sighting.bounds.min.y - *floor) / highest);
  // The lift keeps the quad from flickering against the floor, which would otherwise have the same
  // depth.
  const Vec3 at{centre.x, *floor + lift, centre.z};
  // The dot is half faded at half its width, which is where the eye puts the shadow's edge.
  const Vec3 across = axis::right * radius * 1.6F;
  const Vec3 along = axis::forward * radius * 1.6F;
  shadows_.add_quad({at - across - along, at - across + along, at + across + along, at + across - along},
                    colors::white.with_alpha(opacity));
}

void ScenePass::submit(std::span<const Draw> draws) {
  for (const Draw& draw : draws) {
    // Held things get depths from 0 to 0.01, so a wall that they poke into does not cover them.
    glDepthRangef(0, draw.held ? held_depth_share : 1);
    if (draw.set) {
      // Batches of one set share its geometry, so each replaces the indices of the one before; the
      // draw must follow at once.
      draw.set->geometry.set_indices(draw.indices);
      device_.draw(draw.set->geometry, {0, draw.indices.size()}, *draw.material, draw.inputs);
    } else {
      device_.draw(*draw.geometry, draw.range, *draw.material, draw.inputs);
    }
  }
  // The depth range is global GL state and would squeeze later draws if the last one was held.
  glDepthRangef(0, 1);
}

void ScenePass::warm_up(RenderTarget& target) {
  // The driver compiles and uploads by what a draw is made of, so one material of each kind stands for the rest.
  using Kind =
      std::tuple<const Shader*, Blend, std::vector<std::string>, bool, std::vector<const Texture*>, const Texture*>;
  std::map<Kind, const Material*> uses;
  const auto use = [&uses](const Material& material, const Texture* lightmap) {
    // The first material of a kind is kept. Ten that differ only in numeric properties, such as a
    // colour, cost one draw.
    uses.try_emplace(
        {material.shader.get(), material.blend, material.keywords(), material.two_sided, material.textures(), lightmap},
        &material);
  };
  use(shadow_material(), nullptr);
  // Inactive renderers are included, so things switched on later are prepared as well.
  for (const auto& renderer : find_all<Renderer>(Inactive::include)) {
    const MeshRenderer* mesh_renderer = renderer->as_mesh_renderer();
    const bool batched = mesh_renderer && mesh_renderer->batched;
    const Texture* lightmap = batched ? lightmap_of(mesh_renderer, true) : nullptr;
    for (const auto& material : renderer->materials) {
      if (material) use(*material, lightmap);
    }
  }
  // The lamplit variants are drawn only if the scene has a light that is not baked.
  const bool any_lamp =
      std::ranges::any_of(find_all<Light>(Inactive::include), [](const auto& light) { return !light->baked(); });

  const auto speck = Mesh::quad(Vec2{0.01F});
  target.draw_afresh(colors::black, [&] {
    for (const auto& [kind, material] : uses) {
      const Texture* lightmap = std::get<const Texture*>(kind);
      device_.draw(*speck, *material, {.lightmap = lightmap});
      if (any_lamp) device_.draw(*speck, *material, {.lamplit = true, .lightmap = lightmap});
    }
  });
}

}  // namespace encerrado::detail
