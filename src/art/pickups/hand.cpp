/*
 * Builds two poses of one hand out of tubes and boxes, with the same skin and sleeve: one closed
 * round an upright axis, one open. The closed pose is computed from the grip's radius, so the
 * fingers and thumb follow whatever is held, while the open pose is fixed.
 */
#include "art/pickups/hand.h"

namespace encerrado::art {
namespace {

constexpr Finish skin = finish::porcelain.tinted(0xB48468);
constexpr Finish sleeve = finish::cloth.tinted(0x3A3632);

/// About the upright axis, from the palm at +x round the far side.
Path curled(float radius, float height, float from, float to) {
  Path path;
  for (int step = 0; step <= 4; ++step) {
    // Five evenly spaced angles: 10 to 235 gives 10, 66.25, 122.5, 178.75 and 235, passing +z at
    // 90.
    const float angle = glm::radians(glm::mix(from, to, static_cast<float>(step) / 4));
    path.emplace_back(radius * std::cos(angle), height, radius * std::sin(angle));
  }
  return path;
}

}  // namespace

void gripping_hand(Modeller m, float grip_radius) {
  const Modeller hand = m.with(skin);
  const float finger = 0.0085F;
  // Less than a full finger radius, so the fingers sink 0.0017 into the grip instead of floating
  // off it.
  const float around = grip_radius + finger * 0.8F;
  const float palm_x = around + 0.012F;

  hand.box({palm_x, -0.005F, 0.01F}, {0.026F, 0.085F, 0.075F}, 0.008F);
  // Index finger on top; each lower one is shorter.
  const std::array heights{0.03F, 0.01F, -0.01F, -0.029F};
  for (std::size_t i = 0; i < heights.size(); ++i) {
    // The curl ends at 235, 221, 207 and 193 degrees, from the top finger down.
    const float reach = 235 - static_cast<float>(i) * 14;
    hand.tube(curled(around, heights[i], 10, reach), finger * (i == 3 ? 0.85F : 1), 5);
  }
  hand.tube(
      {{palm_x, 0.0F, -0.02F}, {around * 0.8F, 0.03F, -around * 0.85F}, {-around * 0.2F, 0.042F, -around - 0.002F}},
      0.0095F, 5);

  // The wrist, then the forearm down and back out of the picture.
  const Vec3 wrist{palm_x + 0.01F, -0.05F, -0.005F};
  const Vec3 cuff = wrist + Vec3{0.07F, -0.12F, -0.11F};
  hand.tube({{palm_x, -0.03F, 0.005F}, wrist, cuff}, 0.024F, 7, 0.028F);
  // Starts back towards the wrist from the cuff and is wider than the forearm, so the arm's end
  // stays hidden inside.
  m.with(sleeve).tube({cuff - Vec3{0.012F, -0.02F, -0.018F}, cuff + Vec3{0.15F, -0.25F, -0.23F}}, 0.042F, 8, 0.05F);
}

void open_hand(Modeller m) {
  const Modeller hand = m.with(skin);
  hand.at(Vec3{0}, {0, 0, -20}).box({0, 0, 0}, {0.085F, 0.024F, 0.09F}, 0.009F);
  // Spread and a little bent, as if about to close.
  for (int i = 0; i < 4; ++i) {
    const float x = -0.03F + static_cast<float>(i) * 0.02F;
    // Finger 1 is longest, at 0.0826, since it lies nearest to 1.2; finger 3 gets 0.0634.
    const float reach = 0.085F - std::abs(static_cast<float>(i) - 1.2F) * 0.012F;
    const float spread = (static_cast<float>(i) - 1.5F) * 0.012F;
    hand.tube({{x, 0.004F * static_cast<float>(i), 0.04F},
               {x + spread, 0.004F * static_cast<float>(i), 0.04F + reach * 0.6F},
               {x + spread * 1.5F, -0.018F, 0.04F + reach}},
              0.0085F, 5, 0.0075F);
  }
  hand.tube({{0.04F, -0.006F, 0.0F}, {0.075F, -0.012F, 0.04F}, {0.08F, -0.028F, 0.075F}}, 0.0095F, 5);
  const Vec3 wrist{0.005F, -0.01F, -0.055F};
  const Vec3 cuff = wrist + Vec3{0.06F, -0.08F, -0.14F};
  hand.tube({{0, 0, -0.03F}, wrist, cuff}, 0.024F, 7, 0.028F);
  m.with(sleeve).tube({cuff, cuff + Vec3{0.12F, -0.2F, -0.26F}}, 0.042F, 8, 0.05F);
}

}  // namespace encerrado::art
