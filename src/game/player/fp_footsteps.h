#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace encerrado {

class AudioSource;

/// The steps on floors with one tag.
struct Footsteps {
  std::string SurfaceTag = "Untagged";
  Sounds stepSounds;
};

/// The player's steps, by the surface last touched.
class FP_FootSteps : public Component {
public:
  Sound jumpSound;
  Sound landSound;
  std::vector<Footsteps> footsteps;

  /// Never the same clip twice in a row, unless the surface has only one.
  void PlayFootstepSounds(AudioSource& source) { step(source, true); }
  /// The surface's first clip.
  void ResetFootstepSounds(AudioSource& source) { step(source, false); }

private:
  void step(AudioSource& source, bool draw);
};

}  // namespace encerrado
