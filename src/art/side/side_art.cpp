/*
 * Turns the side story's baked pictures into sprites of a known size, and builds its rooms.
 * Sprites are found by texture name and scaled so that a whole sheet has a given height in metres;
 * those names and the child's pixel measures have to agree with the code that paints them. A room
 * is a shell open at the front, whose back wall is first built around its openings and then has
 * doors, windows and mirror hollows set into them. The mirror's glass and surround are models of
 * their own that share the hole's measures.
 */
#include "art/side/side_art.h"

#include "art/furniture/joinery.h"
#include "art/furniture/parts.h"
#include "engine/render/texture.h"

namespace encerrado::art::side {
namespace {

/// Feet at the bottom of the sheets, within a few pixels.
constexpr Vec2 at_the_feet{0.5F, 0.02F};
/// The child's sheet is 144 pixels high, his figure 127 of them, with his feet 4 above the bottom.
constexpr float child_sheet_height = child_height * 144 / 127;
// The pivot is a fraction of the sheet, counted from the bottom: the 4 pixels below his feet,
// turned into metres, plus the height of his middle. For a height of 1.27 the sheet is 1.44 and
// the margin 0.04, so a middle at 0.6 would give 0.64 / 1.44, about 0.44.
constexpr Vec2 child_pivot{0.5F, (child_middle + child_height * 4 / 127) / child_sheet_height};

}  // namespace

std::shared_ptr<Sprite> sprite(std::string_view texture, float height, Vec2 pivot) {
  // Works on a copy of the loaded sprite, so that pivot and scale are set for this use alone.
  auto made = std::make_shared<Sprite>(*Sprite::load(fmt::format("textures/{}.png", texture)));
  made->pivot = pivot;
  // The height is that of the whole sheet, with its empty margins, and must not be zero. The
  // mother's 256 pixels at 1.9 metres make about 135 pixels to the metre.
  made->pixels_per_metre = made->size_in_pixels().y / height;
  return made;
}

SpriteFrames frames(std::string_view name, int count, float height, Vec2 pivot) {
  SpriteFrames all;
  for (int i = 0; i < count; ++i) all.push_back(sprite(texture_name(name, i), height, pivot));
  return all;
}

ChildLooks child_looks() {
  const auto loop = [](std::string_view name, int count) {
    return frames(name, count, child_sheet_height, child_pivot);
  };
  return {.idle = loop("child_idle", 2),
          .walk_side = loop("child_walk_side", walk_frames),
          .walk_away = loop("child_walk_away", walk_frames),
          .walk_toward = loop("child_walk_toward", walk_frames),
          .crying = loop("child_crying", crying_frames),
          .jump = sprite("side_child_jump", child_sheet_height, child_pivot),
          .fall = sprite("side_child_fall", child_sheet_height, child_pivot)};
}

SpriteFrames mother_idle() {
  return frames("mother_idle", 2, 1.9F, at_the_feet);
}

SpriteFrames mother_walk() {
  return frames("mother_walk", walk_frames, 1.9F, at_the_feet);
}

SpriteFrames demon() {
  return frames("demon", demon_frames, 1.45F, at_the_feet);
}

GlitchFrames glitch_pictures() {
  GlitchFrames all;
  for (int i = 0; i < glitch_frames; ++i) {
    all.push_back(Texture::load(fmt::format("textures/{}.png", texture_name("glitch", i)), Sampling::flat()));
  }
  return all;
}

// The rooms -------------------------------------------------------------------------------------------------------

namespace {

constexpr float wall = 0.15F;
/// How much of the dark house beyond a room's side walls is built.
constexpr float beyond = 5;

struct Hole {
  float left, right, bottom, top;
};

// Gives the opening's edges in the plane of the back wall, with x from the room's left and heights
// from the floor. A door's bottom is 0, which tells back_wall to build nothing beneath it.
Hole hole_of(const Opening& opening) {
  switch (opening.kind) {
    case Opening::Kind::door: return {opening.x - door_size.x / 2, opening.x + door_size.x / 2, 0, door_size.y};
    case Opening::Kind::window:
      return {opening.x - window_size.x / 2, opening.x + window_size.x / 2, window_sill, window_sill + window_size.y};
    case Opening::Kind::mirror:
      return {opening.x - mirror_size.x / 2, opening.x + mirror_size.x / 2, mirror_bottom,
              mirror_bottom + mirror_size.y};
  }
  return {};
}

/// The back wall, in pieces around its holes, which are taken in order along x.
void back_wall(const Modeller& m, const RoomPlan& plan, std::vector<Hole> holes) {
  // Sorted on its own copy, since the pieces are built from left to right. A room 4 wide with a
  // door from 1.5 to 2.5 gets wall from -0.15 to 1.5, a piece above the door, and wall from 2.5 to
  // 4.15. Holes must not overlap, or a piece would end before it starts.
  std::ranges::sort(holes, {}, &Hole::left);
  const float z = plan.depth;
  float from = -wall;
  for (const Hole& hole : holes) {
    m.block({from, 0, z}, {hole.left, plan.height, z + wall});
    if (hole.bottom > 0) m.block({hole.left, 0, z}, {hole.right, hole.bottom, z + wall});
    m.block({hole.left, hole.top, z}, {hole.right, plan.height, z + wall});
    from = hole.right;
  }
  m.block({from, 0, z}, {plan.width + wall, plan.height, z + wall});
}

/// The night, and a sash, sill and panes before it.
void night_window(const Modeller& m) {
  const Modeller middle = m.at({0, window_size.y / 2, 0});
  constexpr Finish night{
      .texture = "window_view", .metres = 0, .tint = Color::hex(0x8090B0), .look = Finish::Look::glowing};
  middle.at({0, 0, 0.1F}).with(night).panel(window_size);
  const Modeller sash = middle.with(finish::paint.shaded(0.55F));
  frame(sash, window_size, 0.07F, 0.07F);
  // The 0.14 is twice the frame's width of 0.07, so the bars end where the frame begins.
  sash.box({0, 0, 0}, {0.06F, window_size.y - 0.14F, 0.05F});
  sash.box({0, 0.1F, 0}, {window_size.x - 0.14F, 0.05F, 0.05F});
  sash.box({0, -window_size.y / 2 - 0.02F, -0.14F}, {window_size.x + 0.24F, 0.05F, 0.3F});
}

/// A hollow as deep as the glass looks, dark and bare, for what is seen in it.
void mirror_hollow(const Modeller& m) {
  const Modeller dark = m.with(finish::plaster.shaded(0.18F));
  // The origin is at the mirror's lower edge, so the floor lies at -mirror_bottom. The hollow is
  // 0.6 wider than the glass on each side, which keeps its walls away from the edges of the view.
  const float half = mirror_size.x / 2 + 0.6F;
  dark.block({-half, -mirror_bottom - 0.1F, mirror_depth}, {half, mirror_size.y + 0.8F, mirror_depth + 0.1F});
  for (const float side : {-1.0F, 1.0F}) {
    dark.block({side * half, -mirror_bottom, 0.1F}, {side * (half + 0.1F), mirror_size.y + 0.8F, mirror_depth});
  }
  m.with(finish::planks.shaded(0.3F)).block({-half, -mirror_bottom - 0.1F, 0.1F}, {half, -mirror_bottom, mirror_depth});
  dark.block({-half, mirror_size.y + 0.8F, 0.1F}, {half, mirror_size.y + 0.9F, mirror_depth});
}

}  // namespace

// The room's inside runs from 0 to its width in x, from the floor at 0 up to its height, and from
// the open front at z 0 to the back wall at its depth. Walls lie outside these measures, so the
// plan's numbers are the clear space.
void room_shell(Modeller m, const RoomPlan& plan) {
  const float w = plan.width;
  const float d = plan.depth;
  const float h = plan.height;
  m.with(plan.floor).block({-wall, -0.1F, 0}, {w + wall, 0, d});
  // The front of the ceiling is cut away with the front wall, as in a doll's house, so that the room can be seen.
  if (!plan.seen_from_above) {
    m.with(plan.ceiling).block({-wall, h, d * 0.45F}, {w + wall, h + 0.1F, d + wall});
    // A darker beam along the cut hides the ceiling's raw edge and hangs 0.25 below it.
    m.with(plan.ceiling.shaded(0.6F)).block({-wall, h - 0.25F, d * 0.45F - 0.12F}, {w + wall, h + 0.1F, d * 0.45F});
  }
  // The house goes on, unlit, beyond the side walls.
  for (const float from : {-beyond - wall, w + wall}) {
    m.with(plan.floor.shaded(0.35F)).block({from, -0.1F, 0}, {from + beyond, 0, d});
    m.with(plan.walls.shaded(0.3F)).block({from, 0, d}, {from + beyond, h, d + wall});
    if (!plan.seen_from_above) {
      m.with(plan.ceiling.shaded(0.3F)).block({from, h, d * 0.45F}, {from + beyond, h + 0.1F, d + wall});
    }
  }
  const Modeller walls = m.with(plan.walls);
  for (const float x : {-wall, w}) walls.block({x, 0, 0}, {x + wall, h, d});
  std::vector<Hole> holes;
  for (const Opening& opening : plan.openings) holes.push_back(hole_of(opening));
  back_wall(walls, plan, holes);

  // Skirting along the back between the doors, and down both sides.
  const Modeller skirting = m.with(plan.skirting);
  float from = 0;
  std::vector<Hole> doors;
  for (const Opening& opening : plan.openings) {
    // Only doors break the skirting; it runs on below windows and mirrors. The 0.12 left free
    // beside each door is room for its casing, so a door has to stand further than that from a
    // corner, and two doors more than 0.24 apart.
    if (opening.kind == Opening::Kind::door) doors.push_back(hole_of(opening));
  }
  std::ranges::sort(doors, {}, &Hole::left);
  for (const Hole& door : doors) {
    skirting.block({from, 0, d - 0.025F}, {door.left - 0.12F, 0.14F, d});
    from = door.right + 0.12F;
  }
  skirting.block({from, 0, d - 0.025F}, {w, 0.14F, d});
  skirting.block({0, 0, 0}, {0.025F, 0.14F, d});
  skirting.block({w - 0.025F, 0, 0}, {w, 0.14F, d});
  // A cornice where the walls meet the ceiling.
  m.with(plan.skirting.shaded(0.9F)).block({0, h - 0.08F, d - 0.05F}, {w, h, d});

  for (const Opening& opening : plan.openings) {
    const Modeller at = m.at({opening.x, 0, d}).turned(180);
    switch (opening.kind) {
      case Opening::Kind::door:
        door_casing(at.with(plan.skirting.shaded(1.2F)), door_size);
        // Turned half round, the door's x runs to the left, so it starts from the right edge of
        // its hole. The 0.05 sets it back into the wall's thickness.
        panelled_door(m.at({opening.x + door_size.x / 2, 0, d + 0.05F}).turned(180).with(finish::walnut.shaded(0.7F)),
                      door_size);
        break;
      case Opening::Kind::window: night_window(m.at({opening.x, window_sill, d + 0.02F}).turned(180)); break;
      // Unlike the door and the window, the hollow isn't turned, because its depth has to lead
      // away from the room.
      case Opening::Kind::mirror: mirror_hollow(m.at({opening.x, mirror_bottom, d})); break;
    }
  }
}

void mirror_glass(Modeller m) {
  m.with(finish::glass.tinted(0xA8B8C0)).turned(180).panel(mirror_size);
}

void mirror_surround(Modeller m) {
  const Modeller gilt = m.with(finish::brass.shaded(0.55F)).turned(180);
  const Modeller middle = gilt.at({0, mirror_size.y / 2, 0});
  // The frame is 0.06 larger than the glass both ways, 0.03 on each side, and is centred half the
  // mirror's height above the origin.
  frame(middle, mirror_size + Vec2{0.06F}, 0.1F, 0.06F);
  middle.at({0, mirror_size.y / 2 + 0.12F, 0}).ball({0, 0, 0.02F}, {0.16F, 0.07F, 0.04F});
}

}  // namespace encerrado::art::side
