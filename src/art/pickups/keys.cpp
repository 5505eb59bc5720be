/*
 * Builds a key from one KeyLook: the bow is drawn about the origin, the shaft or blade runs from
 * it along +z, and the teeth are then set along that. Bow and shaft share one frame, raised by
 * `thick` from y = 0. A tag is placed on the other side of the origin, in a frame of its own.
 */
#include "art/pickups/items.h"

namespace encerrado::art {
namespace {

constexpr float thick = 0.004F;

void bow(const Modeller& metal, const KeyLook& look) {
  switch (look.bow) {
    case KeyLook::Bow::ring: metal.ring(0.012F, 0.0035F, 10, 4); break;
    case KeyLook::Bow::oval: metal.scaled({1.35F, 1, 0.9F}).ring(0.012F, 0.003F, 10, 4); break;
    case KeyLook::Bow::trefoil:
      for (const Modeller& lobe : metal.around(3)) lobe.at({0, 0, -0.008F}).ring(0.0065F, 0.0025F, 8, 4);
      metal.ball({0, 0, 0}, {0.004F, thick / 2, 0.004F}, 6);
      break;
    case KeyLook::Bow::square:
      for (const Modeller& side : metal.around(4)) side.box({0, 0, 0.011F}, {0.026F, thick, 0.005F});
      break;
    case KeyLook::Bow::fob:
      // Replaces the key's metal with its own finishes, so look.metal colours only the blade.
      metal.with(finish::rubber).box({0, 0, -0.012F}, {0.03F, 0.012F, 0.04F}, 0.005F);
      metal.with(finish::paint.tinted(0xB02020)).at({0, 0.006F, -0.004F}).cylinder(0.004F, 0.001F, 6);
      metal.with(finish::steel.shaded(0.8F)).at({0, 0, -0.034F}).ring(0.009F, 0.002F, 8, 4);
      break;
  }
}

}  // namespace

void key(Modeller m, const KeyLook& look) {
  const Modeller metal = m.with(look.metal).at({0, thick, 0});
  bow(metal, look);
  // Where the bow ends: the fob's front face at 0.008, or the plain ring's radius.
  const float start = look.bow == KeyLook::Bow::fob ? 0.008F : 0.012F;
  if (look.bow == KeyLook::Bow::fob) {
    // A flat blade, cut along one edge.
    metal.box({0, 0, start + look.length / 2}, {0.008F, 0.0025F, look.length}, 0.001F);
    for (std::size_t i = 0; i < look.teeth.size(); ++i) {
      const float z = start + look.length * (0.3F + 0.16F * static_cast<float>(i));
      // On this blade a tooth's number widens it along z; its reach sideways stays the same.
      metal.box({0.005F, 0, z}, {0.003F, 0.0025F, 0.006F + look.teeth[i] * 0.0006F});
    }
  } else {
    metal.at({0, 0, start}).cylinder(0.0045F, 0.003F, 6);
    metal.rod({0, 0, start}, {0, 0, start + look.length}, 0.0028F, 6);
    const float tip = start + look.length;
    const std::array sides{1.0F, -1.0F};
    for (int bit = 0; bit < (look.double_bit ? 2 : 1); ++bit) {
      const float side = sides.at(static_cast<std::size_t>(bit));
      for (std::size_t i = 0; i < look.teeth.size(); ++i) {
        // Measured from the shaft's axis: 6 gives 0.0112, and 0 still gives 0.004, which shows
        // beyond the shaft's 0.0028.
        const float depth = 0.004F + look.teeth[i] * 0.0012F;
        // Teeth are 0.0042 apart and 0.0038 wide; four take up the last 0.0175 of the shaft.
        const float z = tip - 0.003F - 0.0042F * static_cast<float>(i);
        metal.box({side * depth / 2, 0, z}, {depth, thick * 0.8F, 0.0038F});
      }
    }
  }
  if (look.tag) {
    const Modeller ring = m.with(finish::steel.shaded(0.7F)).at({0, thick, -0.016F});
    ring.ring(0.008F, 0.0012F, 8, 3);
    m.with(*look.tag).at({0.004F, thick * 0.5F, -0.04F}, {0, 18, 0}).box({0, 0, 0}, {0.022F, 0.0025F, 0.034F}, 0.002F);
  }
  m.solid({-0.015F, 0, -0.02F}, {0.015F, thick * 2, start + look.length});
}

}  // namespace encerrado::art
