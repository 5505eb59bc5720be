#pragma once

#include <optional>

#include "engine/navigation/nav_mesh.h"

namespace encerrado {
class DoorLeaf;
}

namespace encerrado::playtest {

/// Reads the house for the bot: where the player can go, and from where a thing can be reached. It changes nothing.
class Scout {
public:
  struct Stance {
    Vec3 feet;
    bool crouched;
    Vec3 aim;
  };

  /// For a crouching player, with the house as it is now.
  NavPath path(Vec3 from, Vec3 to);
  /// The handiest place from which the aim ray meets the target; `skip` passes over that many.
  std::optional<Stance> stance_for(const Object& target, Vec3 from, int skip = 0);

  static Vec3 middle_of(const Object& target);
  /// Both look at the next step or two only.
  static bool is_low_between(Vec3 feet, Vec3 waypoint);
  static Ref<DoorLeaf> shut_door_between(Vec3 feet, Vec3 waypoint);
  /// Anywhere on the stretch, for a way that is planned and not yet walked.
  static bool shut_door_along(Vec3 from, Vec3 to);
  /// Loose boards underfoot or a step or two ahead, which creak under a player who does not crouch.
  static bool loose_boards_ahead(Vec3 feet, Vec3 waypoint);

private:
  static Ref<DoorLeaf> shut_door_within(Vec3 feet, Vec3 waypoint, float farthest);
  NavMesh& mesh();

  Ref<NavMesh> mesh_;
  std::int64_t read_in_frame_ = -1;
};

}  // namespace encerrado::playtest
