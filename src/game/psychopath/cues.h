#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

// What tells the player where the psychopath is, and in what state.
namespace encerrado {

class AudioSource;
class Psicopata;
class Text;

/// His footsteps, by the tag of the floor under him.
class Pasos : public Component {
public:
  struct Footsteps {
    std::string SurfaceTag;
    Sounds stepSounds;
  };

  std::vector<Footsteps> footsteps;

  void PlayFootstepSounds(AudioSource& source);
  /// Plays the surface's first clip.
  void ResetFootstepSounds(AudioSource& source);

  void on_start() override;

private:
  std::vector<Sounds*> clips_underfoot();

  Ref<Psicopata> psicopata;
};

/// Keeps its object where he is.
class ForPlayerObject : public Component {
public:
  Ref<Object> dorv;

  void on_frame() override { object().set_pose(dorv->pose()); }
};

/// Says how long a stun will last.
class AvisoPsicopataDespierte : public Component {
public:
  Ref<Text> texto;

  void Activar();

  void on_create() override;

private:
  Sequence show();

  Ref<Psicopata> psicopata;
};

}  // namespace encerrado
