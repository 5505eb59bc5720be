#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/parallel.h"
#include "engine/platform/window_manager.h"
#include "engine/render/bitmap.h"

namespace encerrado {
namespace {

constexpr PixelSize smallest_size{640, 360};

/// Without a display SDL picks a driver that shows nothing, and calls that success.
bool fell_back_to_invisible_driver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked_for = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  return invisible && (!asked_for || driver != asked_for);
}

SDL_Window* open_window(const Window::Options& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // cameras draw into targets of their own

  // Full screen is asked for once the window is there, and it can tell how.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                          options.size.height, flags);
}

std::string environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

/// A Wayland display that is not a path is looked for in XDG_RUNTIME_DIR; without that, there is none to reach.
std::string reachable_wayland_display() {
  const std::string named = environment("WAYLAND_DISPLAY");
  return named.starts_with('/') || !environment("XDG_RUNTIME_DIR").empty() ? named : "";
}

/// A missing or damaged picture leaves the desktop's own.
void set_icon(SDL_Window* window, const std::string& asset) {
  if (asset.empty() || !assets::exists(asset)) return;
  std::optional<Bitmap> picture = Bitmap::decode(assets::read(asset));
  if (!picture) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture->rgba.data(), picture->width, picture->height, 32,
                                                            picture->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

/// Without a GPU the driver rasterizes on a thread for every core unless told otherwise, and the game's own threads
/// (the main one, the sound's) then share a core with one of them: a picture waits for its last tile, and the house's
/// heaviest frames took about a tenth longer. So a core is left to the game. A setting already made is kept.
void leave_a_core_to_the_game() {
  const unsigned cores = std::max(2U, usable_cores());
  setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), 0);
}

}  // namespace

Window::Window(const Options& options) : hidden_{options.hidden} {
  leave_a_core_to_the_game();
  const auto fail = [this](std::string_view problem, std::string reason) {
    close();
    throw FatalError{fmt::format("{}: {}", problem, reason)};
  };
  if (hidden_) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (!hidden_ && environment("SDL_VIDEODRIVER").empty()) {
    const std::string x_display = environment("DISPLAY");
    const std::string wayland_display = reachable_wayland_display();
    if (x_display.empty() && wayland_display.empty()) {
      fail("no display", "neither DISPLAY nor WAYLAND_DISPLAY names one");
    }
    // Trying a kind of display that is not named only adds the library's own complaint to ours.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland_display.empty() ? "x11" : x_display.empty() ? "wayland" : "x11,wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      fail("no display",
           fmt::format("{} cannot be reached",
                       x_display.empty() ? "the Wayland display " + wayland_display : "the display " + x_display));
    }
  } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    fail("no display", SDL_GetError());
  }
  if (fell_back_to_invisible_driver()) fail("no display", "neither DISPLAY nor WAYLAND_DISPLAY names one");

  window_ = open_window(options);
  if (!window_) fail("cannot open a window", SDL_GetError());
  if (!hidden_) {
    SDL_SetWindowMinimumSize(window_, smallest_size.width, smallest_size.height);
    set_icon(window_, options.icon);
    managed_ = window_manager_runs(window_);
  }
  if (options.fullscreen) set_fullscreen(true);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) fail("OpenGL ES 3 is not available", SDL_GetError());
  SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
  close();
}

void Window::close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (hidden_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

PixelSize Window::size() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return {std::max(size.width, 1), std::max(size.height, 1)};
}

float Window::pixels_per_point() const {
  int points = 0;
  SDL_GetWindowSize(window_, &points, nullptr);
  return static_cast<float>(size().width) / static_cast<float>(std::max(points, 1));
}

bool Window::fullscreen() const {
  return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::set_fullscreen(bool fullscreen) {
  if (managed_) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return;
  }
  // With nobody to ask, the window is laid over its screen without a frame, and put back as it was.
  if (fullscreen == covering_) return;
  covering_ = fullscreen;
  if (fullscreen) {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_Rect screen{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen) != 0) {
      covering_ = false;
      return;
    }
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
}

void Window::present() {
  if (hidden_) {
    glFinish();
    return;
  }
  if (vsync_ != screen().vsync) {
    vsync_ = screen().vsync;
    SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);
  }
  SDL_GL_SwapWindow(window_);
}

}  // namespace encerrado
