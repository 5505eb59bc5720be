#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

// The psychopath's measures, which his mesh, his painting and his clips share.
namespace encerrado::art::psychopath {

/// Parents come first, and each right limb follows its left.
// clang-format off
enum Bone : std::uint8_t {
  hips, spine, chest, neck, head,
  left_arm, right_arm, left_forearm, right_forearm, left_hand, right_hand,
  left_thigh, right_thigh, left_shin, right_shin, left_foot, right_foot,
  bone_count
};
// clang-format on

struct Joint {
  std::string_view name;
  Bone parent;
  /// At rest he stands straight on the origin, facing forward with hanging arms, and no bone is turned.
  Vec3 position;
};

inline constexpr std::array<Joint, bone_count> skeleton{{
    {"Hips", hips, {0, 1.12F, 0}},
    {"Spine", hips, {0, 1.26F, 0}},
    {"Chest", spine, {0, 1.48F, 0}},
    {"Neck", chest, {0, 1.75F, 0}},
    {"Head", neck, {0, 1.9F, 0.02F}},
    {"LeftArm", chest, {-0.215F, 1.69F, 0}},
    {"RightArm", chest, {0.215F, 1.69F, 0}},
    {"LeftForearm", left_arm, {-0.225F, 1.31F, 0}},
    {"RightForearm", right_arm, {0.225F, 1.31F, 0}},
    {"LeftHand", left_forearm, {-0.225F, 0.94F, 0}},
    {"RightHand", right_forearm, {0.225F, 0.94F, 0}},
    {"LeftThigh", hips, {-0.095F, 1.08F, 0}},
    {"RightThigh", hips, {0.095F, 1.08F, 0}},
    {"LeftShin", left_thigh, {-0.095F, 0.58F, 0}},
    {"RightShin", right_thigh, {0.095F, 0.58F, 0}},
    {"LeftFoot", left_shin, {-0.095F, 0.09F, 0}},
    {"RightFoot", right_shin, {0.095F, 0.09F, 0}},
}};

/// The left bone of a pair for a negative side, the right for a positive one.
constexpr Bone on_side(Bone left, float side) {
  return side < 0 ? left : static_cast<Bone>(left + 1);
}

/// A rectangle of his one texture, in pixels from the top left.
struct Patch {
  glm::ivec2 corner;
  glm::ivec2 size;

  /// Texture coordinates of a point of it, given in 0..1 from its bottom left.
  Vec2 uv(Vec2 share) const;
};

inline constexpr int atlas_side = 512;

/// What goes round him has its front in the middle of its patch.
namespace patch {
inline constexpr Patch face{{0, 0}, {512, 256}};
inline constexpr Patch shirt{{0, 256}, {192, 160}};
inline constexpr Patch apron{{192, 256}, {128, 160}};
inline constexpr Patch arm{{320, 256}, {96, 256}};
inline constexpr Patch leg{{416, 256}, {96, 256}};
inline constexpr Patch throat{{0, 416}, {96, 96}};
inline constexpr Patch hand{{96, 416}, {64, 96}};
inline constexpr Patch blade{{160, 416}, {96, 96}};
inline constexpr Patch grime{{256, 416}, {64, 96}};  ///< pale, to be tinted
}  // namespace patch

inline Vec2 Patch::uv(Vec2 share) const {
  constexpr float margin = 1.5F;
  const Vec2 pixel = Vec2{corner} + margin + Vec2{share.x, 1 - share.y} * (Vec2{size} - 2 * margin);
  return {pixel.x / atlas_side, 1 - pixel.y / atlas_side};
}

/// A place on the head is x metres round from the middle of the face, and y metres above the chin.
namespace face {

inline constexpr float half_girth = 0.267F;
inline constexpr float height = 0.29F;
inline constexpr Vec2 eye{0.039F, 0.168F};
inline constexpr float mouth_half_width = 0.088F;

/// The height of the line between the lips, which is cut up into the cheeks.
inline float grin(float x) {
  const float out = std::min(std::abs(x) / mouth_half_width, 1.0F);
  return 0.068F + 0.036F * std::pow(out, 2.4F) * (x > 0 ? 1 : 0.8F);
}

/// How far each lip is drawn back from that line.
inline float gape(float x) {
  const float out = std::min(std::abs(x) / mouth_half_width, 1.0F);
  return 0.0005F + 0.0165F * std::pow(1 - out * out, 0.9F);
}

inline float bump(Vec2 place, Vec2 centre, Vec2 spread) {
  const Vec2 off = (Vec2{std::abs(place.x), place.y} - centre) / spread;
  return std::exp(-dot(off, off));
}

/// How far the features stand out from a smooth skull.
inline float relief(Vec2 place) {
  const Vec2 scowl{place.x, place.y - 0.3F * std::min(std::abs(place.x), 0.06F)};
  const float sockets = -0.024F * bump(place, eye, {0.023F, 0.019F});
  const float brows = 0.013F * bump(scowl, {0.03F, 0.184F}, {0.042F, 0.011F});
  const float cheekbones = 0.014F * bump(place, {0.068F, 0.135F}, {0.026F, 0.013F});
  const float hollows = -0.013F * bump(place, {0.092F, 0.075F}, {0.03F, 0.032F});
  const float temples = -0.008F * bump(place, {0.1F, 0.195F}, {0.024F, 0.028F});
  const float nose =
      0.019F * bump(place, {0, 0.139F}, {0.01F, 0.02F}) - 0.008F * bump(place, {0, 0.113F}, {0.013F, 0.008F});
  const float chin = 0.007F * bump(place, {0, 0.018F}, {0.035F, 0.014F});
  return sockets + brows + cheekbones + hollows + temples + nose + chin;
}

}  // namespace face
}  // namespace encerrado::art::psychopath
