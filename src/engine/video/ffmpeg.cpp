#include "engine/video/ffmpeg.h"

#include <array>
#include <mutex>
#include <optional>

#include "engine/platform/system_libraries.h"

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

struct Libraries {
  std::mutex mutex;
  int holders = 0;
  std::optional<SystemLibraries> opened;
  Library functions;

  void open() {
    opened.emplace(library_files);
    try {
#define ENCERRADO_FFMPEG_LOOK_UP(name) opened->look_up(functions.name, #name);
      ENCERRADO_FFMPEG_FUNCTIONS(ENCERRADO_FFMPEG_LOOK_UP)
#undef ENCERRADO_FFMPEG_LOOK_UP
    } catch (...) {
      close();
      throw;
    }
  }

  void close() {
    functions = {};
    opened.reset();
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
