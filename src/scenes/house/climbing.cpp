#include "scenes/house/climbing.h"

#include "art/furniture/joinery.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "game/flow/jugador.h"
#include "game/layers.h"
#include "game/player/climbing.h"
#include "game/player/player_damage.h"
#include "game/player/touch_controls.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/house_scene.h"

namespace encerrado::scenes {
namespace {

/// The rules fix the two ends of the ladder's line: where a climber's body is at its foot and at its top.
constexpr Vec3 ladder_bottom{-8.81F, 5.1F, -12.68F};
constexpr Vec3 ladder_top{-8.81F, 8.365F, -12.68F};
/// The ladder stands this far behind its line, between the climber and the hatch's far rim.
constexpr float ladder_behind_line = 0.59F;
/// Around the line, from the box room's floor to a head's height over the loft's.
constexpr Vec2 ladder_reach{0.8F, 0.8F};

Object& volume(Object& parent, std::string name, const Bounds& box) {
  return add_zone(parent, std::move(name), {box.centre()}, box.size());
}

void add_ladder(HouseScene& scene) {
  Room& box_room = scene.house.room("BoxRoom");
  const float rise = ladder_top.y - ladder_bottom.y;
  const Vec3 foot{ladder_bottom.x, box_room.plan->floor, ladder_bottom.z - ladder_behind_line};
  art::stand(*box_room.object, "Attic ladder", [rise](art::Modeller m) { art::hatch_ladder(m, rise); },
             {box_room.object->to_local(foot), no_rotation});

  const float floor = box_room.plan->floor;
  const Vec3 half{ladder_reach.x / 2, 0, ladder_reach.y / 2};
  Object& ladder = volume(*box_room.object, "Attic ladder climb",
                          {Vec3{ladder_bottom.x, floor, ladder_bottom.z} - half,
                           Vec3{ladder_top.x, ladder_top.y + 1, ladder_top.z} + half});
  auto& climb = ladder.add<LadderMovement>();
  climb.ladderBottom = ladder.add_child("Bottom").set_position(ladder_bottom);
  climb.ladderTop = ladder.add_child("Top").set_position(ladder_top);
  climb.joystick = scene.hud.joystick;
  AudioSource& creak = add_speaker(ladder.add_child("Creak").set_position(foot + axis::up * (rise / 2)), 0.8F, 14);
  creak.clip = load_sound("ladder");
  creak.loop = true;
  climb.climbingSound = creak;
}

/// Kills whoever falls through it; a standing player below it does not reach up so far.
void add_deadly_fall(Room& below, const Area& area, float from_height, float to_height) {
  const float floor = below.plan->floor;
  volume(*below.object, fmt::format("{} fall", below.name()),
         {{area.west, floor + from_height, area.south}, {area.east, floor + to_height, area.north}})
      .add<ZonaMortal>();
}

/// The foot of the vent's chute, from just under the boiler room's ceiling, over the head of whoever stands below it,
/// up into its shaft: it sets whoever falls through it down on the floor under the chute's mouth, facing into the room,
/// and gives the controls back when the hard landing does.
void add_chute_foot(HouseScene& scene) {
  const float standing_head = level::cellar + 2;
  const float from = standing_head + 0.18F;
  const Vec3 size{chute_well.east - chute_well.west, level::ground + 1 - from, chute_well.north - chute_well.south};
  Object& foot = add_zone(*scene.house.room("Chute").object, "Chute foot",
                          {Vec3{chute_drop.x, from + size.y / 2, chute_drop.y}}, size);
  auto& set_down = foot.add<new_location>();
  set_down.player = scene.player.body;
  set_down.player_fps = scene.player.walk;
  set_down.look_pad = scene.hud.look_pad->object();
  set_down.timeToWait = PlayerInAir::stun_seconds;
}

}  // namespace

void add_climbing(HouseScene& scene) {
  add_ladder(scene);
  add_chute_foot(scene);

  House& house = scene.house;
  // In the nursery's ceiling, under the catwalk's gap.
  const Area gap{-4.4F, -2.2F, -14.48F, -12.52F};
  Room& nursery = house.room("Nursery");
  add_deadly_fall(nursery, gap, 2.3F, nursery.plan->height - 0.05F);
  // From over the heads of whoever stands at the lower stop to a little below the upper stop's floor.
  for (const std::string_view shaft : {"LiftShaft", "ServiceShaft"}) {
    Room& room = house.room(shaft);
    const Bounds inside = room.bounds();
    const float upper_stop = room.plan->height - ceiling_height;
    add_deadly_fall(room, {inside.min.x, inside.max.x, inside.min.z, inside.max.z}, upper_stop - storey + 2.3F,
                    upper_stop - 0.4F);
  }
}

}  // namespace encerrado::scenes
