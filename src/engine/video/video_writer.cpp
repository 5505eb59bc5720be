/*
 * Encodes RGBA pictures as MPEG-4 and a 16-bit sound track as AAC, and interleaves both into an
 * MP4 file through FFmpeg. The constructor opens both encoders, gives each a stream and writes the
 * header; `add` encodes its picture at once, while `set_sound` only keeps the samples until
 * `close`. Both encoders share one frame and one packet, so their work must not overlap. `close`
 * drains the pictures, encodes the sound to their length and writes the trailer; the destructor
 * alone only closes the file handle.
 */
#include "engine/video/video_writer.h"

#include <algorithm>
#include <optional>

#include "engine/video/ffmpeg.h"

namespace encerrado {

struct VideoWriter::Parts {
  ffmpeg::Hold hold;  ///< first, so that it is let go last
  Settings settings;
  ffmpeg::Output format;
  ffmpeg::Codec pictures;
  ffmpeg::Codec sound;
  AVStream* picture_stream = nullptr;
  AVStream* sound_stream = nullptr;
  ffmpeg::Frame frame{ffmpeg::library().av_frame_alloc()};
  ffmpeg::Packet packet{ffmpeg::library().av_packet_alloc()};
  SwsContext* scaler = nullptr;
  std::int64_t pictures_written = 0;
  std::optional<Samples> soundtrack;
  bool closed = false;

  // Runs before the members go, so the library is still held; `sws_freeContext` takes null, as
  // when no picture was added.
  ~Parts() { ffmpeg::library().sws_freeContext(scaler); }

  /// Sends what the encoder has made to the file; `frame` null drains it.
  void send(AVCodecContext& codec, AVStream& stream, const AVFrame* input) {
    ffmpeg::check(ffmpeg::library().avcodec_send_frame(&codec, input), "encoding");
    // One frame may yield no packet or several. Emptying the encoder here keeps it from refusing
    // the next frame.
    while (ffmpeg::library().avcodec_receive_packet(&codec, packet.get()) == 0) {
      // The muxer may pick its own time base, so times must be converted. At 15 pictures a second,
      // picture 30 is at 2 seconds; in a stream counting 1/15360 it becomes 30720.
      ffmpeg::library().av_packet_rescale_ts(packet.get(), codec.time_base, stream.time_base);
      packet->stream_index = stream.index;
      // This call takes over the packet's data and leaves the packet blank, ready for the next
      // round.
      ffmpeg::check(ffmpeg::library().av_interleaved_write_frame(format.get(), packet.get()), "writing");
    }
  }

