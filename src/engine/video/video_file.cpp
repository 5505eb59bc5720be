/*
 * Runs the reader thread that turns a video file into facts, sound and a short queue of RGBA
 * pictures. `read()` picks the roll reader or the ffmpeg one by the file's first bytes; both
 * publish the facts first and then pass pictures to `hand_over()`, which blocks while the queue is
 * full. The consumer takes them with `next()`, which makes room again. One mutex guards the queue
 * and the flags: `news_` wakes the consumer, `room_` wakes the reader. A failure ends the thread
 * and is kept as text for the consumer to ask for.
 */
#include "engine/video/video_file.h"

#include <cmath>
#include <memory>

#include "engine/platform/files.h"
#include "engine/video/ffmpeg.h"
#include "engine/video/picture_roll.h"

namespace encerrado::detail {
namespace {

constexpr int sound_rate = 44100;

/// The decoder of one stream of an opened file.
ffmpeg::Codec open_decoder(AVFormatContext& format, int stream) {
  const AVCodecParameters* parameters = format.streams[stream]->codecpar;
  const AVCodec* codec = ffmpeg::library().avcodec_find_decoder(parameters->codec_id);
  if (!codec) throw std::runtime_error{"it is in a format that cannot be decoded"};
  ffmpeg::Codec context{ffmpeg::library().avcodec_alloc_context3(codec)};
  ffmpeg::check(ffmpeg::library().avcodec_parameters_to_context(context.get(), parameters), "reading its streams");
  // One thread, so that decoding stays on the thread that calls it.
  context->thread_count = 1;
  ffmpeg::check(ffmpeg::library().avcodec_open2(context.get(), codec, nullptr), "opening its decoder");
  return context;
}

/// Calls `take` with each frame that the packets of `stream` decode into, to the end of the file, or until it
/// returns false.
template <class Take>
void decode(AVFormatContext& format, AVCodecContext& codec, int stream, Take&& take) {
  const ffmpeg::Packet packet{ffmpeg::library().av_packet_alloc()};
  const ffmpeg::Frame frame{ffmpeg::library().av_frame_alloc()};
  // A packet may give no frame, one or several, so the decoder is emptied after each packet sent.
  // The frame is released as soon as `take` returns, so `take` has to copy whatever it wants to
  // keep.
  const auto drain = [&] {
    while (ffmpeg::library().avcodec_receive_frame(&codec, frame.get()) == 0) {
      const bool more = take(*frame);
      ffmpeg::library().av_frame_unref(frame.get());
      if (!more) return false;
    }
    return true;
  };
  while (ffmpeg::library().av_read_frame(&format, packet.get()) >= 0) {
    const bool ours = packet->stream_index == stream;
    if (ours) ffmpeg::library().avcodec_send_packet(&codec, packet.get());
    ffmpeg::library().av_packet_unref(packet.get());
    if (ours && !drain()) return;
  }
  // A null packet tells the decoder that the input is over, and it then gives up the frames it was
  // still holding back. Without it the last pictures or the last bit of sound would be lost.
  ffmpeg::library().avcodec_send_packet(&codec, nullptr);
  drain();
}

/// Unless `going` says to stop on the way.
template <class Going>
Samples decode_sound(const std::string& path, int stream, Going&& going) {
  // The file is opened a second time here, so that running through it for the sound does not move
  // the reading position of the pictures.
  const ffmpeg::Format format = ffmpeg::open(path);
  const ffmpeg::Codec codec = open_decoder(*format, stream);
  SwrContext* raw = nullptr;
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  ffmpeg::check(ffmpeg::library().swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_S16, sound_rate, &codec->ch_layout,
                                                      codec->sample_fmt, codec->sample_rate, 0, nullptr),
                "converting its sound");
  const ffmpeg::Resampler resampler{raw};
  ffmpeg::check(ffmpeg::library().swr_init(resampler.get()), "converting its sound");

