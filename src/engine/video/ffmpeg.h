#pragma once

// FFmpeg, as the engine's video files use it. Private to the engine and the bake.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace encerrado::ffmpeg {

struct FreeFormat {
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct FreeOutput {
  void operator()(AVFormatContext* format) const { avformat_free_context(format); }
};
struct FreeCodec {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FreePacket {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FreeFrame {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct FreeScaler {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct FreeResampler {
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

using Format = std::unique_ptr<AVFormatContext, FreeFormat>;
using Output = std::unique_ptr<AVFormatContext, FreeOutput>;
using Codec = std::unique_ptr<AVCodecContext, FreeCodec>;
using Packet = std::unique_ptr<AVPacket, FreePacket>;
using Frame = std::unique_ptr<AVFrame, FreeFrame>;
using Resampler = std::unique_ptr<SwrContext, FreeResampler>;
using Scaler = std::unique_ptr<SwsContext, FreeScaler>;

inline std::string describe(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

/// Throws, saying what was being done, if `code` is a failure.
inline int check(int code, const char* doing) {
  if (code < 0) throw std::runtime_error{fmt::format("{} failed: {}", doing, describe(code))};
  return code;
}

/// We report failures ourselves, with what was being played.
inline void quiet() {
  av_log_set_level(AV_LOG_QUIET);
}

/// A file, with its streams found.
inline Format open(const std::string& path) {
  quiet();
  AVFormatContext* raw = nullptr;
  check(avformat_open_input(&raw, path.c_str(), nullptr, nullptr), "opening it");
  Format format{raw};
  check(avformat_find_stream_info(format.get(), nullptr), "reading its streams");
  return format;
}

}  // namespace encerrado::ffmpeg
