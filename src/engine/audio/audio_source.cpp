/*
 * Starts and steers playbacks on behalf of a source. Each one is made in begin() and shared with
 * the AudioSystem, which moves its time on and lets go of it once it is over; the source merely
 * sets flags and time on it. main_ is the playback of the clip, while playbacks_ holds the
 * one-shots as well.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/chance.h"

namespace encerrado {
namespace {

/// Takes its object away once it has been heard.
class PassingSource : public AudioSource {
public:
  void on_frame() override {
    // A paused sound is still under way, so pausing does not cost the object its life.
    if (!under_way()) object().destroy();
  }
};

}  // namespace

void AudioSource::play() {
  // Only the clip's last playback is cut off; one-shots go on. Without a clip begin() returns
  // null, and main_ is then empty.
  if (main_) main_->stopped = true;
  main_ = begin(clip, 1);
}

void AudioSource::play(Sound sound) {
  clip = std::move(sound);
  play();
}

void AudioSource::play_one_shot(Sound sound, float volume_scale) {
  if (const auto playback = begin(std::move(sound), volume_scale)) playback->one_shot = true;
}

std::shared_ptr<Playback> AudioSource::begin(Sound sound, float volume_scale) {
  if (!sound || !enabled() || !object().active()) return nullptr;
  // Finished playbacks are cleared out here, so a source that fires many one-shots does not pile
  // them up.
  std::erase_if(playbacks_, [](const auto& playback) { return !playback->under_way(); });
  auto playback = std::make_shared<Playback>(Playback{std::move(sound), this, volume_scale});
  playbacks_.push_back(playback);
  the<AudioSystem>().playbacks.push_back(playback);
  return playback;
}

void AudioSource::stop() {
  // One that has run out is not marked as cut off as well, so the two endings stay distinct.
  for (const auto& playback : playbacks_) playback->stopped = !playback->ran_out;
  playbacks_.clear();
}

void AudioSource::pause() {
  for (const auto& playback : playbacks_) playback->paused = true;
}

void AudioSource::unpause() {
  for (const auto& playback : playbacks_) playback->paused = false;
}

bool AudioSource::playing() const {
  return std::ranges::any_of(playbacks_, [](const auto& each) { return each->under_way() && !each->paused; });
}

bool AudioSource::under_way() const {
  return std::ranges::any_of(playbacks_, &Playback::under_way);
}

float AudioSource::time() const {
  return main_ && main_->under_way() ? static_cast<float>(main_->time) : 0;
}

// In a clip of 3 seconds, 5 becomes 3, and the next advance ends it or wraps it round. A playback
// that is already over is not revived.
void AudioSource::set_time(float seconds) {
  if (!main_) return;
  main_->time = std::clamp(seconds, 0.0F, main_->clip->length());
  ++main_->jumps;
}

void AudioSource::on_enable() {
  if (play_on_enable) play();
}

void play_clip_at_point(Sound sound, Vec3 position, float volume) {
  if (!sound) return;
  auto& source = Object::create("One-shot sound").set_position(position).add<PassingSource>();
  source.positional = true;
  source.volume = volume;
  source.play(std::move(sound));
}

void play_clip_at_point(const Sounds& takes, Vec3 position, float volume) {
  if (!takes.empty()) play_clip_at_point(chance().pick(takes), position, volume);
}

}  // namespace encerrado
