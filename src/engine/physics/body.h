#pragma once

#include "engine/core/object.h"

namespace encerrado {

namespace detail {
class Dynamics;
}

enum class Motion { dynamic, kinematic };

/// Makes one rigid thing of the colliders on and below its object. A dynamic body falls, bounces and comes to rest;
/// a kinematic one goes where its object is put. Writing the object's transform teleports either.
class Body : public Component {
public:
  explicit Body(Motion motion = Motion::dynamic, float mass = 1)
      : mass_{mass}, kinematic_{motion == Motion::kinematic} {}

  /// The share of its speed, and of its spin, that it loses in a second.
  float linear_damping = 0;
  float angular_damping = 0.05F;
  float friction = 0.7F;
  /// The share of its speed that it keeps when it rebounds.
  float bounce = 0.15F;

  float mass() const { return mass_; }
  bool kinematic() const { return kinematic_; }
  /// Making it kinematic also stops it.
  void set_kinematic(bool kinematic);
  bool uses_gravity() const { return gravity_; }
  void set_gravity(bool gravity);
  /// Dynamic, with gravity.
  void let_fall();
  /// Kinematic, without gravity.
  void hold_still();

  // A kinematic body has no velocity and takes no push.
  Vec3 velocity() const { return velocity_; }
  void set_velocity(Vec3 velocity);
  /// Radians a second, about the world's axes.
  Vec3 angular_velocity() const { return angular_velocity_; }
  void set_angular_velocity(Vec3 velocity);
  void add_velocity(Vec3 change) { set_velocity(velocity_ + change); }
  void add_impulse(Vec3 impulse) { add_velocity(impulse / mass_); }

  /// At rest, and costing nothing until something disturbs it.
  bool asleep() const { return asleep_; }

  void on_enable() override;
  void on_disable() override;
  void on_object_changed(ObjectChange change) override;

private:
  friend class detail::Dynamics;

  void regroup_colliders();

  float mass_;
  Vec3 velocity_{0};
  Vec3 angular_velocity_{0};
  bool kinematic_;
  bool gravity_ = true;
  bool asleep_ = false;
  bool displaced_ = false;  ///< its object was moved by something other than the simulation
};

}  // namespace encerrado
