#include <dlfcn.h>

#include <array>

// The software OpenGL driver keeps allocations in its own globals, and each test's window unloads it. Kept in memory
// for the whole run, they stay reachable and the leak checker leaves them alone.
namespace {

const bool resident = [] {
  constexpr std::array libraries{"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"};
  for (const char* library : libraries) dlopen(library, RTLD_NOW | RTLD_NODELETE);
  return true;
}();

}  // namespace
