/*
 * Ties each hand-model name to a PickupDesign: something that draws the thing, and the pose in
 * which it is held. The small builders above the table each suit one family and end in carried(),
 * which fills in the struct. The table is built whole on the first lookup and then stays
 * unchanged, so pickup_design() only searches it and hands out a pointer into it.
 */
#include "art/pickups/pickups.h"

#include <map>

#include "art/furniture/breakables.h"
#include "art/pickups/bottles.h"
#include "art/pickups/items.h"

namespace encerrado::art {
namespace {

/// Nearer the eye, for what is small.
constexpr Vec3 close_up{-0.03F, 0.05F, -0.2F};

// The design is taken by value and moved into the struct. Turn and shift default to zero, which
// leaves the thing upright in the usual place.
PickupDesign carried(Design design, Vec3 grip, float radius, Vec3 euler = Vec3{0}, Vec3 offset = Vec3{0}) {
  return {.design = std::move(design), .grip = grip, .grip_radius = radius, .held_euler = euler, .held_offset = offset};
}

/// Upright, held round the handle.
PickupDesign tool(Design design, float grip_height, float radius, Vec3 euler = {20, 0, 0}, Vec3 offset = Vec3{0}) {
  // The grip lies on the y axis, so the design must stand with its handle round that axis: the
  // hammer is gripped at {0, 0.06, 0}.
  return carried(std::move(design), {0, grip_height, 0}, radius, euler, offset);
}

// The defaults suit kinds 0 to 2, whose bodies are 0.032 to 0.037 in radius; the jar is squatter
// and passes its own 0.07 and 0.045. The zero turn overrides tool()'s tilt of 20 degrees.
PickupDesign bottle_of_kind(int kind, float grip_height = 0.09F, float radius = 0.036F) {
  return tool([kind](Modeller m) { bottle(m, kind); }, grip_height, radius, Vec3{0});
}

/// Near to the eye, held by the end of the bit with the bow and the label up above the fist. Keys are larger than
/// life, so that one is seen on a dark table and its shape told in the hand.
PickupDesign key_of(const KeyLook& look) {
  constexpr float larger = 1.4F;
  // The grip is worked out in the unscaled key's measurements and then multiplied by `larger`,
  // since the drawing is scaled too; without that the fist would miss the bit. For a length of
  // 0.08, tip is 0.09, the step back 0.0096, and the grip's z 0.0804 * 1.4, about 0.113. From a
  // length of 0.1 up, the step back stays at 0.012.
  const float tip = look.length + 0.01F;
  // The lambda copies look, because the table passes temporaries that are gone once the entry is
  // built.
  return carried([look](Modeller m) { key(m.scaled(larger), look); },
                 Vec3{0, 0.004F, tip - std::min(0.012F, look.length * 0.12F)} * larger, 0.006F, {100, 0, 0}, close_up);
}

/// Held by a bottom corner, face to the eye; the smaller, the nearer.
PickupDesign paper(std::string_view texture, Vec2 size) {
  // A height of 0.1 gives 0.09 and one of 0.19 gives 0.036. At 0.25 it reaches zero, and a taller
  // sheet would be moved away from the eye instead.
  const float nearer = 0.15F - size.y * 0.6F;
  // The lambda copies only the view of the texture's name, so the characters must outlive the
  // table; string literals do.
  return carried([texture, size](Modeller m) { paper_sheet(m, texture, size); },
                 {-size.x / 2 + 0.012F, 0, size.y / 2 - 0.01F}, 0.004F, {80, 180, 0},
                 {-0.02F, 0.04F + nearer * 0.2F, -nearer});
}

/// Hung from its handle, a little out in front.
PickupDesign bucket_of(bool with_water) {
  // 0.39 is the height of the wooden grip in bucket(); the two must change together.
  return carried([with_water](Modeller m) { bucket(m, with_water); }, {0, 0.39F, 0}, 0.01F, {0, 90, 0},
                 {0, 0.22F, 0.2F});
}

PickupDesign fuse_of(int kind) {
  // The hand closes on the lower cap, and the radius is 0.001 over the fuse body's: 0.012, 0.015
  // and 0.018 against 0.011, 0.014 and 0.017.
  return tool([kind](Modeller m) { fuse(m, kind); }, 0.01F + 0.002F * static_cast<float>(kind),
              0.012F + 0.003F * static_cast<float>(kind), {0, 0, 30}, close_up);
}

const std::map<std::string_view, PickupDesign>& designs() {
  using Bow = KeyLook::Bow;
  constexpr Finish red_paint = finish::paint.tinted(0xB02020);
  constexpr Finish blue_paint = finish::paint.tinted(0x2848B0);
  // Names are matched letter by letter, odd spellings and capitals included, so one changed here
  // is no longer found under its old form. Two entries with the same name would leave only one of
  // them, without an error.
  static const std::map<std::string_view, PickupDesign> all{
      {"botella_1", bottle_of_kind(0)},
      {"botella_2", bottle_of_kind(1)},
      {"botella_3", bottle_of_kind(2)},
      {"botella_4", bottle_of_kind(3, 0.07F, 0.045F)},

      // The keys: each its own bow, size, metal and label.
      {"llaveOxidada", key_of({.bow = Bow::ring, .length = 0.08F, .metal = finish::rust, .teeth = {5, 1, 4, 2}})},
      {"llaveRoja", key_of({.bow = Bow::oval, .metal = red_paint, .teeth = {2, 5, 3, 4}, .tag = red_paint})},
      {"llaveAzul", key_of({.bow = Bow::oval, .metal = blue_paint, .teeth = {4, 4, 1, 5}, .tag = blue_paint})},
      {"cellar_key", key_of({.bow = Bow::ring, .length = 0.11F, .metal = finish::iron, .teeth = {6, 6, 3, 6}})},
      {"cherdak_key",
       key_of({.bow = Bow::square, .length = 0.09F, .metal = finish::iron, .tag = finish::wood.tinted(0xB08858)})},
      {"cherdak_key2", key_of({.bow = Bow::square,
                               .length = 0.09F,
                               .metal = finish::iron,
                               .teeth = {1, 6, 1, 6},
                               .tag = finish::paper.tinted(0xE0D0A0)})},
      {"keyCherd", key_of({.bow = Bow::square, .length = 0.1F, .metal = finish::rust, .teeth = {3, 6, 2, 5}})},
      {"keyKitchern", key_of({.bow = Bow::ring,
                              .length = 0.06F,
                              .metal = finish::steel,
                              .teeth = {3, 1, 3, 1},
                              .tag = finish::porcelain})},
      {"class_key",
       key_of({.bow = Bow::ring, .length = 0.06F, .metal = finish::brass, .tag = finish::paint.tinted(0x3A7A3A)})},
      {"safe_key", key_of({.bow = Bow::oval, .length = 0.05F, .metal = finish::steel, .double_bit = true})},
      {"secret_key", key_of({.bow = Bow::trefoil, .length = 0.075F, .metal = finish::brass, .teeth = {6, 2, 6, 2}})},
      {"key_hamok", key_of({.bow = Bow::trefoil, .length = 0.06F, .metal = finish::iron, .teeth = {2, 2, 5, 5}})},
      {"b_key", key_of({.bow = Bow::oval,
                        .length = 0.065F,
                        .metal = finish::copper,
                        .teeth = {5, 3, 5, 3},
                        .tag = finish::paint.tinted(0xE0C020)})},
      {"key_cabinet", key_of({.bow = Bow::ring, .length = 0.035F, .metal = finish::brass, .teeth = {2, 3, 0, 0}})},
      {"car_key", key_of({.bow = Bow::fob, .length = 0.05F, .metal = finish::steel, .teeth = {3, 5, 2, 4}})},

      // Tools.
      {"martillo", tool(hammer, 0.06F, 0.015F)},
      {"pinza", tool(pliers, 0.03F, 0.032F)},
      {"tenaza", tool(pincers, 0.03F, 0.034F)},
      {"screwdriver", tool(screwdriver, 0.05F, 0.016F, {30, 0, 0}, {0, 0, -0.06F})},
      {"Knife", tool(knife, 0.055F, 0.014F, {35, 0, 0}, {0, 0, -0.06F})},
      {"soplete", tool(blowtorch, 0.07F, 0.036F, {0, -70, 0})},
      {"zippo_light", tool(zippo, 0.002F, 0.016F, {-10, 200, 0}, close_up)},
      {"Shovel", carried(shovel, {0, 0.55F, 0}, 0.017F, {-150, 0, 0}, {0.04F, -0.04F, 0.1F})},
      {"bambu", carried(blowpipe, {0, 0.3F, 0}, 0.012F, {70, 0, 0}, {0, 0.04F, 0})},
      {"escopeta", carried(shotgun, {0, 0.36F, 0}, 0.018F, {82, 14, 0}, {0, 0.06F, -0.1F})},

      // Papers.
      {"codigo", paper("code_paper", {0.12F, 0.12F})},
      {"page1", paper("diary_page_1", {0.15F, 0.19F})},
      {"page2", paper("diary_page_2", {0.15F, 0.19F})},
      {"page3", paper("diary_page_3", {0.15F, 0.19F})},
      {"page4", paper("diary_page_4", {0.15F, 0.19F})},
      {"note1", paper("note_1", {0.1F, 0.1F})},
      {"note2", paper("note_2", {0.1F, 0.1F})},
      {"note3", paper("note_3", {0.1F, 0.1F})},
      {"page_octave_1", paper("music_page_1", {0.2F, 0.2F})},
      {"page_octave_2", paper("music_page_2", {0.2F, 0.2F})},
      {"book", carried(bound_book, {0, 0.017F, 0.1F}, 0.018F, {80, 180, 0}, {-0.04F, 0.04F, 0})},

      // Containers and the rest.
      {"bucket", bucket_of(true)},
      {"bucket_without_water", bucket_of(false)},
      {"gasoline", carried(gasoline_can, {-0.03F, 0.34F, 0}, 0.01F, {0, 150, 0}, {0, 0.18F, 0.2F})},
      {"battery", carried(car_battery, {0.12F, 0.15F, 0}, 0.02F, {35, 200, 0}, {0, 0.1F, 0.22F})},
      {"caja_de_madera", carried(wooden_box, {0.13F, 0.075F, 0}, 0.02F, {-20, 190, 0}, {0, 0.08F, 0.15F})},
      {"Board", carried(board, {0, 0.3F, 0}, 0.015F, {50, 0, -45}, {0.05F, 0.02F, 0.2F})},
      {"real_tube_1", fuse_of(0)},
      {"real_tube_2", fuse_of(1)},
      {"real_tube_3", fuse_of(2)},
      // Not carried: they go straight into the weapon.
      {"dardo", tool(dart, 0.07F, 0.004F, {0, 0, 90}, close_up)},
      {"cartucho", tool(cartridge, 0.03F, 0.011F, {0, 0, 90}, close_up)},
      {"rock", tool(rock, 0.045F, 0.045F, {0, 0, 0}, {0, 0.03F, -0.1F})},
  };
  return all;
}

}  // namespace

const PickupDesign* pickup_design(std::string_view hand_model) {
  const auto found = designs().find(hand_model);
  // The pointer refers into the static table, so it stays good after the call and the caller must
  // not delete it.
  return found == designs().end() ? nullptr : &found->second;
}

}  // namespace encerrado::art
