#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "art/modelling/modeller.h"

// The things that the player carries about the house. Small flat things lie on y = 0 with their length along +z;
// tools and long things stand upright, their handle at the bottom, and are laid on their side.
namespace encerrado::art {

/// One family for every key: the shape of its bow, its length and bit, its metal, and what hangs from it.
struct KeyLook {
  enum class Bow { ring, trefoil, square, oval, fob };
  Bow bow = Bow::ring;
  float length = 0.07F;
  Finish metal = finish::steel;
  /// The depth of each tooth of the bit, from the tip back, in millimetres; two bits if `double_bit`.
  std::array<float, 4> teeth{4, 2, 5, 3};
  bool double_bit = false;
  /// A label on a ring at the bow, if it has one.
  std::optional<Finish> tag;
};
void key(Modeller m, const KeyLook& look);

// Tools, upright.
void hammer(Modeller m);
void pliers(Modeller m);
void pincers(Modeller m);
void screwdriver(Modeller m);
void knife(Modeller m);
void shovel(Modeller m);
void blowtorch(Modeller m);
/// The torch's flame, along +z from its origin, which is to be at the torch's nozzle.
void blowtorch_flame(Modeller m);
inline constexpr Vec3 blowtorch_nozzle{0, 0.24F, 0.115F};
void zippo(Modeller m);
inline constexpr Vec3 zippo_wick{-0.004F, 0.058F, 0};

// Papers, lying face up: a sheet that shows that texture.
void paper_sheet(Modeller m, std::string_view texture, Vec2 size);
void bound_book(Modeller m);

// Containers and the rest.
void bucket(Modeller m, bool with_water);
void gasoline_can(Modeller m);
void car_battery(Modeller m);
void wooden_box(Modeller m);
void board(Modeller m);
/// A cartridge fuse, by kind 0 to 2.
void fuse(Modeller m, int kind);
void rock(Modeller m);
/// A shotgun cartridge: a red case on a brass head, crimped shut.
void cartridge(Modeller m);
void blowpipe(Modeller m);
void shotgun(Modeller m);
/// Where the shotgun's barrels end, in its design.
inline constexpr Vec3 shotgun_muzzle{0, 1.04F, 0.012F};
/// The fire out of both barrels at a shot, thrown along +z.
void muzzle_flash(Modeller m);

}  // namespace encerrado::art
