#pragma once

namespace encerrado {

class Window;

/// Posts what the window has received to the input devices, and holds or frees the mouse as they ask.
/// Closing the window, SIGINT and SIGTERM quit the game.
void pump_events(Window& window);

}  // namespace encerrado
