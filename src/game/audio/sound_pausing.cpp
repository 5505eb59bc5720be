/*
 * Holds and releases sound through four independent components, each kept as a single instance
 * across scenes. Two watch the time scale every frame and act only when it crosses their limits;
 * the other two act when called. Those that pause single sources remember which ones they paused,
 * so that resuming does not start sounds that were already silent.
 */
#include "game/audio/sound_pausing.h"

#include "engine/animation/animator.h"
#include "engine/core/core.h"
#include "engine/navigation/nav_agent.h"

namespace encerrado {
namespace {

Refs<AudioSource> pause_playing(bool even_those_that_ignore_pauses) {
  Refs<AudioSource> paused = find_all<AudioSource>();
  std::erase_if(paused, [&](const Ref<AudioSource>& source) {
    return !source->playing() || (source->ignore_listener_pause && !even_those_that_ignore_pauses);
  });
  for (const Ref<AudioSource>& source : paused) source->pause();
  return paused;
}

/// Empties the list, and returns how long it was.
std::size_t unpause(Refs<AudioSource>& paused) {
  // A source may have been destroyed during the pause. The list is emptied afterwards, so a second
  // call resumes nothing and returns 0.
  for (const Ref<AudioSource>& source : paused) {
    if (source) source->unpause();
  }
  return std::exchange(paused, {}).size();
}

template <class T>
void add_once(Refs<T>& list, T& entry) {
  // Removing the entry before adding it keeps it in the list once, and references to destroyed
  // objects go in the same pass.
  std::erase_if(list, [&](const Ref<T>& each) { return !each || each == &entry; });
  list.emplace_back(entry);
}

}  // namespace

void GameSpeedAudioController::on_create() {
  keep_first_across_scenes(Instance, *this);
}

void GameSpeedAudioController::on_frame() {
  // The two limits differ on purpose of state: going from 0 to 0.5 stays paused, while slowing
  // from 1 to 0.5 keeps playing. The flag allows one pause per slowdown, since a second would
  // replace the list with one that lacks the sources already paused.
  if (clock::scale() <= PauseTimeScaleThreshold && !isAudioPausedByTimeScale) {
    isAudioPausedByTimeScale = true;
    PauseAllSounds();
  } else if (clock::scale() == 1 && isAudioPausedByTimeScale) {
    isAudioPausedByTimeScale = false;
    UnpauseAllSounds();
  }
}

void GameSpeedAudioController::PauseAllSounds() {
  pausedSources = pause_playing(true);
  log::info("[GameSpeedAudioController] Paused {} audio sources.", pausedSources.size());
}

void GameSpeedAudioController::UnpauseAllSounds() {
  const std::size_t count = unpause(pausedSources);
  log::info("[GameSpeedAudioController] Unpaused {} audio sources.", count);
}

void TimeScaleSoundController::on_create() {
  keep_first_across_scenes(Instance, *this);
}

void TimeScaleSoundController::on_frame() {
  const bool standing_still = clock::scale() == 0;
  // Goes on only in the frame where the state changes. Otherwise the second still frame would save
  // the silenced volume: 0.7 is saved once, 0 is set, and 0.7 comes back.
  if (std::exchange(isMutedByTimeScale, standing_still) == standing_still) return;
  if (standing_still) previousVolume = listener::volume();
  listener::set_volume(standing_still ? 0 : previousVolume);
}

void AudioManager::on_create() {
  keep_first_across_scenes(Instance, *this);
}

void AudioManager::PauseAllSounds() {
  pausedSources = pause_playing(false);
  log::info("[AudioManager] Paused {} audio sources.", pausedSources.size());
}

void AudioManager::UnpauseAllSounds() {
  const std::size_t count = unpause(pausedSources);
  log::info("[AudioManager] Unpaused {} audio sources.", count);
}

void AudioStopManager::on_create() {
  keep_first_across_scenes(Instance, *this);
}

void AudioStopManager::RegisterPausable(NavAgent& agent) {
  add_once(pausableAgents, agent);
}

void AudioStopManager::RegisterPausable(Animator& animator) {
  add_once(pausableAnimators, animator);
}

void AudioStopManager::UnregisterPausable(const NavAgent& agent) {
  std::erase(pausableAgents, &agent);
}

void AudioStopManager::UnregisterPausable(const Animator& animator) {
  std::erase(pausableAnimators, &animator);
  std::erase_if(originalAnimatorSpeeds, [&](const auto& stored) { return stored.first == &animator; });
}

void AudioStopManager::PauseGame() {
  // A repeated pause would record the speeds already set to 0 as the originals, and the animators
  // would stay frozen after resuming.
  if (std::exchange(paused_, true)) return;
  listener::set_paused(true);
  for (const Ref<NavAgent>& agent : pausableAgents) {
    if (agent && agent->on_mesh()) agent->stopped = true;
  }
  originalAnimatorSpeeds.clear();
  for (const Ref<Animator>& animator : pausableAnimators) {
    // The exchange stores the animator's speed and stops it in one step, so 1.5 is kept here and
    // given back by ResumeGame.
    if (animator) originalAnimatorSpeeds.emplace_back(animator, std::exchange(animator->speed, 0));
  }
  log::info("Game Paused manually. Sounds and registered components are stopped.");
}

void AudioStopManager::ResumeGame() {
  if (!std::exchange(paused_, false)) return;
  listener::set_paused(false);
  for (const Ref<NavAgent>& agent : pausableAgents) {
    if (agent) agent->stopped = false;
  }
  for (const auto& [animator, speed] : originalAnimatorSpeeds) {
    if (animator) animator->speed = speed;
  }
  log::info("Game Resumed manually.");
}

}  // namespace encerrado
