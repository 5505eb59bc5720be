/*
 * Answers ray queries against the faces that block light, with Embree. The constructor copies
 * those faces into one mesh and adds to `blockers_` in the same order, so the triangle number of a
 * hit leads back to its piece and face. Queries keep their context on the stack and change no
 * member, so threads can share one tracer.
 */
#include "art/bake/light/tracer.h"

#include <embree3/rtcore.h>

#include "art/bake/light/sampling.h"

namespace encerrado::art {
namespace {

RTCRay embree_ray(const Ray& ray, float reach) {
  return {.org_x = ray.origin.x,
          .org_y = ray.origin.y,
          .org_z = ray.origin.z,
          .dir_x = ray.direction.x,
          .dir_y = ray.direction.y,
          .dir_z = ray.direction.z,
          .tfar = reach,
          .mask = ~0U};
}

RTCIntersectContext new_context() {
  RTCIntersectContext context;
  rtcInitIntersectContext(&context);
  return context;
}

void add_triangles(RTCDevice device, RTCScene scene, const std::vector<Vec3>& corners) {
  RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
  auto* positions = static_cast<Vec3*>(
      rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(Vec3), corners.size()));
  auto* indices = static_cast<std::uint32_t*>(rtcSetNewGeometryBuffer(
      geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(std::uint32_t), corners.size() / 3));
  for (std::uint32_t i = 0; i < corners.size(); ++i) {
    positions[i] = corners[i];
    // No corner is shared between triangles, so triangle i has the corners 3i to 3i + 2 and the
    // same number as its blocker.
    indices[i] = i;
  }
  rtcCommitGeometry(geometry);
  rtcAttachGeometry(scene, geometry);
  // The scene holds its own reference once the geometry is attached.
  rtcReleaseGeometry(geometry);
}

}  // namespace

Tracer::Tracer(const LightScene& scene) : device_{rtcNewDevice("threads=1")} {
  if (!device_) throw std::runtime_error{"Embree does not run on this processor"};
  scene_ = rtcNewScene(device_);
  std::vector<Vec3> corners;
  for (std::uint32_t p = 0; p < scene.pieces.size(); ++p) {
    const Piece& piece = scene.pieces[p];
    for (std::uint32_t f = 0; f < piece.faces.size(); ++f) {
      const Face& face = piece.faces[f];
      if (!face.blocks_light) continue;
      // A two-sided face has a front of zero, so its dot product with a ray is 0 and it never
      // counts as hit from inside.
      blockers_.push_back({p, f, face.two_sided ? Vec3{0} : face.normal});
      for (const Vec3& corner : piece.corners_of(face)) corners.push_back(corner);
    }
  }
  if (!corners.empty()) add_triangles(device_, scene_, corners);
  rtcSetSceneFlags(scene_, RTC_SCENE_FLAG_ROBUST);  // no ray slips between two triangles
  rtcCommitScene(scene_);
}

Tracer::~Tracer() {
  rtcReleaseScene(scene_);
  rtcReleaseDevice(device_);
}

std::optional<Tracer::Hit> Tracer::trace(const Ray& ray, float reach) const {
  RTCIntersectContext context = new_context();
  RTCRayHit query{.ray = embree_ray(ray, reach), .hit = {.geomID = RTC_INVALID_GEOMETRY_ID}};
  rtcIntersect1(scene_, &context, &query);
  if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID) return {};
  const Blocker& blocker = blockers_[query.hit.primID];
  // Embree has shortened `tfar` to the hit. Its u and v weigh the second and third corners: 0.2
  // and 0.3 give (0.5, 0.2, 0.3).
  return Hit{.distance = query.ray.tfar,
             .piece = blocker.piece,
             .face = blocker.face,
             .weights = {1 - query.hit.u - query.hit.v, query.hit.u, query.hit.v},
             .from_inside = dot(blocker.front, ray.direction) > 0};
}

bool Tracer::blocked(const Ray& ray, float reach) const {
  RTCIntersectContext context = new_context();
  RTCRay query = embree_ray(ray, reach);
  rtcOccluded1(scene_, &context, &query);
  // Embree sets `tfar` to minus infinity when something is in the way.
  return query.tfar < 0;
}

bool Tracer::buried(Vec3 point, Vec3 normal) const {
  constexpr int rays = 7;
  constexpr float reach = 0.5F;
  const Hemisphere hemisphere{normal == Vec3{0} ? axis::up : normal};
  int backs = 0;
  for (int i = 0; i < rays; ++i) {
    const Vec2 draw = even_draw(i, rays);
    const auto hit = trace({point, normal == Vec3{0} ? on_sphere(draw) : hemisphere.direction(draw)}, reach);
    // A single back is let pass, and the second among the seven rays ends the search. Fronts and
    // two-sided faces do not count.
    if (hit && hit->from_inside && ++backs == 2) return true;
  }
  return false;
}

}  // namespace encerrado::art