  Samples samples{.channels = 2, .rate = sound_rate};
  const auto convert = [&](const std::uint8_t** input, int count) {
    // An upper bound, not the exact number: the buffer grows by this much and is then cut to what
    // was really made. Each sample is two values, left and right, hence the factor 2. A failed
    // conversion returns a negative number and adds nothing.
    const int room = ffmpeg::library().swr_get_out_samples(resampler.get(), count);
    if (room <= 0) return;
    const std::size_t start = samples.values.size();
    samples.values.resize(start + static_cast<std::size_t>(room) * 2);
    auto* output = reinterpret_cast<std::uint8_t*>(samples.values.data() + start);
    const int made = ffmpeg::library().swr_convert(resampler.get(), &output, room, input, count);
    samples.values.resize(start + static_cast<std::size_t>(std::max(made, 0)) * 2);
  };
  decode(*format, *codec, stream, [&](AVFrame& frame) {
    convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    return going();
  });
  // Null input flushes the samples that the resampler keeps back between calls.
  convert(nullptr, 0);
  return samples;
}

}  // namespace

// The thread starts in the initialiser list and uses the other members at once. `thread_` has to
// stay the last member declared, so that the mutex, the queue and the flags exist before `read()`
// runs.
VideoFile::VideoFile(std::string path, double from, bool with_sound)
    : path_{std::move(path)}, from_{from}, with_sound_{with_sound}, thread_{[this] { read(); }} {}

VideoFile::~VideoFile() {
  {
    // The flag is set under the lock so that `hand_over()` cannot test it, miss the wake-up and
    // then sleep on. The join then lasts until the reader next looks at the flag.
    const std::scoped_lock lock{mutex_};
    stopping_ = true;
  }
  room_.notify_all();
  thread_.join();
}

// The pointer is used after the lock is gone. That works because `publish()` runs at most once for
// a reader and nothing changes `facts_` after it; the pointer lasts as long as this object.
const VideoFacts* VideoFile::facts() const {
  const std::scoped_lock lock{mutex_};
  return known_ ? &facts_ : nullptr;
}

void VideoFile::await_facts(double limit) const {
  std::unique_lock lock{mutex_};
  news_.wait_for(lock, std::chrono::duration<double>{limit}, [this] { return known_ || failure_ || finished_; });
}

std::optional<std::string> VideoFile::failure() const {
  const std::scoped_lock lock{mutex_};
  return failure_;
}

std::optional<VideoFrame> VideoFile::next(double limit) {
  std::optional<VideoFrame> frame;
  {
    std::unique_lock lock{mutex_};
    if (limit > 0) {
      news_.wait_for(lock, std::chrono::duration<double>{limit},
                     [this] { return !frames_.empty() || finished_ || failure_; });
    }
    // Empty after a wait that timed out, and also at the end or after a failure; `exhausted()` and
    // `failure()` tell these apart. Pictures still queued are handed out even when the reader has
    // finished.
    if (frames_.empty()) return {};
    frame = std::move(frames_.front());
    frames_.pop_front();
  }
  room_.notify_all();
  return frame;
}

bool VideoFile::exhausted() const {
  const std::scoped_lock lock{mutex_};
  return (finished_ || failure_) && frames_.empty();
}

bool VideoFile::stopping() const {
  const std::scoped_lock lock{mutex_};
  return stopping_;
}

void VideoFile::fail(std::string why) {
  {
    const std::scoped_lock lock{mutex_};
    failure_ = std::move(why);
  }
  news_.notify_all();
}

bool VideoFile::hand_over(VideoFrame frame) {
  {
    std::unique_lock lock{mutex_};
    // Holds the reader back while six pictures are queued, which bounds the memory that decoded
    // pictures take.
    room_.wait(lock, [this] { return stopping_ || frames_.size() < ahead; });
    if (stopping_) return false;
    frames_.push_back(std::move(frame));
  }
  news_.notify_all();
  return true;
}

void VideoFile::read() {
  try {
    if (is_picture_roll(path_)) {
      read_roll();
    } else {
      read_with_ffmpeg();
    }
    {
      const std::scoped_lock lock{mutex_};
      finished_ = true;
    }
    news_.notify_all();
  } catch (const std::exception& failure) {
    fail(failure.what());
  }
}

