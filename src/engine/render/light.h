#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace encerrado {

/// Below a `BakedLighting` a light is baked, with shadows and a bounce, and costs nothing while the game runs.
/// Anywhere else, or if it is `dynamic`, it is worked out every frame and casts no shadow; a camera shows the four
/// that matter most.
class Light : public Component {
public:
  enum class Kind { point, spot, directional };

  Light() = default;
  Light(Color color, float intensity, float range) : color{color}, intensity{intensity}, range{range} {}

  /// Spot and directional lights shine along the object's forward.
  Kind kind = Kind::point;
  Color color;
  /// At 1, a surface that faces it from a metre and a half away shows its own colour.
  float intensity = 1;
  /// Where it has faded to nothing.
  float range = 8;
  /// The whole angle of a spot's cone.
  float spot_angle = 60;
  /// The radius of the source, which softens its shadows; in degrees for a directional light.
  float softness = 0.12F;
  /// For one that moves, flickers or is switched.
  bool dynamic = false;
  /// In its own frame, a plane that it shines through, facing the side that it lights: a spot outside that shines in
  /// at a window does not light the wall round it. Only the bake heeds it.
  std::optional<Pose> through;

  /// Whether its light is in a bake, and so is not to be worked out again.
  bool baked() const;

  /// Its share in a direction is (the cosine with its forward - `outer_cosine`) * `sharpness`, cut to 0..1.
  struct Cone {
    float outer_cosine;
    float sharpness;
  };
  Cone cone() const;
};

}  // namespace encerrado
