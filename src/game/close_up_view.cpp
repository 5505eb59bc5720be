/*
 * Swaps the player's view for a close-up and back, turning one camera on before the other goes
 * off, so that with both given one is active throughout.
 */
#include "game/close_up_view.h"

#include "engine/ui/widget.h"

namespace encerrado {

void show_close_up(const CloseUpView& view, bool shown) {
  if (shown) {
    set_active(view.camera, true);
    set_active(view.player_camera, false);
    set_enabled(view.hud, false);
    set_active(view.canvas, true);
  } else {
    set_active(view.canvas, false);
    set_enabled(view.hud, true);
    set_active(view.player_camera, true);
    set_active(view.camera, false);
  }
}

}  // namespace encerrado
