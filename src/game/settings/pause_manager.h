#pragma once

#include "engine/core/object.h"

namespace encerrado {

class Animator;
class NavAgent;
class TimelineDirector;

/// Stops and starts every timeline of the scene, leaving the time scale alone.
class PauseManager : public Component {
public:
  /// Found when it starts.
  Refs<TimelineDirector> allTimelines;

  void on_start() override;

  void SetPause(bool isPaused);
};

/// Puts its object's agent and animator under the manual pause of `AudioStopManager` while it is enabled.
class PausableObject : public Component {
public:
  Ref<NavAgent> agent;
  Ref<Animator> animator;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
};

}  // namespace encerrado
