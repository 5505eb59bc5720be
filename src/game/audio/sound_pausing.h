#pragma once

#include <vector>

#include "engine/audio/audio.h"

// Setting the time scale to 0 stops movement but not sound. These four, each on its own, bring sound into line.
namespace encerrado {

class Animator;
class NavAgent;

/// Pauses whatever is playing when time all but stops, and resumes it when time is back at full speed.
class GameSpeedAudioController : public Component {
public:
  static inline Ref<GameSpeedAudioController> Instance;
  static constexpr float PauseTimeScaleThreshold = 0.1F;

  void on_create() override;
  void on_frame() override;

  void PauseAllSounds();
  void UnpauseAllSounds();

private:
  Refs<AudioSource> pausedSources;
  bool isAudioPausedByTimeScale = false;
};

/// Silences the listener while time stands still.
class TimeScaleSoundController : public Component {
public:
  static inline Ref<TimeScaleSoundController> Instance;

  void on_create() override;
  void on_frame() override;

private:
  float previousVolume = 1;
  bool isMutedByTimeScale = false;
};

/// Pauses, when asked, the playing sources that do not ignore the listener's pause.
class AudioManager : public Component {
public:
  static inline Ref<AudioManager> Instance;

  void on_create() override;

  void PauseAllSounds();
  void UnpauseAllSounds();

private:
  Refs<AudioSource> pausedSources;
};

/// A pause that leaves the time scale alone: it holds the listener, and the agents and animators registered with it.
class AudioStopManager : public Component {
public:
  static inline Ref<AudioStopManager> Instance;

  void on_create() override;

  void RegisterPausable(NavAgent& agent);
  void RegisterPausable(Animator& animator);
  void UnregisterPausable(const NavAgent& agent);
  void UnregisterPausable(const Animator& animator);

  bool IsPaused() const { return paused_; }
  void PauseGame();
  void ResumeGame();

private:
  Refs<NavAgent> pausableAgents;
  Refs<Animator> pausableAnimators;
  std::vector<std::pair<Ref<Animator>, float>> originalAnimatorSpeeds;
  bool paused_ = false;
};

}  // namespace encerrado
