/*
 * Drives video players once a frame: a system calls `advance()` on the players that have asked to
 * be prepared, and each takes pictures from its own reader thread and puts the due one into a
 * texture. Control runs from `prepare()`, which only sets flags, through opening the file and
 * `become_prepared()` to `show_due_pictures()` and `finish()`. `time_` is the playing position; it
 * grows by game time and is corrected by the sound. Outside lockstep nothing here waits for the
 * reader's pictures; in lockstep each wait is bounded and its time is added up.
 */
#include "engine/video/video_player.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/system.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/video/video_file.h"

namespace encerrado {
namespace {

/// Hands every player its turn at the frame's `video` phase.
class VideoSystem : public System {
public:
  Refs<VideoPlayer> players;

  void run(Phase phase) override {
    if (phase != Phase::video) return;
    std::erase_if(players, [](const Ref<VideoPlayer>& player) { return !player; });
    // Goes through a copy, because an event raised during `advance()` may prepare another player
    // and so add to `players`.
    for (const Ref<VideoPlayer> player : Refs<VideoPlayer>{players}) {
      player->contain([&] { player->advance(); });
    }
  }
};

/// How far the pictures may drift from the sound before they are brought back to it.
constexpr double drift = 0.08;

/// How long a frame waits for the reader in lockstep, where a run must not depend on its pace.
double patience() {
  return World::current().options().lockstep ? 5.0 : 0.0;
}

// One sum for all players, which only grows.
std::chrono::steady_clock::duration waited{};

/// Does `wait`, counting the time in lockstep.
template <class Wait>
auto counted(Wait&& wait) {
  const auto began = std::chrono::steady_clock::now();
  auto result = wait();
  waited += std::chrono::steady_clock::now() - began;
  return result;
}

}  // namespace

std::chrono::steady_clock::duration VideoPlayer::waited_for_reading() {
  return waited;
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

std::string VideoPlayer::path() const {
  return source == Source::url ? url : assets::path(clip.asset);
}

void VideoPlayer::on_start() {
  if (play_on_awake) play();
}

void VideoPlayer::on_disable() {
  stop();
}

void VideoPlayer::prepare() {
  if (wanted_) return;
  if (source == Source::clip ? !clip : url.empty()) {
    error_received("the video player has nothing to play");
    return;
  }
  wanted_ = true;
  prepared_ = false;
  // `start_` may have been set by `set_time()` before the file was opened, so the position begins
  // there and not at 0.
  time_ = start_;
  frame_ = -1;
  auto& system = the<VideoSystem>();
  // A stopped player stays in the list, so it is looked up first: listed twice, it would advance
  // twice a frame and run at double speed.
  if (std::ranges::find(system.players, Ref<VideoPlayer>{this}) == system.players.end())
    system.players.emplace_back(this);
}

void VideoPlayer::play() {
  prepare();
  if (!wanted_) return;
  playing_ = true;
  if (prepared_) start_sound();
}

void VideoPlayer::pause() {
  playing_ = false;
  // The source may have been given another clip meanwhile; only the video's own sound is paused.
  if (audio_output && sound_ && audio_output->clip == sound_) audio_output->pause();
}

void VideoPlayer::stop() {
  const bool sounding = audio_output && sound_ && audio_output->clip == sound_;
  if (sounding && audio_output->live()) audio_output->stop();
  file_.reset();
  waiting_.reset();
  wanted_ = playing_ = prepared_ = false;
  time_ = start_ = 0;
  frame_ = -1;
}

void VideoPlayer::set_time(double seconds) {
  start_ = time_ = std::max(seconds, 0.0);
  // The picture kept back was read from the old position. The reader cannot seek, so an open file
  // is replaced by a new reader that begins at `start_`.
  waiting_.reset();
  if (file_) open_file();
  if (audio_output && sound_ && audio_output->clip == sound_ && audio_output->live()) {
    audio_output->set_time(static_cast<float>(time_));
  }
}

void VideoPlayer::open_file() {
  const std::string file = path();
  const bool with_sound = !sound_ || sound_of_ != file;
  // Decoding the whole track is costly, so it is asked for only while the player is unprepared and
  // has no sound of this file yet. A seek or a loop reuses `sound_`.
  file_ = std::make_unique<detail::VideoFile>(file, start_, with_sound && !prepared_);
}

void VideoPlayer::advance() {
  if (!wanted_) return;
  if (!file_) open_file();
  // `failure()` returns a copy, so the text outlives `stop()`, which destroys the reader.
  if (const auto failure = file_->failure()) {
    stop();
    return error_received(fmt::format("{}: {}", path(), *failure));
  }
  if (!prepared_) {
    // `await_facts()` returns nothing, while `counted` needs a value to pass on, hence the `true`.
    if (!file_->facts()) counted([&] { return (file_->await_facts(patience()), true); });
    if (!file_->facts()) return;
    become_prepared();
  }
  if (!playing_) return;
  if (wait_for_first_frame && frame_ < 0) {
    if (!waiting_) waiting_ = counted([&] { return file_->next(patience()); });
    // Returning before the clock is advanced is what makes time stand still.
    if (!waiting_) return;
  }
  time_ += clock::delta();
  if (audio_output && sound_ && audio_output->clip == sound_ && audio_output->playing()) {
    const double heard = audio_output->time();
    // With the sound at 1.00, a position of 1.05 is left alone, while 1.09 is set back to 1.00.
    // Small differences are tolerated so that the pictures do not jitter.
    if (std::abs(heard - time_) > drift) time_ = heard;
  }
  show_due_pictures();
  // The last picture stays until the full length has passed, as the sound may go on after it. With
  // an unknown length of 0, the end comes as soon as the pictures run out.
  if (file_->exhausted() && !waiting_ && time_ >= length_) finish();
}

void VideoPlayer::become_prepared() {
  const detail::VideoFacts& facts = *file_->facts();
  prepared_ = true;
  size_ = facts.size;
  length_ = facts.seconds;
  if (sound_of_ != path()) {
    sound_of_ = path();
    sound_ = facts.sound ? std::make_shared<AudioClip>(fmt::format("sound of {}", path()), *facts.sound) : nullptr;
  }
  has_sound_ = sound_ != nullptr;
  if (!target_texture)
    target_texture = std::make_shared<Texture>(Bitmap{size_.width, size_.height, colors::black}, Sampling::flat());
  prepare_completed();
  if (playing_) start_sound();
}

void VideoPlayer::start_sound() {
  if (!audio_output || !sound_ || !audio_output->live()) return;
  // Keeps a sound that is already running from being started over, as when a `prepare_completed`
  // handler has called `play()`.
  if (audio_output->clip == sound_ && audio_output->playing()) return;
  audio_output->clip = sound_;
  audio_output->play();
  audio_output->set_time(static_cast<float>(time_));
}

void VideoPlayer::show_due_pictures() {
  // At time 0.20 with pictures at 0.13, 0.20 and 0.27, the first is taken and then replaced by the
  // second, while the third stays in `waiting_` for a later frame. Without `skip_on_drop` the loop
  // ends after one, so late pictures are shown one a frame.
  std::optional<detail::VideoFrame> due;
  while (true) {
    if (!waiting_) waiting_ = counted([&] { return file_->next(patience()); });
    // The first picture is shown at once, however late the reader was with it.
    if (!waiting_ || (waiting_->time > time_ && !(frame_ < 0 && !due))) break;
    if (due && !skip_on_drop) break;
    due = std::exchange(waiting_, std::nullopt);
  }
  if (!due) return;
  target_texture->update(std::move(due->picture));
  ++frame_;
  if (send_frame_ready_events) frame_ready(frame_);
}

void VideoPlayer::finish() {
  loop_point_reached();
  if (!looping) {
    playing_ = false;
    return;
  }
  // `stop()` sets the start back to 0 but keeps the decoded sound, so the next round opens the
  // file anew from its beginning without decoding the track again.
  stop();
  play();
}

}  // namespace encerrado
