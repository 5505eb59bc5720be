/*
 * Builds one figure in three poses out of tapered tubes and balls. Each public function hands
 * `figure` a table of joint positions, and `figure` shapes the body from them, calling `head`,
 * `limb` and `hem` for the parts that need several pieces. Nothing enforces lengths between
 * joints, so a new pose has to keep the proportions itself. Limb directions are normalised
 * differences of joints, so an elbow and its hand, or a knee and its foot, must not coincide.
 */
#include "art/woman/woman.h"

#include <array>

namespace encerrado::art::woman {
namespace {

constexpr Finish skin = finish::porcelain.tinted(0xD0B4A2);
constexpr Finish dress = finish::cloth.tinted(0xB4AC96);
constexpr Finish hair = finish::cloth.tinted(0x2A1E16);
constexpr Finish dirt = finish::cloth.tinted(0x5A4A3A);

/// Where her joints are in one pose. Pairs are left then right; her left is at -x when she faces +z.
struct Pose {
  Vec3 hips, chest, head;
  /// Which way her face looks.
  Vec3 facing;
  // There are no hip joints here: `figure` puts them 0.08 to either side of `hips` along x, so a
  // pose cannot turn the pelvis.
  std::array<Vec3, 2> shoulder, elbow, hand, knee, foot;
};

// Both halves meet at the mean of the two radii, and a ball of that size fills the bend: an arm
// going from 0.034 to 0.024 has 0.029 at the elbow.
void limb(const Modeller& m, Vec3 from, Vec3 joint, Vec3 to, float radius, float end_radius) {
  m.tube({from, joint}, radius, 6, (radius + end_radius) / 2);
  m.ball(joint, (radius + end_radius) / 2, 5);
  m.tube({joint, to}, (radius + end_radius) / 2, 6, end_radius);
}

// `facing` may have any length but must not point straight up or down, as the sideways direction
// comes from its cross product with the up axis.
void head(const Modeller& m, Vec3 centre, Vec3 facing) {
  const Vec3 forward = normalize(facing);
  m.with(skin).ball(centre, {0.078F, 0.1F, 0.088F}, 8);
  m.with(skin).ball(centre + forward * 0.07F - axis::up * 0.045F, {0.045F, 0.035F, 0.035F}, 5);
  // Matted hair over the crown and down her back, some of it across her face.
  const Modeller locks = m.with(hair);
  locks.ball(centre - forward * 0.02F + axis::up * 0.025F, {0.09F, 0.1F, 0.1F}, 8);
  const Vec3 side = normalize(cross(axis::up, forward));
  for (int strand = 0; strand < 7; ++strand) {
    // Seven strands spread from -0.07 to about 0.07: the last is at -0.07 + 6 * 0.0233 = 0.0698.
    const float across = -0.07F + 0.0233F * static_cast<float>(strand);
    const Vec3 root = centre + side * across - forward * 0.05F + axis::up * 0.05F;
    locks.tube(spline({root, root - forward * 0.06F - axis::up * 0.14F, root - forward * 0.05F - axis::up * 0.34F}, 2),
               0.022F, 4, 0.006F);
  }
  for (const float across : {-0.035F, 0.03F}) {
    const Vec3 root = centre + side * across + forward * 0.06F + axis::up * 0.07F;
    locks.tube({root, root + forward * 0.04F - axis::up * 0.1F, root + forward * 0.03F - axis::up * 0.2F}, 0.012F, 4,
               0.004F);
  }
}

/// A torn hem: ragged points below the skirt's edge, about `centre`.
void hem(const Modeller& m, Vec3 centre, float radius, Vec3 down) {
  Random draw = m.random();
  for (int tear = 0; tear < 9; ++tear) {
    // Nine points, 40 degrees apart, on a ring that stays level however the thigh lies; only the
    // drop follows `down`.
    const float angle = 2 * pi * static_cast<float>(tear) / 9;
    const Vec3 round{std::cos(angle) * radius, 0, std::sin(angle) * radius};
    const float drop = draw.range(0.03F, 0.09F);
    m.tube({centre + round, centre + round * 0.95F + down * drop}, 0.025F, 3, 0.002F);
  }
}

void figure(const Modeller& m, const Pose& pose) {
  const Modeller flesh = m.with(skin);
  const Modeller cloth = m.with(dress);
  const Vec3 waist = lerp(pose.hips, pose.chest, 0.35F);
  cloth.tube(spline({pose.hips, waist, pose.chest}, 2), 0.12F, 8, 0.115F);
  cloth.ball(pose.hips, {0.145F, 0.1F, 0.12F}, 8);
  const Vec3 neck = lerp(pose.chest, pose.head, 0.55F);
  flesh.tube({pose.chest, neck, pose.head}, 0.04F, 6, 0.035F);
  head(m, pose.head, pose.facing);

  for (int side = 0; side < 2; ++side) {
    cloth.tube({pose.chest, pose.shoulder[side]}, 0.055F, 6, 0.045F);
    flesh.ball(pose.shoulder[side], 0.04F, 5);
    limb(flesh, pose.shoulder[side], pose.elbow[side], pose.hand[side], 0.034F, 0.024F);
    flesh.ball(pose.hand[side] + normalize(pose.hand[side] - pose.elbow[side]) * 0.03F, {0.03F, 0.04F, 0.03F}, 5);
    const Vec3 hip = pose.hips + Vec3{side == 0 ? -0.08F : 0.08F, 0, 0};
    limb(flesh, hip, pose.knee[side], pose.foot[side], 0.06F, 0.03F);
    // The skirt over her thighs, and bruises and dirt on her shins.
    cloth.tube({hip, lerp(hip, pose.knee[side], 0.75F)}, 0.085F, 7, 0.09F);
    // The hem's ring of 0.07 is narrower than the skirt's end of 0.09, so the tears start inside
    // the cloth. They hang along the shin, not the thigh.
    hem(cloth, lerp(hip, pose.knee[side], 0.75F), 0.07F, normalize(pose.foot[side] - pose.knee[side]));
    m.with(dirt).ball(lerp(pose.knee[side], pose.foot[side], 0.4F), 0.034F, 4);
    // The foot points where the face does, flattened to the ground plane, so `facing` needs some x
    // or z. When she is carried, {0, -1, -0.2} flattens to -z.
    const Vec3 toe = pose.foot[side] + Vec3{0, 0.02F, 0} + normalize(pose.facing * Vec3{1, 0, 1}) * 0.08F;
    flesh.tube({pose.foot[side], toe}, 0.035F, 5, 0.025F);
  }
}

}  // namespace

void huddled(Modeller m) {
  figure(m, {.hips = {0, 0.13F, -0.05F},
             .chest = {0, 0.5F, 0.05F},
             .head = {0, 0.6F, 0.2F},
             .facing = {0, -0.8F, 1},
             .shoulder = {{{-0.15F, 0.52F, 0.08F}, {0.15F, 0.52F, 0.08F}}},
             .elbow = {{{-0.2F, 0.4F, 0.33F}, {0.2F, 0.42F, 0.32F}}},
             .hand = {{{0.07F, 0.5F, 0.36F}, {-0.06F, 0.47F, 0.38F}}},
             .knee = {{{-0.1F, 0.44F, 0.3F}, {0.1F, 0.45F, 0.29F}}},
             .foot = {{{-0.11F, 0.05F, 0.4F}, {0.12F, 0.05F, 0.42F}}}});
  m.solid({-0.25F, 0, -0.2F}, {0.25F, 0.75F, 0.5F});
}

// Her feet are at y = -0.38 because the origin is the cushion and her legs hang below it.
void seated(Modeller m) {
  // Slumped against the door, her head fallen to one side.
  figure(m, {.hips = {0, 0.08F, 0},
             .chest = {-0.03F, 0.46F, -0.04F},
             .head = {-0.1F, 0.64F, 0},
             .facing = {-0.3F, -0.4F, 1},
             .shoulder = {{{-0.18F, 0.44F, -0.04F}, {0.12F, 0.45F, -0.04F}}},
             .elbow = {{{-0.18F, 0.27F, 0.05F}, {0.18F, 0.27F, 0.05F}}},
             .hand = {{{-0.06F, 0.16F, 0.25F}, {0.06F, 0.16F, 0.27F}}},
             .knee = {{{-0.09F, 0.12F, 0.42F}, {0.09F, 0.12F, 0.43F}}},
             .foot = {{{-0.1F, -0.38F, 0.5F}, {0.1F, -0.38F, 0.52F}}}});
}

void carried(Modeller eye) {
  // Her hips lie on the right shoulder and her body hangs down the back, out of sight; her legs hang in front.
  const Modeller m = eye.at({0, 0.1F, 0});
  // The lift of 0.1 brings her hips level with the eye. The carrier's arm is built in the same
  // lifted space, so it stays under her knees if the lift changes.
  figure(m, {.hips = {0.36F, -0.1F, -0.02F},
             .chest = {0.32F, -0.45F, -0.35F},
             .head = {0.28F, -0.75F, -0.45F},
             .facing = {0, -1, -0.2F},
             .shoulder = {{{0.18F, -0.48F, -0.33F}, {0.44F, -0.46F, -0.33F}}},
             .elbow = {{{0.16F, -0.74F, -0.3F}, {0.46F, -0.72F, -0.3F}}},
             .hand = {{{0.17F, -0.95F, -0.26F}, {0.45F, -0.93F, -0.26F}}},
             .knee = {{{0.2F, -0.2F, 0.5F}, {0.33F, -0.22F, 0.48F}}},
             .foot = {{{0.14F, -0.6F, 0.56F}, {0.28F, -0.62F, 0.52F}}}});
  // The carrier's right arm round the backs of her knees.
  const Modeller sleeve = m.with(finish::cloth.tinted(0x3C4048));
  sleeve.tube({{0.52F, -0.5F, 0.12F}, {0.4F, -0.34F, 0.4F}, {0.16F, -0.31F, 0.52F}}, 0.042F, 6, 0.036F);
  m.with(finish::porcelain.tinted(0xC89C84)).ball({0.12F, -0.3F, 0.53F}, {0.035F, 0.028F, 0.045F}, 5);
}

}  // namespace encerrado::art::woman
