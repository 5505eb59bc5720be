#include "engine/video/ffmpeg.h"

#include <dlfcn.h>

#include <array>
#include <mutex>
#include <ranges>

namespace encerrado::ffmpeg {
namespace {

/// By the major versions that the engine was built against, whose calls it makes.
constexpr std::array library_files{
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
};

using Opened = std::array<void*, library_files.size()>;

/// Last opened, first closed.
void close_all(Opened& opened) {
  for (void*& each : std::ranges::reverse_view{opened}) {
    if (each) dlclose(each);
    each = nullptr;
  }
}

struct Libraries {
  std::mutex mutex;
  int holders = 0;
  Opened opened{};
  Library functions;

  void open() {
    for (std::size_t i = 0; i < library_files.size(); ++i) {
      opened[i] = dlopen(library_files[i], RTLD_NOW | RTLD_LOCAL);
      if (!opened[i]) {
        const std::string why = fmt::format("cannot open {}: {}", library_files[i], dlerror());
        close_all(opened);
        throw std::runtime_error{why};
      }
    }
    const auto find = [&](const char* name) {
      for (void* each : opened) {
        if (void* found = dlsym(each, name)) return found;
      }
      close_all(opened);
      throw std::runtime_error{fmt::format("the video libraries lack {}", name)};
    };
#define ENCERRADO_FFMPEG_LOOK_UP(name) functions.name = reinterpret_cast<decltype(&::name)>(find(#name));
    ENCERRADO_FFMPEG_FUNCTIONS(ENCERRADO_FFMPEG_LOOK_UP)
#undef ENCERRADO_FFMPEG_LOOK_UP
  }

  void close() {
    close_all(opened);
    functions = {};
  }
};

Libraries& libraries() {
  static Libraries the;
  return the;
}

}  // namespace

Hold::Hold() {
  Libraries& the = libraries();
  const std::scoped_lock lock{the.mutex};
  if (the.holders == 0) the.open();
  ++the.holders;
}

Hold::~Hold() {
  Libraries& the = libraries();
  const std::scoped_lock lock{the.mutex};
  if (--the.holders == 0) the.close();
}

const Library& library() {
  // Set before any holder was counted, and cleared only once none is left, so a holder reads it without the lock.
  return libraries().functions;
}

}  // namespace encerrado::ffmpeg
