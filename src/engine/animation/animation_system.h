#pragma once

#include "engine/animation/posing.h"
#include "engine/core/system.h"

namespace encerrado {

/// Runs animators and clip players, then timelines, then the corrections on top of what they posed.
class AnimationSystem : public System {
public:
  void run(Phase phase) override;

private:
  template <class T, class... Args>
  static void update_live(Args&... args);

  PoseEdits corrections_;
};

}  // namespace encerrado
