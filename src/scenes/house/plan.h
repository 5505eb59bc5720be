#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "art/modelling/finish.h"
#include "engine/core/math.h"

// The floor plan as tables; docs/house.md has it as sketches. North is +z and east is +x.
namespace encerrado::scenes {

/// The height of each floor.
namespace level {
inline constexpr float cellar = -2.43F;
inline constexpr float ground = 0.835F;
inline constexpr float upper = 4.1F;
inline constexpr float attic = 7.365F;
}  // namespace level

inline constexpr float storey = level::upper - level::ground;
inline constexpr float ceiling_height = 3;
/// A room's share of each wall; the other half is its neighbour's.
inline constexpr float half_wall = 0.12F;

enum class Side { north, east, south, west };

inline float yaw_towards(Side side) {
  return 90 * static_cast<float>(side);
}
inline Side opposite(Side side) {
  return static_cast<Side>((static_cast<int>(side) + 2) % 4);
}

struct Area {
  float west;
  float east;
  float south;
  float north;
};

/// What a room is lined with.
struct Lining {
  art::Finish floor;
  art::Finish walls;
  art::Finish ceiling = art::finish::plaster;
  /// Skirting, cornice and door casings.
  std::optional<art::Finish> trim;
  /// The lower part of the walls, up to a rail.
  std::optional<art::Finish> dado;
  float dado_height = 1.1F;
};

struct RoomPlan {
  std::string_view name;
  float floor;
  /// Between the middles of its walls.
  Area area;
  Lining lining;
  /// The x and z of a clear spot near its middle, and of where its picture is taken from.
  Vec2 middle;
  Vec2 eye;
  float height = ceiling_height;
  /// How far a roof, with its ridge from west to east, rises above `height`.
  float ridge = 0;
  /// Out of the psychopath's reach.
  bool player_only = false;
  /// Under the sky, with the house on this side and a garden wall on the others.
  std::optional<Side> house_side;
};

/// A hole in a wall. Each room that it touches leaves it open.
struct Opening {
  enum class Kind {
    bare,
    arch,      ///< cased
    door,      ///< cased, with a door that anybody can open
    lockable,  ///< the same, but its door waits for a lock to work it
    window,
    grating,
  };
  enum class Leaf { panelled, painted, planks, iron, disguised };

  std::string_view name;
  Kind kind;
  /// The middle of its sill.
  Vec3 position;
  /// Where its door swings to, or its window's light falls.
  Side towards;
  Vec2 size{1.3F, 2.3F};
  Leaf leaf = Leaf::panelled;
  /// Seen from the side that it is pushed from.
  bool hinged_on_right = false;

  Pose pose() const { return {position, from_euler({0, yaw_towards(towards), 0})}; }
};

/// A hole through a floor and the ceiling below it.
struct Well {
  float floor;
  Area area;
};

/// One storey of stairs.
struct Flight {
  /// The middle of its foot.
  Vec3 foot;
  Side climbs_towards;
  art::Finish finish;
};

/// The nursery's rotten boards, over the study, which give way under the player.
inline constexpr Area rotten_floor_well{-5.95F, -5.32F, -15.2F, -14.3F};
/// The chute at the south end of the vent's branch: a hole in the duct's floor, straight down its shaft and out of the
/// boiler room's ceiling, more than a storey and a half below.
inline constexpr Area chute_well{11.73F, 13.03F, -19.28F, -17.98F};
inline constexpr Vec2 chute_drop{(chute_well.west + chute_well.east) / 2, (chute_well.south + chute_well.north) / 2};

/// The hatch in the garage's ceiling, up into the loft over it, which its ladder climbs through.
inline constexpr Area garage_loft_hatch{8.76F, 10.04F, -4.17F, -3.46F};

inline constexpr Vec3 flight_size{1.76F, storey, 5};

std::span<const RoomPlan> room_plans();
std::span<const Opening> openings();
std::span<const Well> wells();
std::span<const Flight> flights();

}  // namespace encerrado::scenes
