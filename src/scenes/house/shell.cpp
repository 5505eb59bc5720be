/*
 * Builds the fixed shell of a room, namely its floor, walls and ceiling, and the flights of
 * stairs. Walls, floors and flat ceilings start as rectangles from which openings or wells are
 * cut, and the same cutting yields both the visible faces and the solids behind them, which may
 * differ in holes and extent. A wall first collects its openings in its own space; building it
 * then reads them for finishes, linings and collision. A room makes its walls only to half their
 * thickness.
 */
#include "scenes/house/shell.h"

#include <set>

#include "art/furniture/garden.h"
#include "art/furniture/joinery.h"
#include "art/furniture/parts.h"
#include "game/layers.h"
#include "game/tags.h"

namespace encerrado::scenes {
namespace {

using art::Modeller;

// What lies between a ceiling and the floor of the storey above; the solids of floors and ceilings
// and the lining of wells are measured by it.
constexpr float slab = storey - ceiling_height;
constexpr float garden_wall_height = 2.5F;
constexpr float facade_height = 2 * storey + 2.2F;
/// Out of doors, unseen walls and a lid go up this far, so that nothing can be thrown out of reach.
constexpr float fence_height = facade_height;

struct Rect {
  Vec2 min;
  Vec2 max;

  // Points on the edges count as inside, since clamping leaves them unchanged.
  bool contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
};

// The second coordinate is the world's z, with north as its maximum. A negative margin shrinks the
// area, which is how callers get from a plan to the inner faces of its walls.
Rect grown(const Area& area, float margin) {
  return {Vec2{area.west, area.south} - margin, Vec2{area.east, area.north} + margin};
}

/// What the holes leave of `whole`, cut along all their edges so that the pieces meet corner to corner.
std::vector<Rect> pieces(const Rect& whole, const std::vector<Rect>& holes) {
  // The sorted edges along one axis, 0 for x and 1 for y. A wall 4 wide and 3 high with a door of
  // 1 by 2 in its middle is cut at -2, -0.5, 0.5, 2 and at 0, 2, 3: six cells, of which five are
  // left.
  const auto cuts = [&](int k) {
    std::set<float> all{whole.min[k], whole.max[k]};
    for (const Rect& hole : holes) {
      // Holes that miss the rectangle or only touch it are passed over: a well elsewhere on the
      // same floor would otherwise cut it for nothing.
      if (glm::any(glm::greaterThanEqual(hole.min, whole.max) || glm::lessThanEqual(hole.max, whole.min))) continue;
      for (const float edge : {hole.min[k], hole.max[k]}) {
        // An edge within 0.005 of the border adds no cut, so that no sliver is left along it.
        if (edge > whole.min[k] + 0.005F && edge < whole.max[k] - 0.005F) all.insert(edge);
      }
    }
    return std::vector(all.begin(), all.end());
  };
  const std::vector xs = cuts(0);
  const std::vector ys = cuts(1);
  std::vector<Rect> left;
  for (std::size_t i = 1; i < xs.size(); ++i) {
    for (std::size_t j = 1; j < ys.size(); ++j) {
      const Rect piece{{xs[i - 1], ys[j - 1]}, {xs[i], ys[j]}};
      // The cuts follow the holes' edges, so a cell's middle decides for the whole cell.
      const auto covers = [&](const Rect& hole) { return hole.contains((piece.min + piece.max) / 2.0F); };
      if (std::ranges::none_of(holes, covers)) left.push_back(piece);
    }
  }
  return left;
}

/// Faces on the plane z = 0 that look towards +z.
void surface(const Modeller& m, const Rect& whole, const std::vector<Rect>& holes) {
  for (const auto& [min, max] : pieces(whole, holes))
    m.face({{min, 0}, {max.x, min.y, 0}, {max, 0}, {min.x, max.y, 0}});
}

/// Solids behind that plane.
void backing(const Modeller& m, const Rect& whole, const std::vector<Rect>& holes, float depth) {
  for (const auto& [min, max] : pieces(whole, holes)) m.solid({min, -depth}, {max, 0});
}

/// The inside of a hole in that plane: its lower edge in one finish, and the others in `m`'s.
void reveal(const Modeller& m, const Rect& hole, float depth, const art::Finish& lower) {
  // Goes round from the lower left corner, so that side 0 is the lower edge.
  const std::array<Vec2, 4> corners{{hole.min, {hole.max.x, hole.min.y}, hole.max, {hole.min.x, hole.max.y}}};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i];
    const Vec2 to = corners[(i + 1) % corners.size()];
    (i == 0 ? m.with(lower) : m).face({{from, 0}, {to, 0}, {to, -depth}, {from, -depth}});
  }
}

