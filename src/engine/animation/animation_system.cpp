/*
 * Runs the animation components in three phases, so that timelines follow animators and clip
 * players, and posing corrections go on top of both.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/core/search.h"

namespace encerrado {

template <class T, class... Args>
void AnimationSystem::update_live(Args&... args) {
  for_each_live<T>([&](T& each) { each.contain([&] { each.update(args...); }); });
}

void AnimationSystem::run(Phase phase) {
  if (phase == Phase::animation) {
    // Last time's corrections come off first: an animator whose clip is over writes nothing, so
    // they would otherwise pile up on its pose.
    corrections_.undo();
    update_live<Animator>();
    update_live<ClipPlayer>();
  } else if (phase == Phase::timelines) {
    update_live<TimelineDirector>();
  } else if (phase == Phase::posing) {
    update_live<FootGrounding>();
    update_live<FullBodyIk>(corrections_);
    // The disabled ones too: they ease out.
    for (const auto& look : find_all<HeadLookAt>()) look->contain([&] { look->update(corrections_); });
  }
}

}  // namespace encerrado
