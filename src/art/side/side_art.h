#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/modelling/modeller.h"
#include "game/side/intro_glitch.h"
#include "game/side/sprite_player.h"

// How the side story looks: the drawn figures, baked from the recipes in `bake/`, and the rooms of the mother's house.
namespace encerrado::art::side {

inline constexpr int walk_frames = 4;
inline constexpr int crying_frames = 4;
inline constexpr int demon_frames = 4;
inline constexpr int glitch_frames = 6;

/// The texture of one frame: "side_child_walk_side_2".
inline std::string texture_name(std::string_view name, int frame) {
  return fmt::format("side_{}_{}", name, frame);
}

/// The child's frames, each standing with the middle of his body at the object.
struct ChildLooks {
  SpriteFrames idle, walk_side, walk_away, walk_toward, crying;
  std::shared_ptr<Sprite> jump, fall;
};

/// A sprite of a baked texture, so high in metres, with `pivot` at the object.
std::shared_ptr<Sprite> sprite(std::string_view texture, float height, Vec2 pivot);
SpriteFrames frames(std::string_view name, int count, float height, Vec2 pivot);

/// The child is this tall, and his body's middle is this high above his feet.
inline constexpr float child_height = 1.2F;
inline constexpr float child_middle = 0.6F;

ChildLooks child_looks();
/// The mother's, with her feet at the object.
SpriteFrames mother_idle();
SpriteFrames mother_walk();
/// The demon's, with its feet at the object, as tall as the child.
SpriteFrames demon();
GlitchFrames glitch_pictures();

// The rooms -------------------------------------------------------------------------------------------------------

/// A doorway or a window in a room's back wall, by its middle along x.
struct Opening {
  enum class Kind { door, window, mirror };
  Kind kind = Kind::door;
  float x = 0;
};

/// A room of the house, seen as if its front wall were taken away: from x = 0 to `width`, from z = 0 at the front
/// to `depth` at the back wall, where its doors, windows and mirror are.
struct RoomPlan {
  std::string name;
  float width = 8;
  float depth = 4;
  float height = 2.8F;
  Finish floor;
  Finish walls;
  Finish ceiling = finish::plaster.shaded(0.7F);
  Finish skirting = finish::walnut.shaded(0.6F);
  std::vector<Opening> openings;
  /// Seen from above its ceiling, which it then goes without, as the ceiling's edge would lie across the view.
  bool seen_from_above = false;
};

inline constexpr Vec2 door_size{1.1F, 2.15F};
inline constexpr Vec2 window_size{1.1F, 1.3F};
inline constexpr float window_sill = 0.95F;
inline constexpr Vec2 mirror_size{1.0F, 1.5F};
inline constexpr float mirror_bottom = 0.45F;
/// How far the glass looks back into the wall.
inline constexpr float mirror_depth = 3.4F;

/// Floor, walls with their openings, ceiling, skirting, door casings and closed doors, windows with the night beyond
/// them, and for a mirror the dark hollow behind its glass.
void room_shell(Modeller m, const RoomPlan& plan);
/// The glass of the mirror, about its middle, facing -z.
void mirror_glass(Modeller m);
/// Its carved frame, on the wall's face at z = 0, facing -z.
void mirror_surround(Modeller m);

}  // namespace encerrado::art::side
