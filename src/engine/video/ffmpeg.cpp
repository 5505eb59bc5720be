#include "engine/video/ffmpeg.h"

#include <dlfcn.h>

#include <array>
#include <mutex>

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

Library open_libraries() {
  std::array<void*, library_files.size()> opened{};
  for (std::size_t i = 0; i < library_files.size(); ++i) {
    opened[i] = dlopen(library_files[i], RTLD_NOW | RTLD_LOCAL);
    if (!opened[i]) throw std::runtime_error{fmt::format("cannot open {}: {}", library_files[i], dlerror())};
  }
  const auto find = [&](const char* name) {
    for (void* each : opened) {
      if (void* found = dlsym(each, name)) return found;
    }
    throw std::runtime_error{fmt::format("the video libraries lack {}", name)};
  };
  Library library;
#define ENCERRADO_FFMPEG_LOOK_UP(name) library.name = reinterpret_cast<decltype(&::name)>(find(#name));
  ENCERRADO_FFMPEG_FUNCTIONS(ENCERRADO_FFMPEG_LOOK_UP)
#undef ENCERRADO_FFMPEG_LOOK_UP
  return library;  // the libraries stay open for the rest of the launch
}

}  // namespace

const Library& library() {
  static const Library opened = open_libraries();  // once, whichever thread asks first
  return opened;
}

}  // namespace encerrado::ffmpeg
