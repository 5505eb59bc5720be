#pragma once

#include <string>
#include <vector>

#include "art/modelling/model.h"

// The music room's upright piano, its keys, the stand for pages of music, and the pantry's combination padlock.
namespace encerrado::art {

/// One of the piano's keys: its note as the keys are named ("A#5"), where its back edge lies across the keyboard (the
/// bass to the left of whoever plays, at +x), and
/// whether it is a sharp. The keys from C5 to B6 are played, and are modelled apart; the rest belong to the case.
struct PianoKeyPlace {
  std::string note;
  Vec3 back;
  bool black = false;
  bool played = false;
};
const std::vector<PianoKeyPlace>& piano_keys();

/// The case, against the wall behind it, with every key that is not played.
void upright_piano(Modeller m);
/// A key that dips about its back edge at the origin, lying along +z.
void piano_white_key(Modeller m);
void piano_black_key(Modeller m);
/// Where the played keys' names are lettered, on the rail behind them.
inline constexpr float piano_name_rail_y = 0.8F;
/// The secret drawer under the keyboard, which the tune slides out: its front at z = 0, its inside at the origin.
void piano_drawer(Modeller m);
inline constexpr Vec3 piano_drawer_at{-0.28F, 0.6F, 0.54F};

/// A music stand on three feet; its sloping desk's middle is at `music_desk`, turned back by `music_desk_tilt`.
void music_stand(Modeller m);
inline constexpr Vec3 music_desk{0, 1.08F, 0.02F};
inline constexpr float music_desk_tilt = -22;
/// A page of music, as it lies on the desk.
void music_sheet(Modeller m, std::string_view texture);

/// The combination padlock's body, its face to +z and the top of its shackle at the origin.
void combination_padlock_body(Modeller m);
/// Its shackle, which springs up out of the body when it opens.
void combination_padlock_shackle(Modeller m);
/// A knurled wheel about z, facing +z, with its digits painted round its face by `wheel_digit_pose`.
void lock_wheel(Modeller m);
inline constexpr float lock_wheel_radius = 0.014F;
/// Where the three wheels sit on the body, first to last from the left of whoever faces it.
inline constexpr std::array<Vec3, 3> lock_wheel_places{Vec3{0.032F, -0.11F, 0.018F}, Vec3{0, -0.11F, 0.018F},
                                                       Vec3{-0.032F, -0.11F, 0.018F}};
/// Digit `digit` on a wheel, so that it stands upright under the pointer above the wheel when the wheel is turned by
/// -36 degrees for each digit.
Pose wheel_digit_pose(int digit);

}  // namespace encerrado::art
