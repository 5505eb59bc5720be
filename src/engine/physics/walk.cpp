#include "engine/physics/walk.h"

#include "engine/core/clock.h"
#include "engine/physics/physics_world.h"

namespace encerrado::detail {
namespace {

/// The capsule stops this short of a surface, so it does not catch on the seam with the next one.
constexpr float skin = 0.002F;
constexpr float negligible = 1e-5F;
constexpr float longest_push = 0.3F;
constexpr int most_deflections = 5;
/// A normal that points up less than this is a wall's, whatever is behind it.
constexpr float least_support = 0.05F;

Vec3 along_surface(Vec3 vector, Vec3 normal) {
  return vector - normal * std::min(0.0F, dot(vector, normal));
}

/// What is left of a move that meets a surface. After another it may be left only their crease.
Vec3 deflect(Vec3 remaining, Vec3 normal, Vec3 previous_normal) {
  const Vec3 deflected = along_surface(remaining, normal);
  if (dot(deflected, previous_normal) > -negligible) return deflected;
  const Vec3 crease = normalized(cross(normal, previous_normal));
  return crease * dot(remaining, crease);
}

}  // namespace

Walk::Walk(const CharacterController& controller, float range)
    : step_{controller.step_offset}, flattest_wall_{std::cos(radians(controller.slope_limit))} {
  auto& world = the<PhysicsWorld>();
  world.index.catch_up();
  const Proxy& own = controller.proxy();
  capsule_ = std::static_pointer_cast<btConvexShape>(own.shape);
  start_ = state_.at = from_bullet(own.pose.getOrigin());
  const Bounds reach = grown(own.bounds, range + step_ + longest_push);
  for (Proxy* proxy : world.index.within(reach, world.filter.met_by(own.layer), Kinds::solids)) {
    if (world.filter.allows(own, *proxy)) collect_pieces(*proxy, reach, pieces_);
  }
}

/// Goes straight until something is in the way, and leaves the rest in `remaining`.
std::optional<Hit> Walk::advance(Vec3& remaining, const Skip& skip) {
  const float reach = length(remaining);
  if (reach < negligible) return {};
  const Ray ray{state_.at, remaining / reach};
  Bounds way = extent();
  way.include(Bounds{way.min + remaining, way.max + remaining});

  std::optional<Hit> first;
  for (const Piece& piece : pieces_) {
    if (!piece.bounds.overlaps(way) || (skip && skip(piece))) continue;
    const auto hit = sweep(*capsule_, ray, first ? first->distance : reach, piece);
    if (hit && (!first || hit->distance < first->distance)) first = hit;
  }
  const float travelled = first ? std::max(0.0F, first->distance + skin / dot(first->normal, ray.direction)) : reach;
  state_.at = ray.at(travelled);
  remaining = ray.direction * (reach - travelled);
  return first;
}

void Walk::glide(Vec3 offset, const Skip& skip) {
  Vec3 previous_normal{0};
  for (int i = 0; i < most_deflections; ++i) {
    const auto hit = advance(offset, skip);
    if (!hit) return;
    offset = deflect(offset, hit->normal, std::exchange(previous_normal, hit->normal));
  }
}

void Walk::ride(Vec3 offset) {
  glide(offset, [](const Piece& piece) { return piece.proxy->changed_in_step >= clock::step() - 1; });
}

void Walk::get_clear() {
  Bounds own = extent();
  for (const Piece& piece : pieces_) {
    if (!piece.bounds.overlaps(own) || piece.proxy->dynamic()) continue;
    const Gap gap = gap_between(*capsule_, placed_at(state_.at), piece);
    if (gap.width >= 0) continue;
    glide(gap.normal * std::min(skin - gap.width, longest_push), [&](const Piece& other) { return &other == &piece; });
    own = extent();
  }
}

void Walk::rise(float height) {
  Vec3 remaining = axis::up * height;
  if (const auto hit = advance(remaining)) {
    state_.touched.above = true;
    state_.stops.push_back({*hit, axis::up});
  }
}

void Walk::go_across(Vec3 offset, std::optional<float> ground_level) {
  const State before = state_;
  slide_across(offset);
  if (!state_.touched.sides || !ground_level || step_ <= 0) return;

  State slid = std::exchange(state_, before);
  const Vec3 forward = normalized(offset);
  const bool better = step_over(offset, *ground_level) && dot(state_.at - slid.at, forward) > skin / 2;
  if (!better) state_ = std::move(slid);
}

void Walk::slide_across(Vec3 offset) {
  const Vec3 direction = normalized(offset);
  Vec3 previous_wall{0};
  for (int i = 0; i < most_deflections; ++i) {
    const auto hit = advance(offset);
    if (!hit) return;
    state_.stops.push_back({*hit, direction});
    offset = horizontal(offset);
    if (hit->normal.y >= flattest_wall_) {
      offset.y = -dot(offset, hit->normal) / hit->normal.y;  // up the slope, at the same pace over the ground
      continue;
    }
    state_.touched.sides = true;
    const Vec3 wall = normalized(horizontal(hit->normal));  // taken as upright, so that it cannot be slid up
    offset = deflect(offset, wall, std::exchange(previous_wall, wall));
    if (wall == Vec3{0} || dot(offset, direction) <= 0) return;
  }
}

/// Up, across and down again. Returns whether that ends somewhere that it may be.
bool Walk::step_over(Vec3 offset, float ground_level) {
  const float low = state_.at.y;
  Vec3 lift = axis::up * step_;
  advance(lift);
  slide_across(offset);
  Vec3 drop = axis::down * (state_.at.y - low);
  const auto landing = advance(drop);
  if (!landing) return true;
  if (landing->point.y > ground_level + step_ + 2 * skin || !can_stand_on(*landing)) return false;
  stand_on(*landing);
  return true;
}

void Walk::sink(float depth) {
  Vec3 remaining = axis::down * depth;
  Vec3 previous_normal{0};
  for (int i = 0; i < most_deflections; ++i) {
    const auto hit = advance(remaining);
    if (!hit) return;
    if (hit->normal.y > least_support) stand_on(*hit);
    if (can_stand_on(*hit)) return;
    remaining = deflect(remaining, hit->normal, std::exchange(previous_normal, hit->normal));
  }
}

void Walk::keep_to_ground() {
  const Vec3 from = state_.at;
  Vec3 drop = axis::down * std::max(step_, 2 * skin);
  const auto hit = advance(drop);
  if (hit && can_stand_on(*hit)) {
    stand_on(*hit);
  } else {
    state_.at = from;
  }
}

/// A gentle slope, or the edge of one: the round foot meets a step's edge at a steep angle.
bool Walk::can_stand_on(const Hit& hit) const {
  if (hit.normal.y >= flattest_wall_) return true;
  if (hit.normal.y <= least_support) return false;
  constexpr float inset = 0.01F;
  constexpr float probe = 0.05F;
  const Vec3 above_edge = hit.point - normalized(horizontal(hit.normal)) * inset + axis::up * probe;
  const auto top = pierce({above_edge, axis::down}, 2 * probe, hit.collider->proxy());
  return top && top->normal.y >= flattest_wall_;
}

void Walk::stand_on(const Hit& hit) {
  state_.touched.below = true;
  state_.ground = hit;
  state_.stops.push_back({hit, axis::down});
}

}  // namespace encerrado::detail
