#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace encerrado {

/// Keys by their place on the keyboard, so that W, A, S and D are under the same fingers in every layout.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  digit_1, digit_2, digit_3, digit_4, digit_5, digit_6, digit_7, digit_8, digit_9,
  up, down, left, right, space, enter, backspace, left_shift, left_control,
  escape,  ///< also a phone's back key
  right_mouse_button,  ///< it points at nothing, so it is as good as a key
  count
};
// clang-format on

/// A finger on the screen. Screen points are pixels from the bottom left.
struct Touch {
  int finger = 0;
  Vec2 position{0};
  /// Since the last frame.
  Vec2 movement{0};
};

/// What the player is doing in this frame.
namespace input {

bool held(Key key);
/// Went down in this frame.
bool pressed(Key key);
/// Right and forward, each -1, 0 or 1, from W, A, S, D and the arrows.
Vec2 movement_axes();
/// UTF-8.
const std::string& typed_text();

/// The mouse's movement, right and up; ten pixels make one unit at a sensitivity of 1.
Vec2 mouse_axes();
void set_mouse_sensitivity(float factor);
/// A tenth for each notch of the wheel; away from the player is positive.
float scroll_axis();
/// The left button.
bool mouse_held();

const std::vector<Touch>& touches();
/// A finger or the left button went down in this frame.
bool primary_pressed();
/// Whether the game is played by touch; the mouse then acts as a finger.
bool touch_mode();

/// Asks for the mouse to be hidden and held in the window, until the scene ends. It is let go for as long as there is
/// something on the screen to click, or the window lacks the focus.
void capture_pointer(bool capture);
bool pointer_captured();

}  // namespace input
}  // namespace encerrado
