/*
 * Turns a design into a model and puts that model on scene objects. `modelled` runs the design
 * against an empty model, and `model` caches the result by name alone. `stand` chains the steps:
 * it fetches the cached model, `show` adds renderers and lights, and `add_colliders` adds what is
 * in the way. Objects share the model's meshes, but each gets its own lights and colliders.
 */
#include "art/modelling/model.h"

#include "engine/core/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "game/layers.h"

namespace encerrado::art {
namespace {

void add_collider(Object& object, const std::vector<Vec3>& corners) {
  Bounds box;
  for (const Vec3& corner : corners) box.include(corner);
  // Each component is the distance to the nearer of two opposite sides, so the length is near 0
  // only at a corner of the box. A box turned by 45 degrees fails this and becomes a convex
  // collider.
  const auto on_box = [&box](Vec3 corner) { return length(glm::min(corner - box.min, box.max - corner)) < 0.001F; };
  if (corners.size() == 8 && std::ranges::all_of(corners, on_box)) {
    object.add<BoxCollider>(box);
  } else {
    object.add<ConvexCollider>(corners);
  }
}

void add_lamp(Object& parent, const Model::PlacedLamp& placed) {
  const Lamp& lamp = placed.lamp;
  Light& light =
      parent.add_child("Light").set_local_pose(placed.pose).add<Light>(lamp.color, lamp.intensity, lamp.range);
  light.softness = lamp.softness;
  if (lamp.through) {
    // `through` comes in the model's space and is stored relative to the light: with an unturned
    // lamp at z = -1, an opening at z = 0 ends up at z = 1.
    const Quat back = inverse(placed.pose.rotation);
    light.through = Pose{back * (lamp.through->position - placed.pose.position), back * lamp.through->rotation};
  }
  if (lamp.cone > 0) {
    light.kind = Light::Kind::spot;
    light.spot_angle = lamp.cone;
  }
}

}  // namespace

Bounds Model::bounds() const {
  Bounds all;
  for (const Part* part : {&body, &shadowless}) {
    if (!part->empty()) all.include(part->mesh->bounds());
  }
  return all;
}

Model modelled(const Design& design) {
  Model made;
  design(Modeller{made});
  made.body.mesh->shrink_to_fit();
  made.shadowless.mesh->shrink_to_fit();
  return made;
}

const Model& model(std::string_view name, const Design& design) {
  static assets::Cache<Model> cache;
  return *cache.get(name, [&] { return std::make_shared<Model>(modelled(design)); });
}

MeshRenderer& show(Object& object, const Model& model) {
  // A model that a scene makes for itself is not `modelled`; one that is, is already as small as it goes.
  for (const Model::Part* part : {&model.body, &model.shadowless}) part->mesh->shrink_to_fit();
  for (const Model::PlacedLamp& lamp : model.lamps) add_lamp(object, lamp);
  if (!model.shadowless.empty()) {
    // Without a body there is no need for a child, and the object's only renderer is the
    // shadowless one.
    Object& holder = model.body.empty() ? object : object.add_child("Shadowless").set_layer(object.layer());
    MeshRenderer& renderer = holder.add<MeshRenderer>(model.shadowless.mesh, model.shadowless.materials);
    renderer.casts_shadow = false;
    if (model.body.empty()) return renderer;
  }
  return object.add<MeshRenderer>(model.body.mesh, model.body.materials);
}

void add_colliders(Object& object, const Model& model) {
  if (model.solids.empty()) object.add<BoxCollider>(model.bounds());
  for (const std::vector<Vec3>& corners : model.solids) add_collider(object, corners);
}

Object& stand(Object& parent, std::string_view name, const Design& design, const Pose& local_pose) {
  Object& object = parent.add_child(std::string{name}).set_local_pose(local_pose);
  // Set before `show`, which copies the layer to the shadowless child.
  object.set_layer(layer::EstaticoLigeroAlSonido);
  const Model& made = model(name, design);
  show(object, made);
  add_colliders(object, made);
  set_static(object);
  return object;
}

}  // namespace encerrado::art
