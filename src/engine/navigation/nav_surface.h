#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <map>

#include "engine/navigation/nav_tile.h"

namespace encerrado::detail {

/// A point of the mesh.
struct NavSpot {
  dtPolyRef polygon = 0;
  Vec3 point{0};
};

/// The polygons that lead to a goal, or as near to it as one can get.
struct NavRoute {
  std::vector<dtPolyRef> polygons;
  Vec3 end{0};
  bool complete = false;
};

inline constexpr int longest_route = 512;

/// Detour's side of a `NavMesh`.
class NavSurface {
public:
  explicit NavSurface(const NavSettings& settings);

  /// Builds, on all cores, the tiles whose colliders or obstacles are not what they were.
  void update();
  /// Grows whenever a tile is replaced, which voids its polygons' names.
  int version() const { return version_; }

  std::optional<NavSpot> nearest(Vec3 point, float reach) const;
  NavRoute route(const NavSpot& from, const NavSpot& to) const;
  std::vector<Vec3> corners(Vec3 from, const NavRoute& route) const;

  dtNavMeshQuery& query() { return query_; }
  const dtQueryFilter& filter() const { return filter_; }

private:
  using Square = std::pair<int, int>;

  std::map<Square, NavTile> lay_out(const std::vector<NavSource>& sources) const;
  void replace(const Square& square, NavTileData data);

  const NavSettings& settings_;
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  std::map<Square, std::vector<float>> built_from_;  ///< the boxes of what each tile was built from
  int version_ = 0;
};

}  // namespace encerrado::detail
