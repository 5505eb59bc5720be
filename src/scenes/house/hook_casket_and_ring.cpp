#include "art/pickups/pickups.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "game/flow/puerta_final.h"
#include "game/house/gancho.h"
#include "game/house/padlocks.h"
#include "game/house/passages.h"
#include "game/layers.h"
#include "game/player/weapons/escopeta.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/pickups.h"

// The key on its hook under the boiler room's ceiling, the ossuary's casket that it opens, and the mother's ring.

namespace encerrado::scenes {
namespace {

namespace finish = art::finish;

// The hook and its padlock ---------------------------------------------------------------------------------------

void hook(art::Modeller m) {
  m.with(finish::iron)
      .tube({{0, 0, 0}, {0, -0.18F, 0}, {0, -0.3F, 0.02F}, {0, -0.34F, 0.07F}, {0, -0.3F, 0.1F}}, 0.012F);
}

void hook_plate(art::Modeller m) {
  m.with(finish::driftwood).block({-0.1F, -0.02F, -0.1F}, {0.1F, 0, 0.1F}, 0.006F);
}

/// A hook under the boiler room's ceiling, out of reach, with a key on it. A shot brings both down.
KeyHamok& add_key_hook(HouseScene& scene) {
  const Pose place = scene.house.place("key_hook");
  Object& hanger = Object::create("Key hook").set_pose(place).set_layer(layer::Elemento).set_tag(Escopeta::hook_tag);
  art::show(hanger, art::model("key hook", hook));
  hanger.add<BoxCollider>(Vec3{0.2F, 0.4F, 0.2F}, Vec3{0, -0.2F, 0.04F}).set_trigger(true);
  hanger.add<Body>(Motion::kinematic);
  Gancho& gancho = hanger.add<Gancho>();
  gancho.Box = add_thing(*scene.house.root, "Key hook plate", place, hook_plate, false);

  const Pickup pickup{"key_hamok", {"Small iron key", "Маленький железный ключ"}, "drop_key_1"};
  const art::Model& looks = art::model(pickup.hand_model, art::pickup_design(pickup.hand_model)->design);
  const Pose hanging{place.position + Vec3{0, -0.4F, 0.08F}, from_euler({90, 0, 0})};
  Object& fake = hanger.add_child("Hanging key").set_pose(hanging);
  art::show(fake, looks);
  gancho.key_fake = fake;

  KeyHamok& key = lay<KeyHamok>(scene.hud, pickup, hanging);
  key.object().set_active(false);
  gancho.key = key.object();
  scene.hud.name(hanger, {"A key on a hook", "Ключ на крюке"});
  return key;
}

/// How high the inside of the casket's floor is, where what it keeps lies.
constexpr float casket_floor = 0.03F;

/// Hollow, with walls round a dark floor.
void casket(art::Modeller m) {
  const art::Modeller iron = m.with(finish::iron.shaded(0.75F));
  constexpr float wall = 0.018F;
  iron.block({-0.2F, 0, -0.13F}, {0.2F, casket_floor, 0.13F}, 0.006F);
  for (const float side : {-1.0F, 1.0F}) {
    iron.block({side > 0 ? 0.2F - wall : -0.2F, 0, -0.13F}, {side > 0 ? 0.2F : -0.2F + wall, 0.16F, 0.13F}, 0.005F);
    iron.block({-0.2F, 0, side > 0 ? 0.13F - wall : -0.13F}, {0.2F, 0.16F, side > 0 ? 0.13F : -0.13F + wall}, 0.005F);
  }
  m.with(finish::rubber.shaded(0.1F)).at({0, casket_floor + 0.001F, 0}, {-90, 0, 0}).panel({0.36F, 0.22F});
  const art::Modeller hasp = m.with(finish::steel.shaded(0.6F));
  hasp.block({-0.02F, 0.1F, 0.13F}, {0.02F, 0.16F, 0.14F});
  m.solid({-0.2F, 0, -0.13F}, {0.2F, 0.16F, 0.13F});
}

void casket_lid(art::Modeller m) {
  m.with(finish::iron.shaded(0.85F)).block({-0.205F, 0, 0}, {0.205F, 0.05F, 0.27F}, 0.012F);
  m.with(finish::brass.shaded(0.6F)).at({0, 0.05F, 0.135F}, {-90, 0, 0}).ring(0.06F, 0.008F, 12, 4);
}

/// An iron casket on the ossuary's tomb, padlocked with the hook's key. It keeps a place for a rune.
void add_casket(HouseScene& scene) {
  const Pose tomb = scene.house.room("Ossuary").spot("tomb");
  Object& box = add_thing(*scene.house.root, "Iron casket", tomb, casket);
  Object& lid = box.add_child("Lid", {0, 0.16F, -0.135F});
  art::show(lid, art::model("casket lid", casket_lid));
  box.add_child("Rune place", {0, casket_floor + 0.002F, 0});

  Object& lock = box.add_child("Padlock", {0, 0.1F, 0.16F}).set_layer(layer::Elemento);
  const art::Model& shut = art::model("casket padlock", [](art::Modeller m) {
    const art::Modeller brass = m.with(finish::iron.shaded(0.9F));
    brass.block({-0.03F, -0.07F, -0.012F}, {0.03F, -0.02F, 0.012F}, 0.005F);
    m.with(finish::steel).at({0, -0.02F, 0}).ring(0.022F, 0.005F, 10, 4);
  });
  art::show(lock, shut);
  lock.add<BoxCollider>(Vec3{0.1F, 0.12F, 0.08F}, Vec3{0, -0.04F, 0});
  box.add<Animator>(
      AnimatorController{AnimationClip{"Abrir"}
                             .move("Padlock", {{0, {0, 0.1F, 0.16F}}, {0.4F, {0.05F, -0.06F, 0.22F}, Ease::in}})
                             .hide("Padlock", 0.45F)
                             .turn("Lid", {{0.3F, {}}, {1.1F, {-110, 0, 0}, Ease::out}})
                             .event(0.6F, [](Object& casket) {
                               // What it keeps comes into reach as the lid rises.
                               if (const Ref place = casket.descendant("Rune place")) {
                                 for (Object* kept : place->children()) kept->set_active(true);
                               }
                             })});
  lock.add<Hamok>();
  scene.hud.name(lock, {"Padlock", "Навесной замок"});
}

// The ring -------------------------------------------------------------------------------------------------------

void ring(art::Modeller m) {
  m.with(finish::brass).at({0, 0.012F, 0}, {90, 0, 0}).ring(0.012F, 0.0035F, 16, 6);
  m.with(finish::glass.tinted(0x9C1828)).ball({0, 0.026F, 0}, 0.006F, 6);
}

/// The mother's ring on the shrine's cushion. Whoever takes it has a secret ending ahead.
void add_ring(HouseScene& scene) {
  Object& band = Object::create("Ring").set_pose(scene.house.place("ring")).set_layer(layer::Elemento);
  art::show(band, art::model("Ring", ring));
  band.add<SphereCollider>(0.06F, Vec3{0, 0.02F, 0});
  ActivatableRing& taken = band.add<ActivatableRing>();
  taken.onRingActivated.add([at = Ref<Object>{band}] {
    if (at) play_clip_at_point(load_sound("drop_key_2"), at->position(), 0.4F);
  });
  if (scene.puerta_final) scene.puerta_final->activatableRing = taken;
  scene.hud.name(band, {"Ring", "Кольцо"});
}

}  // namespace

void add_hook_casket_and_ring(HouseScene& scene) {
  add_key_hook(scene);
  add_casket(scene);
  add_ring(scene);
}

}  // namespace encerrado::scenes
