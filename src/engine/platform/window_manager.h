#pragma once

struct SDL_Window;

namespace encerrado {

/// Whether something on the desktop answers a window's wish to fill the screen. A bare X display, with no window
/// manager running, leaves such a window at its size while its drawing is laid out for the whole screen.
bool window_manager_runs(SDL_Window* window);

}  // namespace encerrado
