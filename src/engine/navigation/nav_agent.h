#pragma once

#include "engine/navigation/nav_mesh.h"

namespace encerrado {

namespace detail {
class Corridor;
}

/// Walks its object, whose origin is at its feet, over a navigation mesh, and turns it the way it goes. It takes up
/// from wherever the object is put. Disabling it drops its path. While it is enabled, the colliders on its object meet
/// triggers as a body's would.
class NavAgent : public Component {
public:
  explicit NavAgent(Ref<NavMesh> mesh);
  ~NavAgent() override;

  float speed = 3.5F;
  float acceleration = 12;
  /// Degrees a second.
  float angular_speed = 360;
  /// It has arrived when this much of the path is left.
  float stopping_distance = 0;
  /// While set it brakes and stands, and keeps its path.
  bool stopped = false;

  NavMesh& mesh() const { return *mesh_; }
  /// Live, with the mesh under its feet.
  bool on_mesh();

  /// Finds the path at once: to the point, or as near to it as one can get. False, and no change, if the agent or
  /// the point is nowhere near the mesh.
  bool set_destination(Vec3 point);
  void clear_path();
  /// Along the path; 0 without one.
  float remaining_distance() const { return remaining_; }
  Vec3 velocity() const { return velocity_; }
  /// Puts it at the point, or on the mesh close by, standing and without a path.
  void warp(Vec3 point);

  void on_enable() override;
  void on_disable() override;

private:
  friend class Navigation;

  void walk(float seconds);
  bool find_footing();
  Vec3 wanted_velocity() const;
  void place(float seconds);
  Vec3 on_floor(Vec3 point) const;
  void look_ahead();

  Ref<NavMesh> mesh_;
  std::unique_ptr<detail::Corridor> corridor_;
  std::optional<Vec3> destination_;
  std::optional<Vec3> left_at_;
  Vec3 next_corner_{0};
  Vec3 velocity_{0};
  float remaining_ = 0;
};

}  // namespace encerrado
