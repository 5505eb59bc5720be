/*
 * Turns a pick-up's description into a physical, named object and works out how it lies on a spot.
 * A thing can be left where lay_pickup puts it, or passed on to leave_to_spawner, which hides it
 * and records its possible places.
 */
#include "scenes/house/pickups.h"

#include "art/pickups/pickups.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/tags.h"

namespace encerrado::scenes {

Pose resting_on(const Pose& spot, const art::Model& looks) {
  const Bounds bounds = looks.bounds();
  const Vec3 extent = bounds.size();
  Pose where{spot.position + axis::up * 0.005F, spot.rotation};
  // A model measuring 0.03 by 0.3 by 0.01 passes both tests, as 0.3 exceeds 0.15 and 0.075. It is
  // turned about x and raised by 0.005, half its thickness.
  if (extent.y > 0.15F && extent.y > 2.5F * std::max(extent.x, extent.z)) {
    // Rolled about the longer of its other sides, so that the shorter one stands up.
    const bool thin_in_z = extent.z < extent.x;
    where.rotation = spot.rotation * from_euler(thin_in_z ? Vec3{90, 0, 0} : Vec3{0, 0, 90});
    const float thickness = thin_in_z ? extent.z : extent.x;
    where.position += axis::up * (thickness / 2) - where.rotation * Vec3{bounds.centre().x, bounds.centre().y, 0};
  }
  return where;
}

Object& lay_pickup(const Hud& hud, const Pickup& pickup, const Pose& where) {
  const art::PickupDesign* design = art::pickup_design(pickup.hand_model);
  if (!design) throw std::invalid_argument{fmt::format("{} has no design", pickup.hand_model)};

  Object& thing = Object::create(pickup.name.english).set_layer(layer::Elemento).set_tag(tag::Object).set_pose(where);
  const art::Model& looks = art::model(pickup.hand_model, design->design);
  art::show(thing, looks);
  art::add_colliders(thing, looks);
  Body& body = thing.add<Body>(Motion::dynamic, 0.4F);
  body.bounce = 0.25F;
  body.angular_damping = 0.3F;
  hud.name(thing, pickup.name);
  return thing;
}

void leave_to_spawner(ObjectSpawner& spawner, SpawnGroup group, Object& thing, const std::vector<Pose>& places) {
  thing.set_active(false);
  (spawner.*group.things).emplace_back(thing);
  for (const Pose& place : places) {
    // Each place becomes an empty child of the spawner, appended to the group's points, so things
    // that share a group pool their places.
    Object& point = spawner.object().add_child(fmt::format("{}'s place", thing.name())).set_pose(place);
    (spawner.*group.points).emplace_back(point);
  }
}

}  // namespace encerrado::scenes