// Goes by height alone, so the result can hold wells that lie in other rooms of the same floor.
std::vector<Rect> wells_at(float floor) {
  std::vector<Rect> found;
  for (const Well& well : wells()) {
    if (std::abs(well.floor - floor) < 0.01F) found.push_back(grown(well.area, 0));
  }
  return found;
}

/// One wall of a room, in a space whose x runs along it from its middle and whose z points into the room.
class Wall {
public:
  Wall(const Room& room, Side side) : plan_{*room.plan}, side_{side} {
    const Bounds inside = room.bounds();
    const int along = side == Side::north || side == Side::south ? 0 : 2;
    half_length_ = inside.size()[along] / 2;
    pose_ = room.on_wall(side, inside.centre()[along]);
    for (const Opening& opening : openings()) {
      const Vec3 local = inverse(pose_.rotation) * (opening.position - pose_.position);
      // An opening lies on the middle plane of its wall, half_wall behind this face, so the rooms
      // on both sides can find the same one.
      const bool in_plane = std::abs(local.z + half_wall) < 0.01F && std::abs(local.x) < half_length_;
      // Openings of other storeys can share the plane; their height tells them apart. A sill up to
      // 0.01 under the floor still counts, and is raised to 0 below.
      if (!in_plane || local.y < -0.01F || local.y > height() - 0.5F) continue;
      const Vec2 sill{local.x, std::max(local.y, 0.0F)};
      // The position is the middle of the sill: a door of 0.9 by 2.1 at x = 1 leaves a hole from
      // (0.55, 0) to (1.45, 2.1).
      holes_.push_back({sill - Vec2{opening.size.x / 2, 0}, sill + opening.size * Vec2{0.5F, 1}});
      openings_.push_back(&opening);
    }
    // The openings had to be measured with the floor's height in the pose. The modeller given to
    // build() already stands on that floor, so keeping the height would count it twice.
    pose_.position.y = 0;
  }

  void build(const Modeller& room) const {
    const Modeller m = room.at(pose_);
    if (plan_.house_side) {
      build_outdoors(m);
    } else {
      build_indoors(m);
    }
    // Windows and gratings are cut out of what is seen, but stay solid.
    std::vector<Rect> passable;
    for (std::size_t i = 0; i < holes_.size(); ++i) {
      line_opening(m, *openings_[i], holes_[i]);
      const Opening::Kind kind = openings_[i]->kind;
      if (kind != Opening::Kind::window && kind != Opening::Kind::grating) passable.push_back(holes_[i]);
    }
    const float top = plan_.house_side ? fence_height : plan_.height + slab / 2;
    // Reaches half_wall past both ends to fill the corners, and half a slab below the floor.
    backing(m, {{-half_length_ - half_wall, -slab / 2}, {half_length_ + half_wall, top}}, down_to_floor(passable),
            half_wall);
  }

private:
  /// Under a doorway the floor is to be walked on, and not the top of a wall.
  static std::vector<Rect> down_to_floor(std::vector<Rect> holes) {
    // The backing starts at -slab / 2, so a hole beginning at 0 would leave a ledge in the
    // doorway; from -slab it clears it. A sill at slab or higher keeps the wall beneath it.
    for (Rect& hole : holes) {
      if (hole.min.y < slab) hole.min.y = -slab;
    }
    return holes;
  }

  // The height that is seen, not that of the solid. The constructor calls this, so plan_ and side_
  // have to be initialised before.
  float height() const {
    if (!plan_.house_side) return plan_.height;
    return side_ == plan_.house_side ? facade_height : garden_wall_height;
  }

  Rect band(float from, float to) const { return {{-half_length_, from}, {half_length_, to}}; }

  /// A strip along the wall, wherever no opening crosses it.
  void moulding(const Modeller& m, float from, float to, float depth) const {
    for (const auto& [min, max] : pieces(band(from, to), holes_)) m.block({min, 0}, {max, depth});
  }

