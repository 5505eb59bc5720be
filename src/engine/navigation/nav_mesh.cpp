/*
 * Points and paths are looked up on a `NavSurface` that is brought up to date only when it is
 * asked for. A refresh, or an obstacle being switched on or off, just marks meshes as stale, so
 * many changes between two uses cost one update.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/search.h"
#include "engine/navigation/nav_surface.h"

namespace encerrado {
namespace {

// Inactive meshes are marked too, or they would come back with the old obstacles cut out.
void refresh_all_meshes() {
  for (const Ref<NavMesh>& mesh : find_all<NavMesh>(Inactive::include)) mesh->refresh();
}

}  // namespace

float NavPath::length() const {
  float total = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) total += distance(corners[i - 1], corners[i]);
  return total;
}

// The surface keeps a reference to its settings, so it is given the member and not the parameter,
// which is gone after this.
NavMesh::NavMesh(NavSettings settings)
    : settings_{settings}, surface_{std::make_unique<detail::NavSurface>(settings_)} {}

NavMesh::~NavMesh() = default;

detail::NavSurface& NavMesh::surface() {
  if (std::exchange(stale_, false)) surface_->update();
  return *surface_;
}

std::optional<Vec3> NavMesh::sample(Vec3 point, float reach) {
  const auto spot = surface().nearest(point, reach);
  return spot ? std::optional{spot->point} : std::nullopt;
}

NavPath NavMesh::path(Vec3 from, Vec3 to, float reach) {
  const auto start = surface().nearest(from, reach);
  const auto goal = surface().nearest(to, reach);
  if (!start || !goal) return {};
  const detail::NavRoute route = surface().route(*start, *goal);
  return {surface().corners(start->point, route), route.complete};
}

void NavObstacle::on_enable() {
  cut_ = box_.transformed(object().matrix());
  refresh_all_meshes();
}

void NavObstacle::on_disable() {
  refresh_all_meshes();
}

}  // namespace encerrado
