/*
 * Offers two separate ways to hold parts of a scene still. `PauseManager` sets the speed of the
 * timelines that it gathered at its start, so one made later is not reached. `PausableObject`
 * signs its agent and animator on and off with `AudioStopManager` as it is enabled and disabled.
 */
#include "game/settings/pause_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/core/core.h"
#include "engine/navigation/nav_agent.h"
#include "game/audio/sound_pausing.h"

namespace encerrado {

void PauseManager::on_start() {
  allTimelines = find_all<TimelineDirector>(Inactive::include);
}

void PauseManager::SetPause(bool isPaused) {
  for (const Ref<TimelineDirector>& director : allTimelines) {
    // Resuming sets the speed to 1, whatever it was before the pause.
    if (director) director->speed = isPaused ? 0 : 1;
  }
}

void PausableObject::on_create() {
  agent = get<NavAgent>();
  animator = get<Animator>();
}

void PausableObject::on_enable() {
  if (!AudioStopManager::Instance) return;
  if (agent) AudioStopManager::Instance->RegisterPausable(*agent);
  if (animator) AudioStopManager::Instance->RegisterPausable(*animator);
}

void PausableObject::on_disable() {
  if (!AudioStopManager::Instance) return;
  if (agent) AudioStopManager::Instance->UnregisterPausable(*agent);
  if (animator) AudioStopManager::Instance->UnregisterPausable(*animator);
}

}  // namespace encerrado
