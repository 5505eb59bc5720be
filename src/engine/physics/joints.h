#pragma once

#include "engine/physics/body.h"

namespace encerrado {

/// Pulls a dynamic body towards this component's object.
class SpringJoint : public Component {
public:
  /// Newtons for each metre of stretch, and for each metre a second.
  float spring = 10;
  float damper = 0.2F;
  /// Empty lets go.
  Ref<Body> connected;
  /// The point that is pulled, in the connected object's space.
  Vec3 connected_anchor{0};

  /// Takes hold of the body by the point of it at which this object now is.
  void connect_here(Body& body) {
    connected = body;
    connected_anchor = body.object().to_local(position());
  }
};

/// Hangs its object's body from another at the object's origin, like a limb. It holds while both are dynamic, and the
/// two do not collide.
class RagdollJoint : public Component {
public:
  /// The limits are degrees about the limb's own axes, from the pose that it has when this is created. Keep y, the
  /// twist, within 80 degrees.
  RagdollJoint(Ref<Body> parent, Vec3 lowest, Vec3 highest) : parent{parent}, lowest{lowest}, highest{highest} {}

  const Ref<Body> parent;
  const Vec3 lowest;
  const Vec3 highest;

  /// Where the limb rests, as seen from the parent.
  const Pose& rest() const { return rest_; }

  void on_create() override;

private:
  Pose rest_;
};

}  // namespace encerrado