void VideoFile::publish(VideoFacts facts) {
  {
    const std::scoped_lock lock{mutex_};
    facts_ = std::move(facts);
    known_ = true;
  }
  news_.notify_all();
}

void VideoFile::read_roll() {
  PictureRoll roll{path_};
  VideoFacts facts;
  facts.size = roll.size();
  facts.frames_per_second = roll.frames_per_second();
  // The rate is a double here, so 10 pictures at 15 a second last 0.667 seconds and not 0.
  facts.seconds = roll.count() / facts.frames_per_second;
  const std::string sound = sound_beside(path_);
  if (with_sound_ && files::exists(sound)) facts.sound = AudioClip{sound, sound}.decode();
  if (stopping()) return;
  const double rate = facts.frames_per_second;
  publish(std::move(facts));
  // From the last picture that begins at `from_` or before it.
  const int first = std::clamp(static_cast<int>(std::floor(from_ * rate + 1e-6)), 0, roll.count());
  for (int index = first; index < roll.count(); ++index) {
    if (!hand_over({.time = index / rate, .picture = roll.picture(index)})) return;
  }
}

void VideoFile::read_with_ffmpeg() {
  const ffmpeg::Hold hold;  // until the last picture is read: those handed over are the engine's own
  const ffmpeg::Format format = ffmpeg::open(path_);
  const int picture = ffmpeg::library().av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (picture < 0) throw std::runtime_error{"it holds no pictures"};
  const int sound = ffmpeg::library().av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, picture, nullptr, 0);
  const ffmpeg::Codec codec = open_decoder(*format, picture);
  const AVStream& stream = *format->streams[picture];

  VideoFacts facts;
  facts.size = {codec->width, codec->height};
  facts.frames_per_second =
      av_q2d(ffmpeg::library().av_guess_frame_rate(format.get(), format->streams[picture], nullptr));
  // The container gives its length in microseconds, so 12,500,000 becomes 12.5. An unknown length
  // becomes 0.
  facts.seconds = format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE : 0;
  if (sound >= 0 && with_sound_) facts.sound = decode_sound(path_, sound, [this] { return !stopping(); });
  if (stopping()) return;
  publish(std::move(facts));

  ffmpeg::Scaler scaler;
  const double unit = av_q2d(stream.time_base);
  // An unknown start time is a hugely negative number, which this turns into 0.
  const std::int64_t start = std::max<std::int64_t>(stream.start_time, 0);
  // From the last picture that begins at `from_` or before it: the ones before that are passed over.
  const double shown_for = 1 / std::max(facts_.frames_per_second, 1.0);
  // Seeking backward lands on a key frame at or before the wanted time, since later pictures are
  // decoded from it. With a time base of 1/90000, two seconds are 180000 units past `start`.
  if (from_ > 0) {
    ffmpeg::library().av_seek_frame(format.get(), picture, start + static_cast<std::int64_t>(from_ / unit),
                                    AVSEEK_FLAG_BACKWARD);
  }
  long counted = 0;
  decode(*format, *codec, picture, [&](AVFrame& frame) {
    const std::int64_t stamp = frame.best_effort_timestamp;
    const double time =
        stamp == AV_NOPTS_VALUE ? static_cast<double>(counted) * shown_for : static_cast<double>(stamp - start) * unit;
    ++counted;
    // At 25 a second each picture lasts 0.04. From 1.01, the one at 0.96 is over by 1.00 and is
    // passed over, while the one at 1.00 lasts until 1.04 and is kept.
    if (time + shown_for <= from_) return !stopping();
    // The call reuses the old context or frees it and makes another, so ownership is released to
    // it and the result taken back. Source and target sizes are equal: only the pixel format
    // changes.
    scaler.reset(ffmpeg::library().sws_getCachedContext(
        scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
        frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    VideoFrame out;
    out.picture = Bitmap{frame.width, frame.height};
    std::uint8_t* rows[] = {out.picture.rgba.data()};
    const int pitch[] = {frame.width * 4};
    ffmpeg::library().sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, rows, pitch);
    out.time = time;
    return hand_over(std::move(out));
  });
}

}  // namespace encerrado::detail
