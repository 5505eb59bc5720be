#include "engine/platform/system_libraries.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <ranges>
#include <stdexcept>

namespace encerrado {

SystemLibraries::SystemLibraries(std::span<const char* const> files) {
  for (const char* file : files) {
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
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
