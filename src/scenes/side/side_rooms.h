#pragma once

#include <string>
#include <vector>

#include "art/side/side_art.h"
#include "game/side/dialogue.h"
#include "game/side/haunted_mirror.h"
#include "game/side/intro_glitch.h"
#include "game/side/mother.h"
#include "game/side/room_camera.h"

// The rooms of the side story's house, and what is in them.
namespace encerrado::scenes::side {

/// One thing said, as it is written: English first, then Russian.
DialogueLine say(std::string english, std::string russian);
/// Lines for the first use, then for each later use, the last repeating.
DialogueBranch branch(std::vector<DialogueLine> first, std::vector<std::vector<DialogueLine>> later = {});

/// The item ids of the quest.
namespace item {
inline constexpr std::string_view bear = "bear";
inline constexpr std::string_view key = "cellar_key";
inline constexpr std::string_view photograph = "photograph";
}  // namespace item

/// A room, its plan and where it lies: each has x of its own, so that none is ever seen from another.
struct Room {
  art::side::RoomPlan plan;
  Vec3 origin{0};
  Ref<Object> object;
  Ref<RoomSettings> settings;

  Vec3 at(float x, float y, float z) const { return origin + Vec3{x, y, z}; }
  /// Where a child who comes through the door at `x` stands, a step out from it.
  Vec3 before_door(float x) const { return at(x, art::side::child_middle + 0.02F, plan.depth - 1.1F); }
};

struct SideRooms {
  Room bedroom, hall, kitchen, cellar, mothers_room;
  Ref<Door> bedroom_door, mothers_door, cellar_door;
  Ref<DialogueTrigger> bed, bear, key, photograph;
  Ref<DorvsMomSequence> mother_round;
  Ref<HauntedMirror> mirror;
  Ref<DemonJumpscare> jumpscare;
  Ref<Object> reflection;
  Vec3 start{0};

  std::vector<const Room*> all() const { return {&bedroom, &hall, &kitchen, &cellar, &mothers_room}; }
};

/// What the rooms need of the rest of the scene.
struct RoomWiring {
  Ref<Object> child;
  Ref<FlashingText> hide_prompt;
  std::shared_ptr<Sprite> bear_icon, key_icon, photograph_icon;
};

SideRooms build_rooms(const RoomWiring& wiring);

}  // namespace encerrado::scenes::side
