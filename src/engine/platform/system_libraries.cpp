#include "engine/platform/system_libraries.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <ranges>
#include <stdexcept>

namespace encerrado {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
constexpr bool sanitized = __has_feature(address_sanitizer);
#else
constexpr bool sanitized = false;
#endif

/// Under the address sanitizer a library stays mapped once it is opened: some of those that FFmpeg brings allocate a
/// little for themselves when they load and never free it, which the leak checker would report once their globals are
/// unmapped, and it could not name their frames.
constexpr int opening = RTLD_NOW | RTLD_LOCAL | (sanitized ? RTLD_NODELETE : 0);

}  // namespace

SystemLibraries::SystemLibraries(std::span<const char* const> files) {
  for (const char* file : files) {
    void* library = dlopen(file, opening);
    if (!library) throw std::runtime_error{fmt::format("cannot open {}: {}", file, dlerror())};
    opened_.handles.push_back(library);
    names_ += names_.empty() ? file : fmt::format(", {}", file);
  }
}

SystemLibraries::Opened::~Opened() {
  for (void* library : std::ranges::reverse_view{handles}) dlclose(library);
}

void* SystemLibraries::find(const char* name) const {
  for (void* library : opened_.handles) {
    if (void* found = dlsym(library, name)) return found;
  }
  throw std::runtime_error{fmt::format("none of {} has {}", names_, name)};
}

}  // namespace encerrado