  void build_indoors(const Modeller& m) const {
    const Lining& lining = plan_.lining;
    const float dado = lining.dado ? lining.dado_height : 0;
    // The ridge runs from east to west, so these two walls close the gables. They stay rectangular
    // up to the ridge, and their upper corners end up above the slopes.
    const bool gable = plan_.ridge > 0 && (side_ == Side::east || side_ == Side::west);
    surface(m.with(lining.walls), band(dado, plan_.height + (gable ? plan_.ridge : 0)), holes_);
    if (lining.dado) surface(m.with(*lining.dado), band(0, dado), holes_);
    if (!lining.trim) return;

    const Modeller trim = m.with(*lining.trim);
    moulding(trim.shaded(0.8F), 0, 0.16F, 0.025F);
    // Covers the seam between the two finishes, from 0.03 below it to 0.04 above.
    if (lining.dado) moulding(trim, dado - 0.03F, dado + 0.04F, 0.035F);
    // Turned so that the profile's x points into the room and the extrusion runs along the wall.
    trim.at({0, plan_.height, 0}, {0, -90, 0})
        .extrude({{0, 0}, {0.12F, 0}, {0.03F, -0.12F}, {0, -0.16F}}, half_length_ * 2);
  }

  void build_outdoors(const Modeller& m) const {
    if (side_ != plan_.house_side) {
      surface(m.with(plan_.lining.walls), band(0, garden_wall_height), holes_);
      return art::wall_coping(m.at({0, garden_wall_height, 0}), half_length_ * 2);
    }
    constexpr float plinth = 0.7F;
    surface(m.with(plan_.lining.walls), band(0, plinth), holes_);
    surface(m.with(art::finish::siding), band(plinth, facade_height), holes_);
    for (const float y : {plinth, storey - 0.2F, 2 * storey - 0.2F})
      moulding(m.with(art::finish::driftwood), y, y + 0.14F, 0.07F);
    art::eaves(m.at({0, facade_height, 0}), half_length_ * 2);
  }

  void line_opening(const Modeller& m, const Opening& opening, const Rect& hole) const {
    const Lining& lining = plan_.lining;
    // These take the wall's own finish and get no casing, so that no frame gives a disguised door
    // away.
    const bool plain = opening.kind == Opening::Kind::bare || opening.kind == Opening::Kind::grating ||
                       opening.leaf == Opening::Leaf::disguised;
    const Modeller casing = m.with(plain ? lining.walls : lining.trim.value_or(art::finish::driftwood));
    reveal(casing, hole, half_wall, lining.floor);
    if (!plain) art::door_casing(casing.at({(hole.min.x + hole.max.x) / 2, hole.min.y, 0}), opening.size);
  }

  const RoomPlan& plan_;
  Side side_;
  Pose pose_;
  float half_length_;
  // Filled in step with openings_: the same index is the same opening in both.
  std::vector<Rect> holes_;
  std::vector<const Opening*> openings_;
};

/// Where x and y are the world's x and z, and z points down.
Modeller looking_down(const Modeller& m) {
  return m.at({0, 0, 0}, {90, 0, 0});
}

void lay_floor(const RoomPlan& plan, const Modeller& room) {
  // Mirrored in z, so that faces look up and solids go down while x and y stay the world's x and
  // z.
  const Modeller m = looking_down(room).scaled({1, 1, -1}).with(plan.lining.floor);
  const Rect inside = grown(plan.area, -half_wall);
  const std::vector<Rect> holes = wells_at(plan.floor);
  surface(m, inside, holes);
  // The solid goes on under the walls, to the edge of the area, while the visible floor ends at
  // their faces.
  backing(m, grown(plan.area, 0), holes, slab - 0.01F);
  for (const Rect& hole : holes) {
    const art::Finish edging = plan.lining.trim.value_or(art::finish::driftwood);
    // Only the room that holds the well's middle lines it.
    if (inside.contains((hole.min + hole.max) / 2.0F)) reveal(m.with(edging), hole, slab, edging);
  }
}

