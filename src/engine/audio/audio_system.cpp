/*
 * Moves every playback on by real time, once in each audio phase. Those that are over are then
 * dropped, so the Speakers, if installed, are handed just what is under way. The listener
 * functions read and write the same system's fields.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/speakers.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"

namespace encerrado {
namespace {

// A playback without a usable source is stopped first, because held(), loops() and the pitch all
// go through the source. The fresh flag is used up even when the playback is held.
void advance(Playback& playback) {
  const AudioSource* source = playback.source.get();
  if (!source || !source->enabled() || !source->object().active()) playback.stopped = true;
  // The time before its first frame, a whole scene load perhaps, is not its own.
  if (std::exchange(playback.fresh, false) || playback.stopped || playback.held()) return;

  // A negative pitch stands still rather than running backwards.
  playback.time += clock::real_delta() * std::max(source->pitch, 0.0F);
  const double length = playback.clip->length();
  if (playback.time < length) return;
  if (playback.loops() && length > 0) {
    // The overshoot is kept: 5.5 seconds into a clip of 2 becomes 1.5. A clip of no length ends
    // instead, as it has nothing to wrap by.
    playback.time = std::fmod(playback.time, length);
  } else {
    playback.ran_out = true;
  }
}

}  // namespace

bool Playback::held() const {
  return paused || World::current().suspended() || (listener::paused() && !source->ignore_listener_pause);
}

void AudioSystem::run(Phase phase) {
  if (phase != Phase::audio) return;
  // Listeners leave the list only here, so the last one left is the live one enabled last.
  std::erase_if(listeners, [](const Ref<AudioListener>& each) { return !each || !each->live(); });
  if (!listeners.empty()) ears_ = listeners.back()->object().pose();

  for (const auto& playback : playbacks) advance(*playback);
  std::erase_if(playbacks, [](const auto& playback) { return !playback->under_way(); });
  if (auto* speakers = installed<Speakers>()) speakers->play(*this);
}

void AudioListener::on_enable() {
  the<AudioSystem>().listeners.emplace_back(this);
}

float listener::volume() {
  return the<AudioSystem>().volume;
}

void listener::set_volume(float volume) {
  the<AudioSystem>().volume = clamp01(volume);
}

bool listener::paused() {
  return the<AudioSystem>().paused;
}

void listener::set_paused(bool paused) {
  the<AudioSystem>().paused = paused;
}

void listener::set_muffling_layers(LayerMask layers) {
  the<AudioSystem>().muffling_layers = layers;
}

}  // namespace encerrado
