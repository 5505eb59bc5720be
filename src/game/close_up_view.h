#pragma once

#include "engine/core/object.h"

namespace encerrado {

class Canvas;

/// A view seen close up in place of the player's own. Any part may be missing, and is then left alone.
struct CloseUpView {
  Ref<Object> camera;
  Ref<Object> player_camera;
  /// The play HUD, off while the close-up is shown.
  Ref<Canvas> hud;
  /// The close-up's own canvas, with its way back.
  Ref<Object> canvas;
};

/// Shows the close-up (its camera on, the player's camera off, the HUD off, its canvas on) or, in the reverse order,
/// goes back to the player's view.
void show_close_up(const CloseUpView& view, bool shown);

}  // namespace encerrado