void raise_roof(const RoomPlan& plan, const Modeller& eaves) {
  const Rect inside = grown(plan.area, -half_wall);
  const Vec2 half = (inside.max - inside.min) / 2.0F;
  const Modeller middle = eaves.at({inside.min.x + half.x, 0, inside.min.y + half.y});
  const Modeller timber = middle.with(art::finish::driftwood.shaded(0.8F));
  for (const Modeller& slope : middle.around(2)) {
    slope.face({{-half.x, plan.ridge, 0}, {half.x, plan.ridge, 0}, {half.x, 0, half.y}, {-half.x, 0, half.y}});
  }
  timber.box({0, plan.ridge - 0.12F, 0}, {half.x * 2, 0.22F, 0.14F});
  // About one truss for every 1.2 of length, rounded down: 7 gives 5.
  for (const Modeller& truss : art::row(timber, static_cast<int>(half.x * 2 / 1.2F), half.x * 2 - 0.6F)) {
    // At 0.45 of the ridge's height the slopes are 1.1 times half.y apart, so a tie of 1.05 just
    // fits between them.
    truss.box({0, plan.ridge * 0.45F, 0}, {0.07F, 0.14F, half.y * 1.05F});
    for (const Modeller& side : truss.around(2)) {
      side.beam({0, plan.ridge - 0.08F, 0}, {0, -0.08F, half.y}, {0.1F, 0.16F});
      // The origin is at the eaves, so a post goes down by the room's height to reach the floor.
      side.block({-0.055F, -plan.height, half.y - 0.1F}, {0.055F, 0, half.y});
    }
  }
}

void hang_ceiling(const RoomPlan& plan, const Modeller& room) {
  const Modeller m = room.at({0, plan.house_side ? fence_height : plan.height, 0}).with(plan.lining.ceiling);
  // A well is listed at the height of the upper floor, so it is looked for one room height and one
  // slab above this floor.
  const std::vector<Rect> holes = wells_at(plan.floor + plan.height + slab);
  // The solid lid is flat even where there is a ridge: whatever it stops, it stops at the eaves
  // and not at the slopes.
  backing(looking_down(m), grown(plan.area, 0), holes, slab / 2);
  if (plan.ridge > 0) {
    raise_roof(plan, m);
  } else if (!plan.house_side) {
    surface(looking_down(m), grown(plan.area, -half_wall), holes);
  }
}

Object& add_part(const Room& room, std::string_view part, Layer layer, const art::Design& design,
                 const Pose& local_pose = {}) {
  Object& object = art::stand(*room.object, fmt::format("{} {}", room.name(), part), design, local_pose);
  return object.set_layer_with_children(layer);
}

}  // namespace

void build_shell(const Room& room) {
  const RoomPlan& plan = *room.plan;
  // On a floor out of his reach he makes for where the floor stands: its room's middle, and so, as near as his ways
  // go, the way in.
  const Layer ground = plan.player_only ? layer::PisoAgenteFantasma : layer::PisoAgente;
  // The floor's object is moved here and its design back by as much, so the floor itself stays in
  // place: with a middle of (4, -8) the object stands at (4, 0, -8) and draws from (-4, 0, 8).
  const Vec3 stands = plan.player_only ? Vec3{plan.middle.x, 0, plan.middle.y} : Vec3{0};
  add_part(room, "floor", ground, [&](Modeller m) { lay_floor(plan, m.at(-stands)); }, {stands}).set_tag(tag::Piso);
  add_part(room, "walls", layer::Estatico, [&](Modeller m) {
    for (const Side side : {Side::north, Side::east, Side::south, Side::west}) Wall{room, side}.build(m);
  });
  // Only a wall keeps a crouching player from standing up.
  const bool crawled_through = plan.height < 2;
  add_part(room, "ceiling", crawled_through ? layer::Estatico : layer::Techo,
           [&](Modeller m) { hang_ceiling(plan, m); });
}

void build_flight(Object& parent, const Flight& flight) {
  constexpr Vec3 top{flight_size.x / 2, flight_size.y, flight_size.z};
  const Pose pose{flight.foot, from_euler({0, yaw_towards(flight.climbs_towards), 0})};
  const auto steps = [&](Modeller m) {
    art::staircase(m.with(flight.finish), flight_size);
    // The solid is a wedge with a smooth slope from the foot to the top edge, so whoever climbs
    // meets a ramp and not the single steps.
    m.solid({{-top.x, 0, 0}, {top.x, 0, 0}, {-top.x, 0, top.z}, {top.x, 0, top.z}, top * Vec3{-1, 1, 1}, top});
  };
  const std::string name = fmt::format("Stairs from {}", flight.foot.y);
  art::stand(parent, name, steps, pose).set_layer(layer::PisoAgente).set_tag(tag::Escalera);
}

}  // namespace encerrado::scenes