  void write_sound() {
    const Samples& samples = *soundtrack;
    const double seconds = static_cast<double>(pictures_written) / settings.frames_per_second;
    SwrContext* raw = nullptr;
    AVChannelLayout from{};
    ffmpeg::library().av_channel_layout_default(&from, samples.channels);
    ffmpeg::check(ffmpeg::library().swr_alloc_set_opts2(&raw, &sound->ch_layout, sound->sample_fmt, sound->sample_rate,
                                                        &from, AV_SAMPLE_FMT_S16, samples.rate, 0, nullptr),
                  "converting the sound");
    const ffmpeg::Resampler resampler{raw};
    ffmpeg::check(ffmpeg::library().swr_init(resampler.get()), "converting the sound");

    // As long as the pictures: cut, or padded with silence.
    std::vector<std::int16_t> values = samples.values;
    // Truncates to whole sample frames before multiplying by the channels, so a stereo pair is
    // never split. 45 pictures at 15 a second last 3 seconds: at 44100 Hz in stereo, 132300 frames
    // or 264600 values.
    values.resize(static_cast<std::size_t>(seconds * samples.rate) * static_cast<std::size_t>(samples.channels));
    const auto* input = reinterpret_cast<const std::uint8_t*>(values.data());
    const int input_count = static_cast<int>(values.size()) / samples.channels;
    // With no output given, the resampler buffers the whole input; the loop below draws it out in
    // pieces of the encoder's size.
    ffmpeg::check(ffmpeg::library().swr_convert(resampler.get(), nullptr, 0, &input, input_count),
                  "converting the sound");

    std::int64_t written = 0;
    const int size = sound->frame_size;
    while (true) {
      ffmpeg::library().av_frame_unref(frame.get());
      frame->format = sound->sample_fmt;
      frame->nb_samples = size;
      frame->sample_rate = sound->sample_rate;
      ffmpeg::check(ffmpeg::library().av_channel_layout_copy(&frame->ch_layout, &sound->ch_layout),
                    "converting the sound");
      // The buffer's size comes from the format, sample count and layout, so these must be set
      // first.
      ffmpeg::check(ffmpeg::library().av_frame_get_buffer(frame.get(), 0), "converting the sound");
      // Null input flushes what is buffered. With a frame size of 1024, 132300 samples at an
      // unchanged rate give 129 full frames and a last one of 204, which AAC accepts only at the
      // end.
      const int made = ffmpeg::library().swr_convert(resampler.get(), frame->data, size, nullptr, 0);
      if (made <= 0) break;
      frame->nb_samples = made;
      // The encoder's time base is one sample, so the time is the count of samples sent before.
      frame->pts = written;
      written += made;
      send(*sound, *sound_stream, frame.get());
    }
    send(*sound, *sound_stream, nullptr);
  }
};

namespace {

// Only allocates the context: the caller sets its fields and then opens it.
ffmpeg::Codec encoder(AVCodecID id) {
  const AVCodec* codec = ffmpeg::library().avcodec_find_encoder(id);
  if (!codec) throw std::runtime_error{fmt::format("there is no {} encoder", ffmpeg::library().avcodec_get_name(id))};
  return ffmpeg::Codec{ffmpeg::library().avcodec_alloc_context3(codec)};
}

}  // namespace

VideoWriter::VideoWriter(const std::string& path, Settings settings) : parts_{std::make_unique<Parts>()} {
  Parts& p = *parts_;
  p.settings = settings;
  ffmpeg::quiet();
  AVFormatContext* raw = nullptr;
  ffmpeg::check(ffmpeg::library().avformat_alloc_output_context2(&raw, nullptr, "mp4", path.c_str()),
                "making the file");
  p.format.reset(raw);
  // Such a format stores the encoder's headers once for the file, and the encoders must know that
  // before they are opened.
  const bool global_header = (p.format->oformat->flags & AVFMT_GLOBALHEADER) != 0;

  p.pictures = encoder(AV_CODEC_ID_MPEG4);
  p.pictures->width = settings.size.width;
  p.pictures->height = settings.size.height;
  p.pictures->pix_fmt = AV_PIX_FMT_YUV420P;
  // One tick is one picture, so a picture's index serves as its time.
  p.pictures->time_base = {1, settings.frames_per_second};
  p.pictures->framerate = {settings.frames_per_second, 1};
  p.pictures->bit_rate = settings.picture_bits;
  p.pictures->gop_size = settings.frames_per_second;
  p.pictures->thread_count = 1;
  if (global_header) p.pictures->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  ffmpeg::check(ffmpeg::library().avcodec_open2(p.pictures.get(), nullptr, nullptr), "opening the picture encoder");
  p.picture_stream = ffmpeg::library().avformat_new_stream(p.format.get(), nullptr);
  p.picture_stream->time_base = p.pictures->time_base;
  // Copied after opening, since only then does the context hold the headers the encoder made.
  ffmpeg::check(ffmpeg::library().avcodec_parameters_from_context(p.picture_stream->codecpar, p.pictures.get()),
                "making the file");

  p.sound = encoder(AV_CODEC_ID_AAC);
  p.sound->sample_fmt = AV_SAMPLE_FMT_FLTP;
  p.sound->sample_rate = settings.sound_rate;
  p.sound->bit_rate = 128'000;
  ffmpeg::library().av_channel_layout_default(&p.sound->ch_layout, 2);
  p.sound->time_base = {1, settings.sound_rate};
  if (global_header) p.sound->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  ffmpeg::check(ffmpeg::library().avcodec_open2(p.sound.get(), nullptr, nullptr), "opening the sound encoder");
  p.sound_stream = ffmpeg::library().avformat_new_stream(p.format.get(), nullptr);
  p.sound_stream->time_base = p.sound->time_base;
  ffmpeg::check(ffmpeg::library().avcodec_parameters_from_context(p.sound_stream->codecpar, p.sound.get()),
                "making the file");

  ffmpeg::check(ffmpeg::library().avio_open(&p.format->pb, path.c_str(), AVIO_FLAG_WRITE), "making the file");
  // Needs both streams described and the file open.
  ffmpeg::check(ffmpeg::library().avformat_write_header(p.format.get(), nullptr), "making the file");
}

VideoWriter::~VideoWriter() {
  // After `close` the handle is already null, and nothing happens here.
  if (parts_->format && parts_->format->pb) ffmpeg::library().avio_closep(&parts_->format->pb);
}

void VideoWriter::add(const Bitmap& picture) {
  Parts& p = *parts_;
  const Settings& s = p.settings;
  // Keeps the scaler while the picture size stays the same, and replaces it when that changes.
  p.scaler = ffmpeg::library().sws_getCachedContext(p.scaler, picture.width, picture.height, AV_PIX_FMT_RGBA,
                                                    s.size.width, s.size.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                                    nullptr, nullptr, nullptr);
  // The encoder may still refer to the last picture's buffer, so each picture gets a new one.
  ffmpeg::library().av_frame_unref(p.frame.get());
  p.frame->format = AV_PIX_FMT_YUV420P;
  p.frame->width = s.size.width;
  p.frame->height = s.size.height;
  ffmpeg::check(ffmpeg::library().av_frame_get_buffer(p.frame.get(), 0), "encoding");
  const std::uint8_t* rows[] = {picture.rgba.data()};
  // Rows are packed at four bytes a pixel: 320 pixels make 1280 bytes.
  const int pitch[] = {picture.width * 4};
  ffmpeg::library().sws_scale(p.scaler, rows, pitch, 0, picture.height, p.frame->data, p.frame->linesize);
  p.frame->pts = p.pictures_written++;
  p.send(*p.pictures, *p.picture_stream, p.frame.get());
}

void VideoWriter::set_sound(Samples sound) {
  parts_->soundtrack = std::move(sound);
}

void VideoWriter::close() {
  Parts& p = *parts_;
  if (p.closed) return;
  // Set before the work, so a `close` that threw is not run again.
  p.closed = true;
  p.send(*p.pictures, *p.picture_stream, nullptr);
  // An empty track is padded by `write_sound` to full length, which gives silence.
  if (!p.soundtrack) p.soundtrack = Samples{.channels = 2, .rate = p.settings.sound_rate};
  p.write_sound();
  ffmpeg::check(ffmpeg::library().av_write_trailer(p.format.get()), "finishing the file");
  ffmpeg::library().avio_closep(&p.format->pb);
}

}  // namespace encerrado
