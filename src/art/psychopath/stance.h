#pragma once

#include "art/psychopath/anatomy.h"
#include "engine/animation/animation_clip.h"

namespace encerrado::art::psychopath {

/// The name of the object that carries his skinned mesh.
inline constexpr std::string_view body_name = "Body";

/// How he stands at one moment. The legs are not posed: they reach from the hips to wherever the feet are put.
///
/// A positive x bends the back and the head forward and swings an arm back; y turns to his right; z swings an arm to
/// his right and leans the back and the head to his left.
struct Stance {
  struct Foot {
    Vec3 ankle{0};
    Vec3 angles{0};
  };

  Vec3 hips_offset{0};
  std::array<Vec3, left_thigh> angles{};  ///< by bone
  std::array<Foot, 2> feet{{{skeleton[left_foot].position}, {skeleton[right_foot].position}}};
  float jaw = 0;  ///< 1 is wide open

  // Each returns a changed copy, so that one stance is told as its differences from another.
  [[nodiscard]] Stance with(Bone bone, Vec3 bone_angles) const;
  [[nodiscard]] Stance turned(Bone bone, Vec3 more) const;
  [[nodiscard]] Stance shifted(Vec3 offset) const;
  [[nodiscard]] Stance stepped(float side, Vec3 offset, Vec3 foot_angles = Vec3{0}) const;
  [[nodiscard]] Stance mouth(float open) const;
};

using Movement = std::function<Stance(float seconds)>;

/// Passes through stances in order of time.
Movement through(std::vector<Keyframe<Stance>> keys);
/// A clip of the whole figure.
AnimationClip record(std::string name, float seconds, const Movement& movement);

}  // namespace encerrado::art::psychopath
