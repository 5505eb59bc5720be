#include "scenes/player/hand_models.h"

#include "art/pickups/hand.h"
#include "art/pickups/pickups.h"
#include "engine/render/renderer.h"
#include "game/player/objetos_en_mano.h"

namespace encerrado::scenes {
namespace {

/// Low on the right, where a right hand holds a thing out to look at it.
constexpr Vec3 in_view{0.2F, -0.24F, 0.56F};
constexpr Vec3 leaning{4, -18, 6};

void model_in_hand(Object& holder, std::string_view name, const art::PickupDesign& pickup) {
  const auto held = [&](art::Modeller m) {
    art::gripping_hand(m, pickup.grip_radius);
    pickup.design(m.at(Vec3{0}, pickup.held_euler).at(-pickup.grip));
  };
  art::show(holder, art::model(fmt::format("{} in hand", name), held)).casts_shadow = false;
}

}  // namespace

void add_hand_models(Object& hands) {
  for (const std::string_view name : ObjetosEnMano::names()) {
    Object& holder = hands.add_child(std::string{name}, in_view, leaning).set_layer(hands.layer());
    if (const art::PickupDesign* pickup = art::pickup_design(name)) model_in_hand(holder, name, *pickup);
  }
}

}  // namespace encerrado::scenes
