#pragma once

// FFmpeg, as the engine's video files use it. Private to the engine and the bake. Its libraries are open only while a
// video is being read or written, so that a scene that plays none does not carry them: whoever calls it holds an
// `ffmpeg::Hold` for as long as anything of FFmpeg's is alive, and every call goes through `ffmpeg::library()`.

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

// Each function that the engine calls.
#define ENCERRADO_FFMPEG_FUNCTIONS(X) \
  X(av_channel_layout_copy)           \
  X(av_channel_layout_default)        \
  X(av_find_best_stream)              \
  X(av_frame_alloc)                   \
  X(av_frame_free)                    \
  X(av_frame_get_buffer)              \
  X(av_frame_unref)                   \
  X(av_guess_frame_rate)              \
  X(av_interleaved_write_frame)       \
  X(av_log_set_level)                 \
  X(av_packet_alloc)                  \
  X(av_packet_free)                   \
  X(av_packet_rescale_ts)             \
  X(av_packet_unref)                  \
  X(av_read_frame)                    \
  X(av_seek_frame)                    \
  X(av_strerror)                      \
  X(av_write_trailer)                 \
  X(avcodec_alloc_context3)           \
  X(avcodec_find_decoder)             \
  X(avcodec_find_encoder)             \
  X(avcodec_free_context)             \
  X(avcodec_get_name)                 \
  X(avcodec_open2)                    \
  X(avcodec_parameters_from_context)  \
  X(avcodec_parameters_to_context)    \
  X(avcodec_receive_frame)            \
  X(avcodec_receive_packet)           \
  X(avcodec_send_frame)               \
  X(avcodec_send_packet)              \
  X(avformat_alloc_output_context2)   \
  X(avformat_close_input)             \
  X(avformat_find_stream_info)        \
  X(avformat_free_context)            \
  X(avformat_new_stream)              \
  X(avformat_open_input)              \
  X(avformat_write_header)            \
  X(avio_closep)                      \
  X(avio_open)                        \
  X(swr_alloc_set_opts2)              \
  X(swr_convert)                      \
  X(swr_free)                         \
  X(swr_get_out_samples)              \
  X(swr_init)                         \
  X(sws_freeContext)                  \
  X(sws_getCachedContext)             \
  X(sws_scale)

/// The functions, looked up in the libraries.
struct Library {
// NOLINTNEXTLINE(bugprone-macro-parentheses): a name, which cannot be bracketed
#define ENCERRADO_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
  ENCERRADO_FFMPEG_FUNCTIONS(ENCERRADO_FFMPEG_POINTER)
#undef ENCERRADO_FFMPEG_POINTER
};

/// Keeps the libraries open while it lives: the first opens them, a `std::runtime_error` if the machine lacks them,
/// and the last lets them go. Any thread may hold one.
class Hold {
public:
  Hold();
  ~Hold();
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
};

/// The functions, for as long as a `Hold` lives.
const Library& library();

struct FreeFormat {
  void operator()(AVFormatContext* format) const { library().avformat_close_input(&format); }
};
struct FreeOutput {
  void operator()(AVFormatContext* format) const { library().avformat_free_context(format); }
};
struct FreeCodec {
  void operator()(AVCodecContext* codec) const { library().avcodec_free_context(&codec); }
};
struct FreePacket {
  void operator()(AVPacket* packet) const { library().av_packet_free(&packet); }
};
struct FreeFrame {
  void operator()(AVFrame* frame) const { library().av_frame_free(&frame); }
};
struct FreeScaler {
  void operator()(SwsContext* scaler) const { library().sws_freeContext(scaler); }
};
struct FreeResampler {
  void operator()(SwrContext* resampler) const { library().swr_free(&resampler); }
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
  library().av_strerror(code, text, sizeof text);
  return text;
}

/// Throws, saying what was being done, if `code` is a failure.
inline int check(int code, const char* doing) {
  if (code < 0) throw std::runtime_error{fmt::format("{} failed: {}", doing, describe(code))};
  return code;
}

/// We report failures ourselves, with what was being played.
inline void quiet() {
  library().av_log_set_level(AV_LOG_QUIET);
}

/// A file, with its streams found.
inline Format open(const std::string& path) {
  quiet();
  AVFormatContext* raw = nullptr;
  check(library().avformat_open_input(&raw, path.c_str(), nullptr, nullptr), "opening it");
  Format format{raw};
  check(library().avformat_find_stream_info(format.get(), nullptr), "reading its streams");
  return format;
}

}  // namespace encerrado::ffmpeg
