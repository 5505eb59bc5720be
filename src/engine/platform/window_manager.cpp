#include "engine/platform/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>

// The X headers define words such as None and Success: they come last, and stay in this file.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace encerrado {

bool window_manager_runs(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // Wayland has its compositor, which is the window manager.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // A running manager names its own window on the root.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &left, &data);
  if (data) XFree(data);
  return status == Success && count == 1;
}

}  // namespace encerrado
