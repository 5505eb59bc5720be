/*
 * Answers ray, sphere and overlap queries in two stages: the world's index gives the proxies whose
 * bounds may be met, then an exact test against each decides. The casts share `nearer` as their
 * order, so equal distances give the same answer whatever order the index yields. `linecast` goes
 * through `raycast`, and `sphere_cast` through `sphere_cast_all`.
 */
#include "engine/physics/queries.h"

#include "engine/physics/geometry.h"
#include "engine/physics/physics_world.h"

namespace encerrado::physics {
namespace {

using detail::Kinds;
using detail::PhysicsWorld;
using detail::Proxy;

Kinds kinds_for(Triggers triggers) {
  return triggers == Triggers::hit ? Kinds::both : Kinds::solids;
}

/// Nearest first; of two at one distance, the one that was built first.
bool nearer(const Hit& one, const Hit& other) {
  return std::pair{one.distance, one.collider->serial()} < std::pair{other.distance, other.collider->serial()};
}

// An empty hit leaves `best` as it was.
void keep_nearer(std::optional<Hit>& best, const std::optional<Hit>& hit) {
  if (hit && (!best || nearer(*hit, *best))) best = hit;
}

std::optional<Hit> roll(const btSphereShape& ball, const Ray& ray, float reach, Proxy& proxy) {
  // Tested against the whole collider, not piece by piece; otherwise a ball that starts in one
  // piece could hit another piece of the same collider.
  if (overlaps(ball, detail::placed_at(ray.origin), proxy)) return {};
  // The box around the ball's whole path. From the origin along x with reach 10 and radius 0.5, it
  // runs from -0.5 to 10.5 in x and from -0.5 to 0.5 in y and z.
  Bounds way{ray.origin, ray.origin};
  way.include(ray.at(reach));
  std::vector<detail::Piece> pieces;
  collect_pieces(proxy, detail::grown(way, static_cast<float>(ball.getRadius())), pieces);
  std::optional<Hit> best;
  for (const detail::Piece& piece : pieces) keep_nearer(best, sweep(ball, ray, reach, piece));
  return best;
}

}  // namespace

LayerMask default_layers() {
  return the<PhysicsWorld>().default_layers;
}

std::optional<Hit> raycast(const Ray& ray, float reach, LayerMask layers, Triggers triggers) {
  // With a unit direction, `reach` and hit distances are in world units: direction (0, 0, 5) with
  // reach 3 ends 3 away, not 15. A zero direction hits nothing.
  const Ray unit{ray.origin, normalized(ray.direction)};
  if (unit.direction == Vec3{0}) return {};
  std::optional<Hit> best;
  // Every candidate is tested, since the first one hit need not be the nearest.
  for (Proxy* proxy : the<PhysicsWorld>().index.along(unit, 0, reach, layers, kinds_for(triggers))) {
    keep_nearer(best, pierce(unit, reach, *proxy));
  }
  return best;
}

std::optional<Hit> linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
  // The direction is left unnormalised for `raycast` to deal with. Equal ends make it zero, so
  // nothing is hit.
  return raycast({from, to - from}, distance(from, to), layers, triggers);
}

bool line_is_blocked(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
  const Ray unit{from, normalized(to - from)};
  if (unit.direction == Vec3{0}) return false;
  const float reach = distance(from, to);
  // Stops at the first candidate hit, which is enough for a yes or no and spares the search for
  // the nearest.
  return std::ranges::any_of(the<PhysicsWorld>().index.along(unit, 0, reach, layers, kinds_for(triggers)),
                             [&](Proxy* proxy) { return pierce(unit, reach, *proxy).has_value(); });
}

std::optional<Hit> sphere_cast(const Ray& ray, float radius, float reach, LayerMask layers, Triggers triggers) {
  // Costs as much as finding all the hits; the sorted list has the nearest in front.
  const std::vector<Hit> hits = sphere_cast_all(ray, radius, reach, layers, triggers);
  return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

std::vector<Hit> sphere_cast_all(const Ray& ray, float radius, float reach, LayerMask layers, Triggers triggers) {
  const Ray unit{ray.origin, normalized(ray.direction)};
  if (unit.direction == Vec3{0}) return {};
  const btSphereShape ball{radius};
  std::vector<Hit> hits;
  // The radius widens the search to colliders that the ball touches but its centre line misses.
  for (Proxy* proxy : the<PhysicsWorld>().index.along(unit, radius, reach, layers, kinds_for(triggers))) {
    if (const auto hit = roll(ball, unit, reach, *proxy)) hits.push_back(*hit);
  }
  std::ranges::sort(hits, nearer);
  return hits;
}

Refs<Collider> overlap_sphere(Vec3 centre, float radius, LayerMask layers, Triggers triggers) {
  const btSphereShape ball{radius};
  // `around` is given the full size, hence twice the radius. The box's corners lie outside the
  // ball, so each candidate still needs the exact test.
  const Bounds bounds = Bounds::around(centre, Vec3{2 * radius});
  Refs<Collider> found;
  for (Proxy* proxy : the<PhysicsWorld>().index.within(bounds, layers, kinds_for(triggers))) {
    if (overlaps(ball, detail::placed_at(centre), *proxy)) found.emplace_back(proxy->collider);
  }
  // Sorted by serial, so the result does not depend on the order in the index.
  std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->serial(); });
  return found;
}

}  // namespace encerrado::physics
