#pragma once

#include <vector>

#include "engine/core/object.h"

// Corrections on top of the animated pose. Each is switched by enabling and disabling it.
namespace encerrado {

/// Changes to bones that can be taken back, so that they do not add up while no animation rewrites the bones.
class PoseEdits {
public:
  void shift(Object& bone, Vec3 world_offset);
  void turn(Object& bone, Quat world_turn);
  /// Leaves alone what something else has written since.
  void undo();

private:
  struct Edit {
    Ref<Object> bone;
    Pose before;
    Pose after;
  };

  std::vector<Edit> edits_;
};

/// Turns a head, and a little of the body under it, towards a target. It eases in, and eases out again for as long as
/// the figure's animator is live.
class HeadLookAt : public Component {
public:
  Ref<Object> target;
  /// From the spine up to the head, whose forward is where the face points. Each takes more of the turn than the last.
  Refs<Object> bones;
  float max_angle = 80;
  float ease_seconds = 0.35F;

  void on_enable() override;

private:
  friend class AnimationSystem;

  void update(PoseEdits& edits);

  float weight_ = 0;
};

/// Bends legs and lowers the pelvis so that each foot is `lift` above its animated place.
class FullBodyIk : public Component {
public:
  /// Knees bend towards the forward of this component's object.
  struct Leg {
    Ref<Object> thigh;
    Ref<Object> shin;
    Ref<Object> foot;
    float lift = 0;
  };

  Ref<Object> pelvis;
  std::vector<Leg> legs;

  void on_enable() override;

private:
  friend class AnimationSystem;

  void update(PoseEdits& edits);
};

/// Sets the lifts of a `FullBodyIk` so that the feet stand on stairs and slopes. The figure is animated as if the
/// ground were level with the origin of `body`'s object.
class FootGrounding : public Component {
public:
  Ref<FullBodyIk> body;  ///< if empty, the one on this object
  LayerMask ground;
  float max_step = 0.45F;

  void on_create() override;
  void on_disable() override;

private:
  friend class AnimationSystem;

  void update();
};

}  // namespace encerrado
