/*
 * Agents follow a Detour corridor, the chain of polygons from where they stand to the end of their
 * route. In each navigation phase an agent finds its footing, steers for the next corner, moves
 * along the mesh and then sets its object's pose. The corridor is only good for one place and one
 * version of the mesh, so both are remembered and checked before it is used.
 */
#include "engine/navigation/nav_agent.h"

#include <DetourPathCorridor.h>

#include <array>

#include "engine/core/clock.h"
#include "engine/core/search.h"
#include "engine/core/system.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"

namespace encerrado {
namespace {

/// How far from the mesh the agent, and its destination, may be.
constexpr float footing_reach = 1.5F;
constexpr float destination_reach = 3;
/// The mesh follows the floor to within this.
constexpr float height_tolerance = 0.4F;
// The braking speed sinks to nothing near the goal; this keeps the agent moving until it arrives.
constexpr float slowest_approach = 0.3F;
// Below this the direction of the velocity says too little to turn by.
constexpr float slowest_turning_speed = 0.1F;
constexpr float shortcut_range = 8;
// Corners beyond this many are left out of the remaining distance.
constexpr int most_corners = 64;

}  // namespace

/// The polygons between an agent and the end of its path.
class detail::Corridor : public dtPathCorridor {
public:
  Corridor() { init(longest_route); }

  Vec3 position() const { return {getPos()[0], getPos()[1], getPos()[2]}; }

