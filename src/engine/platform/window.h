#pragma once

#include <string>

#include "engine/core/system.h"
#include "engine/platform/screen.h"

struct SDL_Window;

namespace encerrado {

/// The game's window and its OpenGL ES 3 context. A world without one is headless.
class Window : public System {
public:
  struct Options {
    std::string title = "Encerrado";
    PixelSize size{1280, 720};
    bool fullscreen = false;
    /// For tests and pictures: nothing is shown, and no display is needed.
    bool hidden = false;
    /// The asset that the desktop shows for the window, if it is there.
    std::string icon = "ui/icon.png";
  };

  /// Having no display, or no OpenGL ES 3, is a `FatalError`.
  explicit Window(const Options& options);
  ~Window() override;

  /// In real pixels, which on a dense display outnumber the points that the mouse is measured in.
  PixelSize size() const;
  float pixels_per_point() const;

  bool fullscreen() const;
  void set_fullscreen(bool fullscreen);

  /// Shows what has been drawn; a hidden window waits for the drawing to finish instead.
  void present();

  SDL_Window* handle() const { return window_; }

private:
  void close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool hidden_;
  bool vsync_ = false;
  /// Whether a window manager takes the wish to fill the screen; without one, the window covers it by itself.
  bool managed_ = true;
  bool covering_ = false;
  struct {
    int x = 0, y = 0, w = 0, h = 0;
  } windowed_;
};

}  // namespace encerrado
