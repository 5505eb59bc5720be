#include <array>
#include <functional>

#include "art/furniture/fittings.h"
#include "art/furniture/garden.h"
#include "art/furniture/toys.h"
#include "art/modelling/finish.h"
#include "art/modelling/model.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/layers.h"
#include "game/psychopath/noise_props.h"
#include "game/scripted/scene_utilities.h"
#include "game/tags.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/plan.h"

namespace encerrado::scenes {
namespace {

/// Where a modeller's design would put its origin, at a pose of the world.
Pose designed_at(const Pose& world, const std::function<art::Modeller(const art::Modeller&)>& within) {
  art::Model scratch;
  return within(art::Modeller{scratch}.at(world)).pose();
}

// The fans --------------------------------------------------------------------------------------------------------

struct Fan {
  std::string_view room;
  Side wall;
  float along;
  float height;
  float radius;
  /// Degrees a second about the axle.
  float speed;
};

/// Each fan's blades turn in front of its cold light: the cold room's fast, as a cooler's would, and the duct's two
/// slowly, in the draught. Their walls are the rooms' own (`furnish_cold_room`, `furnish_vent_fan`,
/// `furnish_vent_chute`).
constexpr std::array fans{
    Fan{"ColdRoom", Side::south, 3.6F, 2.2F, 0.45F, 300},
    Fan{"VentFan", Side::north, 12.4F, 0.68F, 0.55F, 70},
    Fan{"VentChute", Side::south, chute_drop.x, 0.85F, 0.3F, 110},
};

void add_fan_blades(HouseScene& scene, Object& root) {
  for (const Fan& fan : fans) {
    const Pose wall = scene.house.room(fan.room).on_wall(fan.wall, fan.along, fan.height);
    Object& blades =
        root.add_child(std::string{fan.room} + " fan's blades").set_pose(designed_at(wall, [](const art::Modeller& m) {
          return art::fan_axle(m);
        }));
    const float radius = fan.radius;
    art::show(blades, art::model(fmt::format("fan_blades_{}", radius),
                                 [radius](art::Modeller m) { art::fan_blades(std::move(m), radius); }));
    blades.add<AutoRotate>().YSpeed = fan.speed;
  }
}

// The scarecrow ---------------------------------------------------------------------------------------------------

/// The yard's scarecrow turns its head after the player, slowly, wherever he goes in the yard or at its windows.
void add_scarecrows_gaze(HouseScene& scene, Object& root) {
  const Pose stands = scene.house.room("Yard").at(-8.7F, -26.7F, 40);
  Object& head = root.add_child("Scarecrow's head").set_pose(designed_at(stands, [](const art::Modeller& m) {
    return art::scarecrow_neck(m);
  }));
  art::show(head, art::model("scarecrow_head", art::scarecrow_head));
  auto& gaze = head.add<Mirar>();
  gaze.objetivo = scene.player.camera->object();
  gaze.suavidad = 0.01F;
}

// The chalk circle -------------------------------------------------------------------------------------------------

/// The doll in the middle of the inner attic's chalk circle sits on its chair while the player looks in. Whoever steps
/// into the circle finds the chair empty, the doll standing in the doorway behind him, and the dolls that hang from
/// the ridge coming into sight one after another about him.
void add_chalk_circle(HouseScene& scene, Object& root) {
  const Room& attic = scene.house.room("InnerAttic");
  Object& circle = root.add_child("Chalk circle");
  const auto add_doll = [&](std::string name, const Pose& pose) -> Object& {
    Object& doll = circle.add_child(std::move(name)).set_pose(pose).set_local_scale(Vec3{1.5F});
    art::show(doll, art::model("doll", art::doll));
    return doll;
  };
  Object& seated = add_doll("Doll on the chair", attic.at(3.35F, -13.5F, 270, 0.46F));
  const Pose door = scene.house.place("InnerAttic");
  Object& standing = add_doll("Doll in the doorway",
                              {door.position * Vec3{1, 0, 1} + Vec3{0.35F, level::attic, 0}, from_euler({0, 90, 0})});
  standing.get<MeshRenderer>()->set_enabled(false);

  Refs<MeshRenderer> hanged;
  for (const Vec2& cord : {Vec2{2, -12.3F}, Vec2{3.2F, -14.9F}, Vec2{4.1F, -12.5F}, Vec2{1.9F, -14.6F}}) {
    const float drop = 0.3F + cord.x * 0.12F;
    Object& doll = circle.add_child("Hanged doll")
                       .set_pose(designed_at(attic.at(cord.x, cord.y, 270, attic.plan->height),
                                             [](const art::Modeller& m) { return m.at({0, 0.8F, 0}); }));
    MeshRenderer& looks = art::show(doll, art::model(fmt::format("hanged doll {}", drop), [drop](art::Modeller m) {
                                      art::hanged_doll(std::move(m), drop);
                                    }));
    looks.set_enabled(false);
    hanged.push_back(looks);
  }

  Object& inside = add_zone(circle, "Into the chalk circle", attic.at(2.8F, -13.5F), {2.2F, 2, 2.2F}, {0, 1, 0});
  auto& moved = inside.add<TriggerMeshController>();
  moved.enabledLists = {{{standing}}};
  moved.disabledLists = {{{seated}}};
  auto& hung = inside.add<SmoothObjectVisibility>();
  hung.smoothingSpeed = 0.45F;
  hung.AddEnableList(hanged);
}

// The web across the catwalk --------------------------------------------------------------------------------------

/// A web hangs across the top of the way from the loft onto the catwalk, which nobody has passed in a long time. The
/// first to walk through it tears it down, with a soft rip.
void add_web_across_the_catwalk(HouseScene& scene, Object& root) {
  constexpr Vec2 size{1.5F, 1.35F};
  const Vec3 sill = scene.house.place("LoftCatwalk").position;
  Object& web = root.add_child("Web across the catwalk", sill + Vec3{0, 2.25F - size.y / 2, 0}, {0, -90, 0});
  art::show(web, art::model("web across a way", [size](art::Modeller m) {
              const art::Modeller strands = m.with(art::decal("cobweb"));
              strands.panel(size);
              strands.at({0, 0, -0.01F}, {0, 180, 0}).panel(size);
            }));
  Object& through = add_zone(root, "Through the web", {sill}, {0.5F, 2.2F, 1.6F}, {0, 1.1F, 0});
  auto& torn = through.add<DestroyObjectsOnEnter>();
  torn.playerTag = tag::Jugador;
  torn.objectsToDelete = {web};
  auto& rip = through.add<TriggerEvent>();
  rip.triggerEvent.add(through, [at = web.position()] { play_clip_at_point(load_sound("canvas_tear"), at, 0.25F); });
}

// The ball ---------------------------------------------------------------------------------------------------------

/// As the player comes round on the bedroom's floor, a child's ball rolls past him from the dark by the round table,
/// across the room towards the bathroom's door, as though somebody had sent it. The player walks through it, and it
/// stops nobody.
void add_rolling_ball(HouseScene& scene, Object& root) {
  constexpr float radius = 0.085F;
  Object& ball = root.add_child("Ball", scene.house.room("Bedroom").at(-6.2F, 1.6F, 0, radius + 0.02F).position);
  ball.set_layer(layer::CuerpoFisico);
  art::show(ball, art::model("child's ball", [](art::Modeller m) {
              m.with(art::finish::paint.tinted(0xA8281E)).ball({0, 0, 0}, radius, 10);
              m.with(art::finish::paint.tinted(0xE0D8C0)).scaled({1.01F, 0.3F, 1.01F}).ball({0, 0, 0}, radius, 10);
            }));
  ball.add<SphereCollider>(radius);
  Body& body = ball.add<Body>(Motion::dynamic, 0.25F);
  body.bounce = 0.3F;
  body.angular_damping = 0.08F;
  body.friction = 0.1F;
  // Thrown things knock it about, but the player walks through it.
  ball.add<IgnorarColisionJugador>().tagDelJugador = tag::Jugador;
  // Sent off as his eyes have opened, while he looks about him.
  constexpr float eyes_open = 3.5F;
  auto& push = ball.add<SimplePush>();
  push.pushForce = 0.5F;
  push.set_enabled(false);
  ball.add<TimelineDirector>(Timeline{}.signal(eyes_open, [push = Ref{push}] { set_enabled(push, true); }))
      .play_on_enable = true;
}

// The net under the house -----------------------------------------------------------------------------------------

/// Whoever falls through the house, out of the world, is caught well below the cellar and wakes where he woke.
void add_net_under_the_house(HouseScene& scene, Object& root) {
  constexpr Vec3 net{220, 12, 220};
  constexpr float below_the_cellar = 25;
  const Pose wake = scene.house.place("wake");
  Object& point = root.add_child("Where the fallen wake", wake.position + Vec3{0, 1.1F, 0});
  auto& fall =
      add_zone(root, "Net under the house", {{0, level::cellar - below_the_cellar, -10}}, net).add<TeleportOnFall>();
  fall.teleportPoint = point;
  fall.characterController = scene.player.body->get<CharacterController>();
}

}  // namespace

void add_workings(HouseScene& scene) {
  Object& root = Object::create("Workings");
  add_fan_blades(scene, root);
  add_scarecrows_gaze(scene, root);
  add_chalk_circle(scene, root);
  add_web_across_the_catwalk(scene, root);
  add_rolling_ball(scene, root);
  add_net_under_the_house(scene, root);
}

}  // namespace encerrado::scenes