  // Surfaces count up from 0, so -1 matches none.
  int mesh_version = -1;
};

class Navigation : public System {
public:
  void run(Phase phase) override {
    // A step of no length must not reach `walk`, which divides by it.
    if (phase != Phase::navigation || clock::delta() <= 0) return;
    for_each_live<NavAgent>([](NavAgent& agent) { agent.contain([&] { agent.walk(clock::delta()); }); });
  }
};

NavAgent::NavAgent(Ref<NavMesh> mesh) : mesh_{mesh}, corridor_{std::make_unique<detail::Corridor>()} {}

NavAgent::~NavAgent() = default;

void NavAgent::on_enable() {
  the<Navigation>();
  for (const Ref<Collider>& collider : object().get_all<Collider>()) collider->set_walked(true);
}

void NavAgent::on_disable() {
  for (const Ref<Collider>& collider : object().get_all<Collider>()) collider->set_walked(false);
  clear_path();
  velocity_ = Vec3{0};
  // Makes the next use look for the ground afresh, even if the object has not moved.
  left_at_.reset();
}

bool NavAgent::on_mesh() {
  return live() && find_footing();
}

/// Finds its place and its path again if the object was moved or the mesh has changed.
bool NavAgent::find_footing() {
  // Comes before the check, as `surface` may rebuild tiles and so raise the version.
  detail::NavSurface& surface = mesh_->surface();
  if (left_at_ == position() && corridor_->mesh_version == surface.version()) return true;
  const auto spot = surface.nearest(position(), footing_reach);
  if (!spot) return false;
  corridor_->reset(spot->polygon, &spot->point.x);
  // The version and the place must be noted before `set_destination`, which comes back here
  // through `on_mesh` and would otherwise go round without end.
  corridor_->mesh_version = surface.version();
  left_at_ = position();
  if (destination_ && !set_destination(*destination_)) clear_path();
  return true;
}

bool NavAgent::set_destination(Vec3 point) {
  if (!on_mesh()) return false;
  const detail::NavSurface& surface = mesh_->surface();
  const auto goal = surface.nearest(point, destination_reach);
  if (!goal) return false;
  const detail::NavRoute route = surface.route({corridor_->getFirstPoly(), corridor_->position()}, *goal);
  // The corridor ends where the route does, perhaps short of the goal. `destination_` keeps the
  // point that was asked for, so that a later search on a changed mesh may get nearer.
  corridor_->setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
  destination_ = point;
  look_ahead();
  return true;
}

void NavAgent::clear_path() {
  destination_.reset();
  remaining_ = 0;
}

void NavAgent::warp(Vec3 point) {
  clear_path();
  velocity_ = Vec3{0};
  object().set_position(on_floor(mesh_->sample(point, footing_reach).value_or(point)));
}

void NavAgent::walk(float seconds) {
  // Without a destination it still runs until the velocity is used up, so an agent whose path is
  // cleared slows down rather than halting at once.
  if ((!destination_ && velocity_ == Vec3{0}) || !find_footing()) return;
  velocity_ = move_towards(velocity_, wanted_velocity(), acceleration * seconds);
  if (velocity_ == Vec3{0}) return;

  detail::NavSurface& surface = mesh_->surface();
  const Vec3 from = corridor_->position();
  // With a path, the step is no longer than what is left of it, so that it doesn't overshoot.
  const Vec3 wanted = move_towards(from, from + velocity_ * seconds, destination_ ? remaining_ : INFINITY);
  corridor_->movePosition(&wanted.x, &surface.query(), &surface.filter());
  // A wall takes the share of the speed that goes into it. Under a millimetre, the difference is rounding.
  const Vec3 moved = horizontal(corridor_->position() - from);
  // A step of 0.1 in 0.02 seconds that gets only 0.06 far leaves a speed of 3 instead of 5.
  if (distance(moved, velocity_ * seconds) > 0.001F) velocity_ = moved / seconds;
  place(seconds);
  if (destination_) look_ahead();
}

Vec3 NavAgent::wanted_velocity() const {
  const float to_go = remaining_ - stopping_distance;
  if (stopped || !destination_ || to_go <= 0) return Vec3{0};
  // Stopping from this speed takes half of the way that is left. With an acceleration of 12 and
  // 0.75 to go it is 3, and braking from 3 takes 9 / 24 = 0.375.
  const float braking_speed = std::max(slowest_approach, std::sqrt(acceleration * to_go));
  return normalized(horizontal(next_corner_ - corridor_->position())) * std::min(speed, braking_speed);
}

void NavAgent::place(float seconds) {
  Vec3 feet = on_floor(corridor_->position());
  // At a speed of 2 the height changes by at most 4 a second, which is 0.08 in a step of 0.02
  // seconds.
  feet.y = move_towards(position().y, feet.y, (1 + 1.5F * length(velocity_)) * seconds);  // eases over steps
  const bool turning = length(velocity_) > slowest_turning_speed;
  const Quat facing = object().rotation();
  object().set_pose(
      {feet, turning ? rotate_towards(facing, look_rotation(velocity_), angular_speed * seconds) : facing});
  // Read back after the move, so that `find_footing` doesn't take the agent's own step for someone
  // else moving the object.
  left_at_ = position();
}

Vec3 NavAgent::on_floor(Vec3 point) const {
  // The mesh may lie above or below the real floor, so the ray starts one tolerance above the
  // point and ends one below. If it hits nothing, the point stays as it is.
  const Ray down{point + axis::up * height_tolerance, axis::down};
  const auto floor = physics::raycast(down, 2 * height_tolerance, mesh_->settings().floors, Triggers::ignore);
  return floor ? floor->point : point;
}

void NavAgent::look_ahead() {
  detail::NavSurface& surface = mesh_->surface();
  std::array<Vec3, most_corners> corners;
  std::array<unsigned char, most_corners> flags{};
  std::array<dtPolyRef, most_corners> polygons{};
  const auto count = static_cast<std::size_t>(corridor_->findCorners(
      &corners[0].x, flags.data(), polygons.data(), most_corners, &surface.query(), &surface.filter()));
  Vec3 last = corridor_->position();
  next_corner_ = count > 0 ? corners[0] : last;
  remaining_ = 0;
  // Adds up the legs from the agent through the corners: 3 to the first and 4 on to the next make
  // 7.
  for (std::size_t i = 0; i < count; ++i) remaining_ += distance(std::exchange(last, corners[i]), corners[i]);
  // The first corner is already reached in a straight line, so the shortcut is tried towards the
  // one after it.
  if (count > 1) corridor_->optimizePathVisibility(&corners[1].x, shortcut_range, &surface.query(), &surface.filter());
}

}  // namespace encerrado
