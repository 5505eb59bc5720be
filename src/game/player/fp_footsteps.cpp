#include "game/player/fp_footsteps.h"

#include "engine/audio/audio.h"
#include "game/player/fp_controller.h"

namespace encerrado {

void FP_FootSteps::step(AudioSource& source, bool draw) {
  for (auto& [surface, clips] : footsteps) {
    if (clips.empty() || surface != get<FP_Controller>()->SurfaceTag()) continue;
    // The first place holds the clip last played.
    if (draw && clips.size() > 1)
      std::swap(clips[0], clips[1 + static_cast<std::size_t>(chance().index(clips.size() - 1))]);
    source.play(clips[0]);
  }
}

}  // namespace encerrado
