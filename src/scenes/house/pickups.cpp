#include "scenes/house/pickups.h"

#include "art/pickups/pickups.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/tags.h"

namespace encerrado::scenes {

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

}  // namespace encerrado::scenes
