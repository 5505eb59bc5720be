#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"

namespace encerrado {

namespace detail {
class NavSurface;
}

/// Who walks, and on what.
struct NavSettings {
  LayerMask floors;     ///< colliders that can be walked on, where they are flat enough
  LayerMask obstacles;  ///< colliders that are only in the way
  Bounds region;        ///< the part of the world that is covered; left empty, all the floors
  float radius = 0.3F;
  float height = 2;
  float step = 0.3F;
  float slope = 50;  ///< degrees
};

struct NavPath {
  std::vector<Vec3> corners;  ///< from the start to the end, both included; none when either is off the mesh
  bool complete = false;      ///< otherwise it ends as near to the goal as one can get

  float length() const;
};

/// Where a walker of one size can go. It is built at first use from the solid colliders that are switched on then
/// (dynamic bodies and character controllers aside), and follows `NavObstacle`s from there on.
class NavMesh : public Component {
public:
  explicit NavMesh(NavSettings settings);
  ~NavMesh() override;

  const NavSettings& settings() const { return settings_; }

  /// The nearest point of the mesh, if there is one within `reach`.
  std::optional<Vec3> sample(Vec3 point, float reach);
  /// Between the points of the mesh that are nearest to the two, within `reach`.
  NavPath path(Vec3 from, Vec3 to, float reach = 2);
  /// Reads the colliders again at the next use. Only the parts that have changed are built anew.
  void refresh() { stale_ = true; }

  detail::NavSurface& surface();

private:
  NavSettings settings_;
  std::unique_ptr<detail::NavSurface> surface_;
  bool stale_ = true;
};

/// A box that is cut out of every mesh while this is enabled, at the place where it was when it was enabled.
class NavObstacle : public Component {
public:
  explicit NavObstacle(Vec3 size, Vec3 centre = Vec3{0}) : box_{Bounds::around(centre, size)} {}

  /// In the world.
  const Bounds& cut() const { return cut_; }

  void on_enable() override;
  void on_disable() override;

private:
  Bounds box_;
  Bounds cut_;
};

}  // namespace encerrado
