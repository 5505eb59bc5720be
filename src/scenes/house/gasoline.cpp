/*
 * Lays the invisible puddles where petrol can be poured, and builds the film in which they burn.
 * Both parts walk the same list of spots: the places are made in its order, while the flames take
 * it backwards. Each place is entered with a manager and, if the car's tank exists, with the tank
 * too, so add_car has to come first for that link. The film waits under an inactive object that
 * the final door holds as its fire_end, and it leads to the credits.
 */
#include <ranges>

#include "art/furniture/clutter.h"
#include "art/modelling/model.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "game/effects/mesh_outline.h"
#include "game/flow/puerta_final.h"
#include "game/house/consumers.h"
#include "game/house/gasoline_place.h"
#include "game/layers.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/house_scene.h"
#include "scenes/looks.h"
#include "scenes/managers.h"

// The spots about the ground floor where the petrol is poured out, and the fire that the lighter sets to them at the
// final door.
namespace encerrado::scenes {
namespace {

/// Where the petrol goes: a trail from the living room through the hall to the front door.
struct Spot {
  std::string_view room;
  Vec2 at;
  // In degrees, and for the puddles alone, so that they do not all lie the same way; the fires are
  // placed without it.
  float yaw;
};
// The order matters. The fire starts from the last spot, the one by the front door, so a new one
// belongs at its place along the trail.
constexpr std::array spots{Spot{"LivingRoom", {-6.6F, -1.4F}, 20}, Spot{"Hall", {-1.9F, -3.6F}, 70},
                           Spot{"Hall", {1.4F, 0.2F}, 150}};

/// Flames that lick up from a patch of floor.
ParticleSystem& flames(Object& parent, std::string name, Vec3 at, Vec3 size, float rate) {
  // Tipped by -90 degrees, so that the particles, which leave along the object's forward, go up.
  Object& fire = parent.add_child(std::move(name), at).set_local_rotation(from_euler({-90, 0, 0}));
  auto& particles = fire.add<ParticleSystem>(Blend::additive);
  particles.emitter_size = size;
  particles.emission_rate = rate;
  particles.lifetime = {0.5F, 1.3F};
  particles.speed = {0.6F, 1.6F};
  particles.size = {0.25F, 0.6F};
  particles.growth = 0.3F;
  particles.spread = 14;
  particles.drag = 0.4F;
  particles.start_color = Color::hex(0xFF9A30);
  // Fades to nothing as it reddens, so a flame does not vanish at full strength.
  particles.end_color = Color::hex(0x801808).with_alpha(0);
  particles.fade_in = 0.15F;
  return particles;
}

// The tank may be null. The places are then made all the same and only go without their link to
// it.
void add_places(HouseScene& scene, Ref<need_gasoline> tank) {
  Object& all = Object::create("Gasoline places");
  auto& manager = all.add<GasolineManager>();
  int n = 0;
  for (const Spot& spot : spots) {
    const Pose floor = scene.house.room(spot.room).at(spot.at.x, spot.at.y, spot.yaw);
    Object& place = all.add_child(fmt::format("Gasoline place {}", ++n)).set_pose(floor).set_layer(layer::Elemento);
    // Raised 12 mm so that it does not flicker against the floor.
    Object& puddle = place.add_child("Puddle", {0, 0.012F, 0});
    MeshRenderer& looks =
        art::show(puddle, art::model("petrol puddle", [](art::Modeller m) { art::spill(m, "petrol", {1.5F, 1.2F}); }));
    for (auto& material : looks.materials) {
      // The puddles are made from one model, so each takes its own copy of the materials.
      // Otherwise a change of colour on one would show on them all.
      material = material->copy();
      // Fully transparent at first: nothing is seen on the floor before the petrol is poured.
      material->set_color(Color::hex(0xF0E8D0).with_alpha(0.0F));
    }
    looks.casts_shadow = false;
    auto& outline = place.add<MeshOutline>();
    outline.color = Color::hex(0xFFC860);
    // A low box from the floor up to 0.12, since its centre is at half its height.
    auto& aim = place.add<BoxCollider>(Vec3{1.4F, 0.12F, 1.1F}, Vec3{0, 0.06F, 0});
    auto& gasoline = place.add<GasolinePlace>();
    gasoline.renderMesh = looks;
    gasoline.interactionCollider = aim;
    gasoline.uiManager = scene.hud.messages;
    gasoline.audioSource = add_speaker(place, 0.5F, 12);
    gasoline.interactionSound = load_sound("gasoline_pour");
    // Borrows the flames' emitter and then overrides what makes it fire: it is turned to point
    // down from 1.1, and becomes a thin stream in the colour of petrol.
    ParticleSystem& stream = flames(place, "Pouring", {0, 1.1F, 0}, Vec3{0.03F}, 70);
    stream.object().set_local_rotation(from_euler({90, 0, 0}));
    // It does not run by itself. Once played, it pours for 1.4 seconds and stops.
    stream.play_on_enable = false;
    stream.looping = false;
    stream.duration = 1.4F;
    stream.speed = {1.4F, 2};
    stream.size = {0.03F, 0.06F};
    stream.growth = 1;
    stream.acceleration = {0, -6, 0};
    stream.lifetime = {0.3F, 0.45F};
    stream.start_color = Color::hex(0xC8B070).with_alpha(0.8F);
    stream.end_color = Color::hex(0x806A30).with_alpha(0.2F);
    gasoline.pouring = stream;
    scene.hud.name(place, {"Pour the petrol", "Облить бензином"});
    manager.gasolinePlaces.push_back(gasoline);
    if (tank) tank->linkedGasolinePlaces.push_back(gasoline);
  }
}

/// The fire: the lighter falls on the trail at the door, the flames run back through the hall, and the view draws out
/// of the door into the front garden while the house burns. Then the credits.
void add_fire_ending(HouseScene& scene) {
  // Heights in the film are measured from the hall's floor, so they follow the plan if that is
  // moved.
  const float ground = scene.house.room("Hall").plan->floor;
  Object& ending = Object::create("Fire ending").set_active(false);
  Object& view = ending.add_child("View", {0.4F, ground + 1.6F, 0.9F});
  Camera& camera = view.add<Camera>();
  camera.depth = 10;
  camera.field_of_view = 62;
  add_normal_look(view);

  Timeline timeline;
  // When the next fire is lit. The trail burns at 0.8, 1.7 and 2.6, the rest of the house from 3.5
  // to 5.3, and both windows together at 5.9. A further fire pushes back those after it, but not
  // the camera's keys or the sounds, which have fixed times.
  float at = 0.8F;
  int n = 0;
  for (const auto& spot : std::ranges::reverse_view(spots)) {
    const Pose floor = scene.house.room(spot.room).at(spot.at.x, spot.at.y);
    Object& fire = flames(ending, fmt::format("Fire {}", ++n), floor.position, {1.4F, 1.1F, 0.1F}, 90).object();
    fire.add<Light>(Color::hex(0xFF8A3A), 2.2F, 7);
    timeline.show(fire, at);
    at += 0.9F;
  }
  // Then all of it: the stairs, the doorways, the windows.
  for (const Vec3& spread : {Vec3{0, ground, -5}, Vec3{-3, ground, -1}, Vec3{3, ground, -3}, Vec3{0, ground + 3, -4}}) {
    // The numbering runs on from the trail's fires, which keeps the names distinct.
    Object& fire = flames(ending, fmt::format("Fire {}", ++n), spread, {2.6F, 2, 0.4F}, 160).object();
    timeline.show(fire, at);
    at += 0.6F;
  }
  // Out of the hall's two windows, in front of their glass, where they are seen from the garden.
  for (const float x : {-2.6F, 2.6F}) {
    Object& window =
        flames(ending, fmt::format("Window fire {}", x), {x, ground + 1.2F, 2.3F}, {1, 0.2F, 0.4F}, 90).object();
    window.add<Light>(Color::hex(0xFF7020), 2.5F, 6);
    timeline.show(window, at);
  }
  // Nine metres or so in front of where the view starts. It turns to about 180 degrees again at
  // the end, so it draws away while still facing the house.
  const Vec3 outside{0.4F, ground + 1.9F, 10};
  // The view holds until 3, backs off 1.2 by 4, is at its start again at 5.5 and reaches the
  // garden at 9. The screen goes black at 13, a second before the credits are called.
  timeline
      .position(view, {{0, view.position()},
                       {3, view.position()},
                       {4, view.position() + Vec3{0, 0, -1.2F}},
                       {5.5F, view.position()},
                       {9, outside, Ease::out}})
      .rotation(view, {{0, {8, 180, 0}}, {3, {12, 160, 0}}, {4.5F, {-6, 180, 0}}, {9, {-10, 180, 0}}})
      .sound(0, load_sound("lighter"), 0.8F)
      .sound(0.7F, load_sound("gasoline_pour"), 0.6F)
      .sound(0.8F, load_sound("fire"), 1)
      .sound(4, load_sound("fire"), 1)
      .sound(8, load_sound("fire"), 1)
      .hide(scene.hud.parts->mano, 0)
      .hide(scene.hud.parts->dejar_caer, 0)
      .hide(scene.hud.parts->punto, 0)
      .show(scene.hud.black_screen, 13)
      .signal(14, way_to(ending, credits_scene));
  // Half a second before the view sets out through the doorway at 5.5. It has to be added before
  // the timeline is moved into the director below.
  if (scene.puerta_final && scene.puerta_final->animator) timeline.play_state(5, scene.puerta_final->animator, "Abrir");
  ending.add<TimelineDirector>(std::move(timeline)).play_on_enable = true;
  // The film's object stays off until it is enabled through this reference.
  if (scene.puerta_final) scene.puerta_final->fire_end = ending;
}

}  // namespace

void add_gasoline(HouseScene& scene) {
  // Null if there is no set-up or it has been given no tank, so the house can be built without the
  // car.
  const Ref<need_gasoline> tank =
      scene.setup && scene.setup->need_gasoline ? scene.setup->need_gasoline->get<need_gasoline>() : nullptr;
  add_places(scene, tank);
  add_fire_ending(scene);
}

}  // namespace encerrado::scenes
