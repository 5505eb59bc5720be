/*
 * Models the saloon's shell and its separate parts by handing primitives to a Modeller, which
 * with, at and scaled narrow to a finish, a place or a mirror image. body and lights_on share the
 * car's own coordinates, so their lamp positions must change together. The moving parts are built
 * about their own origins and rely on the measures in the header to meet the shell.
 */
#include "art/car/car.h"

#include <algorithm>

namespace encerrado::art::car {
namespace {

constexpr Finish paintwork = finish::steel.tinted(0x7E3A30);
constexpr Finish chrome = finish::steel.tinted(0xD8DCE0);
constexpr Finish tinted_glass = finish::glass.tinted(Color::hex(0x2C3A40, 0.55F));
constexpr Finish dark = finish::rubber.tinted(0x141414);

/// A section of the shell at `z`: a box with its four long edges cut off.
Path section(float z, float hw, float bottom, float top, float cut) {
  // Eight points in a fixed order round the shell, so that the loft can join each to its fellow in
  // the next section. With hw 0.86, bottom 0.28, top 0.9 and cut 0.1, the side runs from y 0.38 to
  // 0.8 and the top from x 0.76 to -0.76. The cut must stay below hw and half the height, or the
  // edges cross.
  return {{hw, bottom + cut, z}, {hw, top - cut, z},     {hw - cut, top, z},    {cut - hw, top, z},
          {-hw, top - cut, z},   {-hw, bottom + cut, z}, {cut - hw, bottom, z}, {hw - cut, bottom, z}};
}

/// The glass over the belt, narrowing to the roof.
Path glasshouse(float z, float top, float top_hw) {
  // The foot sinks 0.01 below the belt line, so that no gap opens between glass and shell.
  return {{0.8F, belt_line - 0.01F, z}, {top_hw, top, z}, {-top_hw, top, z}, {-0.8F, belt_line - 0.01F, z}};
}

void lamp_ring(Modeller m, float radius) {
  m.with(chrome).at(Vec3{0}, {90, 0, 0}).ring(radius, 0.016F, 12, 4);
}

void seat(Modeller m, float width) {
  const Modeller cloth = m.with(finish::leather.tinted(0x5A3428));
  cloth.cushion({0, 0.06F, 0.05F}, {width, 0.14F, 0.5F});
  // The back leans 12 degrees about its foot: the cushion's middle is half its height above the
  // pivot.
  cloth.at({0, 0.1F, -0.22F}, {-12, 0, 0}).cushion({0, 0.26F, 0}, {width, 0.52F, 0.14F});
}

void arch(Modeller m) {
  Outline rim = arc({0, 0}, 0.42F, 0, 180, 8);
  // The order of the points decides which way the face looks, so the rim is turned round first.
  std::ranges::reverse(rim);
  m.with(dark).face(at_depth(rim));
  m.with(chrome).tube(at_depth(arc({0, 0}, 0.43F, 0, 180, 8), 0.004F), 0.012F, 4);
}

void rear_door(Modeller side) {
  // Its seams and handle, on the shell.
  const Modeller seam = side.with(dark);
  // block takes two opposite corners, where box takes a middle and a size. The seams straddle the
  // shell's side, standing 0.004 proud of it.
  seam.block({-0.002F, 0.32F, -0.47F}, {0.004F, 0.88F, -0.455F});
  seam.block({-0.002F, 0.32F, -1.3F}, {0.004F, 0.88F, -1.285F});
  side.with(chrome).box({0.012F, 0.76F, -0.62F}, {0.02F, 0.025F, 0.14F}, 0.006F);
  side.with(finish::rust).block({-0.001F, 0.3F, -1.28F}, {0.003F, 0.4F, -0.7F});
}

}  // namespace

void body(Modeller m) {
  const Modeller shell = m.with(paintwork);
  // Sections run from tail to nose. Between z 0.6 and 0.98 the top drops from the belt line to
  // 0.75, which makes room for the bonnet: hung at 0.7, its lid has its underside at 0.76, just
  // clear of the shell.
  shell.loft({
      section(-2.22F, 0.76F, 0.36F, 0.74F, 0.08F),
      section(-2.08F, 0.84F, 0.3F, 0.84F, 0.09F),
      section(-1.45F, half_width, 0.28F, 0.88F, 0.1F),
      section(-1.3F, half_width, 0.28F, belt_line, 0.1F),
      section(0.6F, half_width, 0.28F, belt_line, 0.1F),
      section(0.98F, half_width, 0.28F, 0.75F, 0.1F),
      section(1.7F, half_width, 0.28F, 0.75F, 0.1F),
      section(2.12F, 0.84F, 0.3F, 0.73F, 0.09F),
      section(2.22F, 0.74F, 0.36F, 0.66F, 0.08F),
  });
  // The end sections rise only 0.02 above the belt, so the glass slopes up from them to the roof
  // as windscreen and rear window.
  m.with(tinted_glass)
      .loft({glasshouse(0.62F, belt_line + 0.02F, 0.8F), glasshouse(0.05F, 1.4F, 0.66F),
             glasshouse(-0.85F, 1.4F, 0.66F), glasshouse(-1.32F, belt_line + 0.02F, 0.8F)});
  // Spans y 1.395 to 1.445 and overhangs the glass by 0.04 at front and back, hiding its upper
  // edge at 1.4.
  shell.box({0, 1.42F, -0.4F}, {1.38F, 0.05F, 0.98F}, 0.02F);

  // All in this loop is placed on the +x side, and both_sides supplies the mirror image.
  for (const Modeller& side : m.both_sides()) {
    const Modeller paint = side.with(paintwork);
    // The pillars.
    paint.beam({0.8F, belt_line, 0.62F}, {0.66F, 1.41F, 0.06F}, {0.06F, 0.06F});
    paint.beam({0.81F, belt_line, -0.45F}, {0.67F, 1.41F, -0.42F}, {0.07F, 0.08F});
    paint.beam({0.66F, 1.41F, -0.86F}, {0.8F, belt_line, -1.32F}, {0.06F, 0.12F});
    side.with(chrome).beam({half_width - 0.02F, belt_line + 0.005F, 0.6F},
                           {half_width - 0.02F, belt_line + 0.005F, -1.3F}, {0.03F, 0.015F});
    // Bumpers' ends, arches, lamps and the rear door.
    for (const float z : {front_wheel.z, rear_wheel.z}) arch(side.at({half_width + 0.003F, 0.28F, z}, {0, 90, 0}));
    lamp_ring(side.at({0.57F, 0.54F, 2.235F}), 0.1F);
    side.with(finish::porcelain.tinted(0xD8D4C0)).at({0.57F, 0.54F, 2.215F}, {90, 0, 0}).cylinder(0.09F, 0.025F, 12);
    side.with(finish::porcelain.tinted(0x6A1410)).box({0.62F, 0.66F, -2.2F}, {0.16F, 0.09F, 0.04F}, 0.015F);
    rear_door(side.at({half_width, 0, 0}));
    side.with(chrome).rod({0.82F, 0.98F, 0.5F}, {0.95F, 1.02F, 0.45F}, 0.01F, 4);
  }

  // Bumpers, grille, plate.
  const Modeller bright = m.with(chrome);
  for (const float z : {2.3F, -2.3F}) bright.box({0, 0.42F, z}, {1.78F, 0.1F, 0.08F}, 0.03F);
  bright.box({0, 0.5F, 2.2F}, {0.72F, 0.22F, 0.05F}, 0.02F);
  // Seven bars from x -0.3 to 0.3, half sunk in the grille, whose front is at z 2.225.
  for (int bar = 0; bar < 7; ++bar) {
    m.with(dark).box({-0.3F + 0.1F * static_cast<float>(bar), 0.5F, 2.225F}, {0.05F, 0.18F, 0.02F});
  }
  m.with(finish::paint.tinted(0xE8E4D8)).box({0, 0.42F, -2.345F}, {0.46F, 0.11F, 0.01F});
  bright.box({0, 0.8F, -1.9F}, {0.18F, 0.03F, 0.04F}, 0.01F);
  bright.at({0, 0.78F, 2.08F}).ball({0, 0, 0}, {0.02F, 0.03F, 0.08F}, 5);
  m.with(finish::rust).block({-0.7F, 0.3F, 2.0F}, {-0.2F, 0.34F, 2.16F});

  // Within: the seats, the dash and the wheel.
  for (const float x : {driver_seat.x, passenger_seat.x}) seat(m.at({x, driver_seat.y, driver_seat.z}), 0.62F);
  seat(m.at({0, driver_seat.y, -1.0F}), 1.4F);
  m.with(finish::walnut).box({0, 0.94F, 0.48F}, {1.5F, 0.1F, 0.2F}, 0.02F);
  m.with(dark).at({driver_seat.x, 1.02F, 0.28F}, {60, 0, 0}).ring(0.18F, 0.011F, 16, 5);
  m.with(dark).rod({driver_seat.x, 0.92F, 0.45F}, {driver_seat.x, 1.0F, 0.3F}, 0.02F, 4);
  m.with(chrome).box({0, 1.34F, 0.02F}, {0.2F, 0.05F, 0.02F}, 0.01F);

  // The lower box reaches z 2.35 to take in the bumpers, which end at 2.34; the upper one covers
  // only the cabin.
  m.solid({-half_width, 0.28F, -2.35F}, {half_width, belt_line, 2.35F});
  m.solid({-0.8F, belt_line, -1.32F}, {0.8F, 1.45F, 0.62F});
}

void wheel(Modeller m) {
  // Lathes and cylinders stand along y. This turn lays y along +x, so positive heights below are
  // on the wheel's outer side.
  const Modeller axle = m.at(Vec3{0}, {0, 0, -90});
  axle.with(finish::rubber)
      .lathe(
          {{0.2F, -0.1F}, {0.29F, -0.1F}, {wheel_radius, -0.055F}, {wheel_radius, 0.055F}, {0.29F, 0.1F}, {0.2F, 0.1F}},
          14);
  axle.with(finish::paint.tinted(0xE8E2D0)).at({0, 0.09F, 0}).cylinder(0.21F, 0.014F, 14);
  axle.with(finish::iron).at({0, -0.08F, 0}).cylinder(0.2F, 0.17F, 10);
  axle.with(chrome).lathe({{0.14F, 0.1F}, {0.13F, 0.125F}, {0.06F, 0.145F}, {0, 0.15F}}, 12);
}

void front_door(Modeller m, float side) {
  // Modelled once for the driver's side and mirrored about the hinge for any side that is not
  // positive.
  const Modeller door = side > 0 ? m : m.scaled({-1, 1, 1});
  // Runs from z -0.01 to -0.99, leaving a gap of 0.01 at each end of the opening.
  door.with(paintwork).box({0.0F, 0.3F, -door_length / 2}, {0.035F, 0.6F, door_length - 0.02F}, 0.012F);
  const Modeller bright = door.with(chrome);
  bright.box({0.03F, 0.46F, -0.86F}, {0.02F, 0.025F, 0.14F}, 0.006F);
  bright.box({0.025F, 0.47F, -0.93F}, {0.015F, 0.018F, 0.018F});
  // The window frame, along the pillars.
  const float top = 1.41F - door_hinge.y;
  bright.rod({-0.02F, 0.6F, -0.05F}, {-0.17F, top - 0.02F, -0.55F}, 0.012F, 4);
  bright.rod({-0.17F, top - 0.02F, -0.55F}, {-0.16F, top - 0.02F, -0.98F}, 0.012F, 4);
  bright.rod({-0.04F, 0.6F, -0.98F}, {-0.16F, top - 0.02F, -0.98F}, 0.012F, 4);
  door.with(finish::rust).block({0.018F, 0.02F, -0.9F}, {0.021F, 0.12F, -0.3F});
  door.with(finish::leather.tinted(0x4A2C22)).block({-0.03F, 0.05F, -0.95F}, {-0.018F, 0.56F, -0.05F});
}

void bonnet(Modeller m) {
  const Modeller lid = m.with(paintwork);
  lid.box({0, 0.075F, 0.56F}, {1.64F, 0.03F, 1.14F}, 0.014F);
  // Lips hanging from the lid along its sides and front close the gap to the shell when it is
  // shut.
  for (const Modeller& side : lid.both_sides()) side.block({0.8F, 0.03F, 0.0F}, {0.82F, 0.075F, 1.14F});
  lid.block({-0.82F, 0.03F, 1.12F}, {0.82F, 0.075F, 1.14F});
  m.with(chrome).box({0, 0.092F, 0.56F}, {0.03F, 0.008F, 1.1F});
}

void fuel_flap(Modeller m) {
  m.with(chrome).at(Vec3{0}, {0, 0, 90}).cylinder(0.06F, 0.012F, 10);
  m.with(chrome).box({-0.012F, 0, 0}, {0.01F, 0.02F, 0.05F});
}

void lights_on(Modeller m) {
  const Finish beam_glow = finish::glow.tinted(0xFFF4D8);
  for (const Modeller& side : m.both_sides()) {
    // Lies at z 2.23 to 2.24, just before the lens that body ends at 2.2275, so the glow covers
    // the unlit lamp.
    side.with(beam_glow).at({0.57F, 0.54F, 2.235F}, {90, 0, 0}).cylinder(0.088F, 0.01F, 12);
    // The beam starts ahead of the bumper's middle and dips by 7 degrees towards the road.
    side.at({0.57F, 0.54F, 2.3F}, {7, 0, 0})
        .lamp({.color = Color::hex(0xFFF0D0), .intensity = 4, .range = 24, .cone = 55});
    side.with(finish::glow.tinted(0xE02010)).box({0.62F, 0.66F, -2.225F}, {0.15F, 0.08F, 0.01F});
  }
  // One lamp in the middle, turned to face backwards, lights for both tail lamps.
  m.at({0, 0.66F, -2.3F}, {0, 180, 0})
      .lamp({.color = Color::hex(0xD01808), .intensity = 1.4F, .range = 6, .cone = 120});
  for (const float x : {-0.07F, 0.07F}) {
    // The dials sit on the dash's rear face at z 0.38, either side of the driver's middle.
    m.with(finish::glow.tinted(0x9AB878))
        .at({driver_seat.x + x, 0.96F, 0.375F}, {90, 0, 0})
        .cylinder(0.04F, 0.004F, 10);
  }
}

void engine_bay(Modeller m) {
  // x and z are the car's own, but heights start near 0, so whoever places this must lift it.
  // Raised by the bonnet hinge's 0.7, the tray at 0.058 meets battery_tray's 0.76.
  m.with(dark).box({0, 0.052F, 1.55F}, {1.5F, 0.006F, 1.1F});
  const Modeller block = m.with(finish::iron);
  block.box({0.05F, 0.06F, 1.5F}, {0.45F, 0.02F, 0.7F}, 0.006F);
  for (int pot = 0; pot < 4; ++pot) {
    const float z = 1.25F + 0.16F * static_cast<float>(pot);
    block.rod({-0.1F, 0.07F, z}, {0.2F, 0.07F, z}, 0.01F, 4);
  }
  m.with(finish::copper).tube({{0.3F, 0.065F, 1.2F}, {0.5F, 0.07F, 1.5F}, {0.45F, 0.065F, 1.95F}}, 0.01F, 4);
  m.with(dark).box({battery_tray.x, 0.058F, battery_tray.z}, {0.3F, 0.01F, 0.22F});
}

}  // namespace encerrado::art::car
