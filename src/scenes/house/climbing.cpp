#include "scenes/house/climbing.h"

#include "art/furniture/joinery.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphic.h"
#include "game/flow/jugador.h"
#include "game/house/passages.h"
#include "game/layers.h"
#include "game/player/climbing.h"
#include "game/player/player_damage.h"
#include "game/player/touch_controls.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/house_scene.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {
namespace {

/// The rules fix the two ends of the attic ladder: where a climber's body is put at its foot and at its top.
constexpr Vec3 attic_bottom = Ladder::bottom;
constexpr Vec3 attic_top = Ladder::top;
/// A ladder stands this far behind its line, between the climber and the hatch's far rim.
constexpr float ladder_behind_line = 0.59F;
/// Around the line, from the floor below to a head's height over the one above.
constexpr Vec2 ladder_reach{0.8F, 0.8F};
/// How long the screen stays black for a climb of the attic ladder, and how long it takes to go black and to clear.
constexpr float fade_in = 0.45F;
constexpr float fade_out = 0.5F;

Object& volume(Object& parent, std::string name, const Bounds& box) {
  return add_zone(parent, std::move(name), {box.centre()}, box.size());
}

/// A wooden ladder up through the hatch over `below`, whose line, where a climber's body goes, runs from `bottom` to
/// `top`; the ladder stands south of it.
Object& stand_ladder(Room& below, std::string_view name, Vec3 bottom, Vec3 top) {
  const float rise = top.y - bottom.y;
  const Vec3 foot{bottom.x, below.plan->floor, bottom.z - ladder_behind_line};
  return art::stand(*below.object, name, [rise](art::Modeller m) { art::hatch_ladder(m, rise); },
                    {below.object->to_local(foot), no_rotation});
}

/// The screen's black for a climb of the attic ladder: it darkens, creaks with the climb, and clears again once the
/// player has been put at the other end.
Ref<Animator> add_climb_curtain(HouseScene& scene, float seconds, Vec3 creak_at) {
  Image& curtain = add_curtain(*scene.hud.black_screen->parent(), "Climb black");
  curtain.set_alpha(0);
  AudioSource& creak = add_speaker(Object::create("Attic ladder creak").set_position(creak_at), 0.8F, 14);
  creak.clip = load_sound("ladder");
  const float over = seconds + fade_out;
  return curtain.object().add<Animator>(
      AnimatorController{}
          .state("Quieto", AnimationClip{"Quieto"})
          .state("black_screen",
                 AnimationClip{"black_screen"}
                     .drive("", {{0, 0}, {fade_in, 1}, {seconds + 0.05F, 1}, {over, 0}}, &Image::set_alpha)
                     .event(0.1F,
                            [creak = Ref<AudioSource>{creak}](Object& /*curtain*/) {
                              if (creak) creak->play();
                            })
                     .event(seconds,
                            [creak = Ref<AudioSource>{creak}](Object& /*curtain*/) {
                              if (creak) creak->stop();
                            })
                     .lasts(over)));
}

/// The ladder from the box room to the loft: used from either end, it blacks the screen out and puts the player at the
/// other.
void add_attic_ladder(HouseScene& scene) {
  Room& box_room = scene.house.room("BoxRoom");
  Object& model = stand_ladder(box_room, "Attic ladder", attic_bottom, attic_top);
  const float rise = attic_top.y - attic_bottom.y;
  // What the player aims at: the ladder, from the box room's floor to its handhold over the loft's.
  Object& rungs = model.add_child("Rungs").set_layer(layer::Elemento);
  rungs.add<BoxCollider>(Vec3{0.62F, rise + 0.95F, 0.2F}, Vec3{0, (rise + 0.95F) / 2, -0.05F});
  auto& ladder = rungs.add<Ladder>();
  ladder.player = scene.player.body;
  ladder.player_no_action = scene.player.body;
  ladder.vision_ai = scene.psicopata->object().get_in_children<VistaPsicopata>();
  ladder.CanvasBlackAction = add_climb_curtain(scene, ladder.TimeOff, model.position() + axis::up * (rise / 2));
  scene.hud.name(rungs, {"Ladder", "Лестница"});
}

/// The ladder from the garage up into the loft over it, climbed with the stick or the forward and back keys.
void add_garage_ladder(HouseScene& scene) {
  Room& garage = scene.house.room("Garage");
  const Vec2 line{(garage_loft_hatch.west + garage_loft_hatch.east) / 2, garage_loft_hatch.north + 0.06F};
  const Vec3 bottom{line.x, level::ground + 1, line.y};
  const Vec3 top{line.x, level::upper + 1, line.y};
  stand_ladder(garage, "Garage ladder", bottom, top);
  const float rise = top.y - bottom.y;

  const float floor = garage.plan->floor;
  const Vec3 half{ladder_reach.x / 2, 0, ladder_reach.y / 2};
  Object& ladder = volume(*garage.object, "Garage ladder climb",
                          {Vec3{bottom.x, floor, bottom.z} - half, Vec3{top.x, top.y + 1, top.z} + half});
  auto& climb = ladder.add<LadderMovement>();
  climb.ladderBottom = ladder.add_child("Bottom").set_position(bottom);
  climb.ladderTop = ladder.add_child("Top").set_position(top);
  climb.joystick = scene.hud.joystick;
  const Vec3 foot{bottom.x, floor, bottom.z - ladder_behind_line};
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
  add_attic_ladder(scene);
  add_garage_ladder(scene);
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
