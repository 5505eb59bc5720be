#include "engine/physics/geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

namespace encerrado::detail {
namespace {

constexpr float touching = 1e-4F;
/// A shape that closes on a surface more slowly than this, for each metre it travels, is sliding along it.
constexpr float grazing = 1e-3F;
constexpr int most_advances = 24;

struct TriangleCollector : btTriangleCallback {
  TriangleCollector(Proxy& proxy, std::vector<Piece>& pieces) : proxy{proxy}, pieces{pieces} {}

  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    auto triangle = std::make_shared<btTriangleShape>(corners[0], corners[1], corners[2]);
    triangle->setMargin(0);
    pieces.push_back({&proxy, triangle, bounds_of(*triangle, proxy.pose)});
  }

  Proxy& proxy;
  std::vector<Piece>& pieces;
};

/// Boxes are nearly all that rays meet. Bullet's general test is slower for them, and blurs their normals.
std::optional<Hit> pierce_box(const Ray& ray, float reach, const Proxy& proxy) {
  const btVector3 half = static_cast<const btBoxShape&>(*proxy.shape).getHalfExtentsWithMargin();
  const btVector3 origin = proxy.pose.invXform(to_bullet(ray.origin));
  const btVector3 direction = to_bullet(ray.direction) * proxy.pose.getBasis();
  btScalar enters = -BT_LARGE_FLOAT;
  btScalar leaves = reach;
  int face = 0;
  for (int i = 0; i < 3; ++i) {
    if (btFuzzyZero(direction[i])) {
      if (btFabs(origin[i]) > half[i]) return {};
      continue;
    }
    const btScalar side = std::copysign(half[i], direction[i]);
    const btScalar near = (-side - origin[i]) / direction[i];
    if (near > enters) face = i;
    enters = std::max(enters, near);
    leaves = std::min(leaves, (side - origin[i]) / direction[i]);
  }
  if (enters < 0 || enters > leaves) return {};
  const btVector3 normal = proxy.pose.getBasis().getColumn(face) * (direction[face] > 0 ? -1 : 1);
  const auto distance = static_cast<float>(enters);
  return Hit{proxy.collider, ray.at(distance), from_bullet(normal), distance};
}

std::optional<Hit> pierce_any(const Ray& ray, float reach, Proxy& proxy) {
  // No farther than the far side: the test's precision is a share of the length.
  reach = std::min(reach, distance(ray.origin, proxy.bounds.centre()) + length(proxy.bounds.size()));
  const btTransform from = placed_at(ray.origin);
  const btTransform to = placed_at(ray.at(reach));
  btCollisionObject object;
  btCollisionWorld::ClosestRayResultCallback result{from.getOrigin(), to.getOrigin()};
  btCollisionWorld::rayTestSingle(from, to, &object, proxy.shape.get(), proxy.pose, result);
  if (!result.hasHit()) return {};
  if (proxy.shape->isConvex() && proxy.bounds.contains(ray.origin) && overlaps(btSphereShape{0}, from, proxy))
    return {};
  const float distance = reach * static_cast<float>(result.m_closestHitFraction);
  return Hit{proxy.collider, ray.at(distance), normalized(from_bullet(result.m_hitNormalWorld)), distance};
}

}  // namespace

void collect_pieces(Proxy& proxy, const Bounds& bounds, std::vector<Piece>& pieces) {
  if (proxy.shape->isConvex()) {
    pieces.push_back({&proxy, std::static_pointer_cast<btConvexShape>(proxy.shape), proxy.bounds});
    return;
  }
  btVector3 low;
  btVector3 high;
  btTransformAabb(to_bullet(bounds.min), to_bullet(bounds.max), 0, proxy.pose.inverse(), low, high);
  TriangleCollector collector{proxy, pieces};
  static_cast<const btConcaveShape&>(*proxy.shape).processAllTriangles(&collector, low, high);
}

Gap gap_between(const btConvexShape& shape, const btTransform& pose, const Piece& piece) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector{&shape, piece.shape.get(), &simplex, &depth};
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = pose;
  input.m_transformB = piece.proxy->pose;
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  if (!closest.m_hasResult) return {};
  return {static_cast<float>(closest.m_distance), from_bullet(closest.m_pointInWorld),
          from_bullet(closest.m_normalOnBInWorld)};
}

bool overlaps(const btConvexShape& shape, const btTransform& pose, Proxy& proxy) {
  std::vector<Piece> pieces;
  collect_pieces(proxy, bounds_of(shape, pose), pieces);
  // Whether they meet is all that is asked, and the distance alone tells it: no depth has to be found. The distance is
  // between the shapes' cores, within their margins.
  return std::ranges::any_of(pieces, [&](const Piece& piece) {
    btGjkEpaSolver2::sResults results;
    const bool apart =
        btGjkEpaSolver2::Distance(&shape, pose, piece.shape.get(), piece.proxy->pose, btVector3{1, 0, 0}, results);
    return !apart || results.distance <= shape.getMargin() + piece.shape->getMargin();
  });
}

bool overlap(Proxy& one, Proxy& other) {
  if (one.shape->isConvex()) return overlaps(static_cast<const btConvexShape&>(*one.shape), one.pose, other);
  return other.shape->isConvex() && overlap(other, one);
}

std::optional<Hit> sweep(const btConvexShape& shape, const Ray& ray, float reach, const Piece& piece) {
  // The gap between two convex things is a convex function of the way travelled. So a step to where the present rate
  // would close it never overshoots, and a gap that is not closing never will.
  float travelled = 0;
  for (int advances = 0;; ++advances) {
    const Gap gap = gap_between(shape, placed_at(ray.at(travelled)), piece);
    const float closing = -dot(gap.normal, ray.direction);
    if (closing < grazing) return {};
    if (gap.width <= touching || advances == most_advances) {
      return Hit{piece.proxy->collider, gap.point, gap.normal, travelled};
    }
    travelled += gap.width / closing;
    if (travelled > reach) return {};
  }
}

std::optional<Hit> pierce(const Ray& ray, float reach, Proxy& proxy) {
  return proxy.shape->getShapeType() == BOX_SHAPE_PROXYTYPE ? pierce_box(ray, reach, proxy)
                                                            : pierce_any(ray, reach, proxy);
}

}  // namespace encerrado::detail
