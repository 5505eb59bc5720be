/*
 * Models an upright piano with its keys and drawer, a music stand with its page, and a combination
 * padlock in separate parts. One table, `piano_keys`, fixes the name and place of each key; the
 * case draws the unplayed ones from it and leaves gaps for the played ones, which are placed by
 * the same table. Parts that move are built about their own origins, so that a caller can pose
 * them. The key bed, the name board and the solids are measured from the same key constants, so
 * these have to change together.
 */
#include "art/furniture/piano.h"

#include "art/furniture/parts.h"

namespace encerrado::art {
namespace {

constexpr float key_bed_y = 0.72F;
constexpr float keys_back_z = 0.36F;
constexpr int white_keys = 52;
constexpr float white_pitch = 1.38F / white_keys;
constexpr float white_length = 0.15F;
constexpr float black_length = 0.095F;
constexpr Finish ebonised = finish::mahogany.shaded(0.45F);
constexpr Finish ivory = finish::bone.tinted(0xE8DEC4);
constexpr Finish ebony = finish::rubber.tinted(0x1A1614);

/// A turned leg, from the floor up to `height`.
void turned_leg(Modeller m, float height) {
  // The foot and the top keep fixed sizes while the swellings between them go by share of the
  // height. The points rise in order only while `height` is above about 0.22, where 0.45 of it
  // passes 0.1.
  m.lathe({{0.03F, 0},
           {0.04F, 0.04F},
           {0.028F, 0.1F},
           {0.045F, height * 0.45F},
           {0.03F, height * 0.7F},
           {0.036F, height - 0.04F},
           {0.04F, height},
           {0, height}},
          8);
}

}  // namespace

const std::vector<PianoKeyPlace>& piano_keys() {
  // Built on the first call and kept for the rest of the program, so references to the keys stay
  // valid.
  static const std::vector<PianoKeyPlace> keys = [] {
    std::vector<PianoKeyPlace> all;
    constexpr std::string_view letters = "CDEFGAB";
    // From A0: A, B, then whole octaves from C1 up to C8.
    int letter = 5;
    int octave = 0;
    for (int white = 0; white < white_keys; ++white) {
      // The keyboard runs from +0.69 for the bass to -0.69 for the treble, and x is the middle of
      // the key: A0 lies at about 0.677.
      const float x = 0.69F - (static_cast<float>(white) + 0.5F) * white_pitch;
      const bool played = octave == 5 || octave == 6;
      const std::string name = fmt::format("{}{}", letters[static_cast<std::size_t>(letter)], octave);
      all.push_back({name, {x, key_bed_y, keys_back_z}, false, played});
      // E and B have no sharp, and neither has the last white key, C8. That leaves 36 sharps
      // beside the 52 white keys, 88 in all.
      const bool has_sharp = letter != 2 && letter != 6 && white + 1 < white_keys;
      if (has_sharp) {
        // A sharp lies over the joint between its white key and the next one, half a pitch further
        // towards -x.
        all.push_back({fmt::format("{}#{}", letters[static_cast<std::size_t>(letter)], octave),
                       {x - white_pitch / 2, key_bed_y + 0.012F, keys_back_z},
                       true,
                       played});
      }
      // The octave number changes at C and not at A, so B0 is followed by C1.
      if (++letter == 7) {
        letter = 0;
        ++octave;
      }
    }
    return all;
  }();
  return keys;
}

void piano_white_key(Modeller m) {
  // Taking 0.0008 off either side leaves a gap of 0.0016 between neighbours, so that a key can dip
  // without cutting into the next.
  m.with(ivory).block({-white_pitch / 2 + 0.0008F, -0.02F, 0}, {white_pitch / 2 - 0.0008F, 0.02F, white_length},
                      0.0015F);
}

void piano_black_key(Modeller m) {
  // The sharps' places are already 0.012 higher, so the top comes to 0.746 against 0.74 for the
  // white keys.
  m.with(ebony).block({-0.0065F, -0.008F, 0}, {0.0065F, 0.014F, black_length}, 0.002F);
}

void upright_piano(Modeller m) {
  const Modeller wood = m.with(ebonised);
  // The lower case and its plinth, the cheeks that hold the keyboard, and the legs under it.
  wood.block({-0.73F, 0.06F, 0}, {0.73F, 0.66F, 0.32F}, 0.008F);
  wood.shaded(0.8F).block({-0.75F, 0, -0.01F}, {0.75F, 0.07F, 0.36F}, 0.01F);
  wood.shaded(1.2F).block({-0.5F, 0.14F, 0.32F}, {0.5F, 0.56F, 0.335F}, 0.01F);
  for (const Modeller& side : wood.both_sides()) {
    side.block({0.69F, 0.06F, 0}, {0.75F, 0.8F, 0.64F}, 0.01F);
    side.at({0.72F, 0.8F, 0.62F}).ball({0, 0, 0}, {0.03F, 0.02F, 0.03F}, 6);
    // With two arguments this is the leg defined above, not the three-argument one from parts.h.
    turned_leg(side.at({0.66F, 0, 0.58F}), 0.64F);
    // A brass candle-holder on each side of the music desk.
    const Modeller brass = side.with(finish::brass.shaded(0.8F));
    brass.rod({0.58F, 1.04F, 0.3F}, {0.6F, 1.04F, 0.42F}, 0.006F, 4);
    brass.at({0.6F, 1.03F, 0.42F}).cylinder(0.03F, 0.012F, 8);
    side.with(finish::bone.tinted(0xE8E0C8)).at({0.6F, 1.04F, 0.42F}).cylinder(0.011F, 0.09F, 6);
  }
  // The key bed with its front rail, and the upper case with the name board above the keys.
  wood.block({-0.69F, 0.62F, 0.3F}, {0.69F, key_bed_y - 0.02F, 0.62F}, 0.005F);
  wood.shaded(1.1F).block({-0.69F, 0.64F, 0.6F}, {0.69F, key_bed_y + 0.005F, 0.63F}, 0.004F);
  wood.block({-0.75F, key_bed_y, 0}, {0.75F, 1.32F, 0.3F}, 0.01F);
  // Its front is at 0.36, the same as `keys_back_z`, so the keys begin where the board ends.
  wood.shaded(1.15F).block({-0.69F, key_bed_y, 0.3F}, {0.69F, 0.85F, 0.36F}, 0.006F);
  wood.shaded(0.85F).block({-0.77F, 1.32F, -0.02F}, {0.77F, 1.35F, 0.33F}, 0.012F);
  // Two panels, fretted, either side of the music desk.
  for (const float x : {-0.45F, 0.45F}) {
    wood.shaded(1.25F).block({x - 0.2F, 0.95F, 0.3F}, {x + 0.2F, 1.24F, 0.31F}, 0.01F);
    wood.shaded(0.6F).at({x, 1.095F, 0.311F}).ring(0.07F, 0.008F, 10, 3);
  }
  wood.shaded(1.3F).at({0, 1.0F, 0.31F}, {-12, 0, 0}).block({-0.24F, 0, 0}, {0.24F, 0.2F, 0.02F}, 0.004F);
  wood.shaded(1.3F).block({-0.25F, 0.98F, 0.3F}, {0.25F, 1.0F, 0.36F}, 0.004F);
  // Pedals.
  for (const float x : {-0.07F, 0.07F}) {
    m.with(finish::brass).beam({x, 0.05F, 0.34F}, {x, 0.03F, 0.46F}, {0.03F, 0.012F});
  }
  for (const PianoKeyPlace& key : piano_keys()) {
    // Drawing a played key here as well would leave a still copy under the one that moves.
    if (key.played) continue;
    if (key.black) {
      piano_black_key(m.at(key.back));
    } else {
      piano_white_key(m.at(key.back));
    }
  }
  // Solid below the keys and behind them, so that a press on a key reaches it.
  m.solid({-0.75F, 0, 0}, {0.75F, key_bed_y - 0.02F, 0.64F});
  m.solid({-0.77F, key_bed_y - 0.02F, -0.02F}, {0.77F, 1.35F, keys_back_z});
}

void piano_drawer(Modeller m) {
  const Modeller wood = m.with(ebonised.shaded(1.2F));
  // The top of the floor is y = 0, so whatever is placed at the drawer's origin rests on it.
  wood.block({-0.2F, -0.02F, -0.26F}, {0.2F, 0, 0}, 0.003F);
  for (const Modeller& side : wood.both_sides()) side.block({0.19F, 0, -0.26F}, {0.2F, 0.04F, 0});
  wood.block({-0.2F, 0, -0.26F}, {0.2F, 0.04F, -0.25F});
  wood.block({-0.21F, -0.025F, 0}, {0.21F, 0.045F, 0.015F}, 0.004F);
  m.with(finish::brass).at({0, 0.01F, 0.02F}).ring(0.012F, 0.003F, 8, 4);
}

void music_stand(Modeller m) {
  const Modeller iron = m.with(finish::iron.shaded(0.8F));
  iron.rod({0, 0.2F, 0}, {0, music_desk.y - 0.12F, 0}, 0.012F, 6);
  for (const Modeller& foot : iron.around(3)) {
    foot.tube({{0, 0.22F, 0}, {0.12F, 0.1F, 0}, {0.3F, 0.01F, 0}}, 0.009F, 4);
    foot.at({0.3F, 0.005F, 0}).ball({0, 0, 0}, {0.02F, 0.008F, 0.02F}, 5);
  }
  iron.at({0, 0.2F, 0}).cylinder(0.022F, 0.05F, 6);
  // The desk's front face is z = 0 in this tilted frame, so a page given the same place and tilt
  // lies flat on it, above the ledge.
  const Modeller desk = m.with(finish::walnut).at(music_desk, {music_desk_tilt, 0, 0});
  desk.block({-0.33F, -0.17F, -0.012F}, {0.33F, 0.17F, 0}, 0.006F);
  desk.block({-0.33F, -0.2F, -0.012F}, {0.33F, -0.17F, 0.035F}, 0.006F);
  // One upright box stands for the whole stand; it ignores the tilt and reaches as far out as the
  // feet.
  m.solid({-0.3F, 0, -0.3F}, {0.3F, music_desk.y + 0.17F, 0.3F});
}

void music_sheet(Modeller m, std::string_view texture) {
  // The picture and the blank back are two panels set back to back, 0.001 apart so that they do
  // not flicker through each other.
  m.with(picture(texture)).at({0, 0, 0.002F}).panel({0.27F, 0.27F});
  m.with(finish::paper.tinted(0xE0D4B0)).at({0, 0, 0.001F}, {0, 180, 0}).panel({0.27F, 0.27F});
}

void combination_padlock_body(Modeller m) {
  const Modeller brass = m.with(finish::brass.shaded(0.75F));
  brass.block({-0.055F, -0.145F, -0.014F}, {0.055F, -0.05F, 0.014F}, 0.008F);
  // The recess round the wheels, and a pointer over each.
  brass.shaded(0.5F).block({-0.05F, -0.13F, 0.012F}, {0.05F, -0.09F, 0.015F}, 0.003F);
  for (const Vec3& wheel : lock_wheel_places) {
    // The pointer's tip comes down to 0.015 above the wheel's centre, clearing the rim at 0.014 by
    // 0.001.
    m.with(finish::bone.tinted(0xF0E8D0))
        .at(wheel + Vec3{0, lock_wheel_radius + 0.004F, 0.004F})
        .extrude({{-0.003F, 0.002F}, {0.003F, 0.002F}, {0, -0.003F}}, 0.002F);
  }
  brass.shaded(1.2F).at({0, -0.063F, 0.0141F}).panel({0.07F, 0.012F});
  m.solid({-0.055F, -0.145F, -0.014F}, {0.055F, -0.05F, 0.014F});
}

void combination_padlock_shackle(Modeller m) {
  // Both legs end at y = -0.05, the top of the body, so the closed shackle meets it without a gap.
  m.with(finish::steel.shaded(0.8F))
      .tube({{-0.028F, -0.05F, 0},
             {-0.028F, -0.02F, 0},
             {-0.02F, -0.005F, 0},
             {0, 0, 0},
             {0.02F, -0.005F, 0},
             {0.028F, -0.02F, 0},
             {0.028F, -0.05F, 0}},
            0.006F, 6);
}

void lock_wheel(Modeller m) {
  const Modeller iron = m.with(finish::iron.shaded(1.3F));
  // The wheel runs from z = -0.006 to 0.002, which leaves its face just behind the digits at
  // 0.0025.
  iron.at({0, 0, -0.006F}, {90, 0, 0}).cylinder(lock_wheel_radius, 0.008F, 20);
  iron.shaded(0.7F).at({0, 0, -0.006F}, {90, 0, 0}).cylinder(0.004F, 0.0085F, 8);
}

Pose wheel_digit_pose(int digit) {
  // Digit 3 sits 108 degrees round, and turning the wheel by -108 brings it back to the top. Digit
  // 10 would land on digit 0.
  const Quat round = from_euler({0, 0, 36.0F * static_cast<float>(digit)});
  // The half turn about y comes first, in the digit's own frame; `round` then turns it so that its
  // top points outwards.
  return {round * Vec3{0, lock_wheel_radius * 0.66F, 0.0025F}, round * from_euler({0, 180, 0})};
}

}  // namespace encerrado::art
