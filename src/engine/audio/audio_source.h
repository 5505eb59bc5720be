#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/object.h"

namespace encerrado {

struct Playback;

/// How a sound is played. A change is heard at once.
struct SoundSettings {
  float volume = 1;
  float pitch = 1;
  /// Comes from its place, fades with distance and is muffled by walls. Otherwise it is heard alike everywhere.
  bool positional = false;
  float min_distance = 2;   ///< at full volume up to here
  float max_distance = 40;  ///< silent from here on
  bool ignore_listener_pause = false;
  bool bypass_reverb = false;  ///< for music, which is not in the room
  std::shared_ptr<MixerGroup> output;
};

/// Plays its clip, and any number of one-shots on top of it. Sound runs in real time, whatever the time scale.
/// A source that is disabled, or on an inactive object, is silent and starts nothing.
class AudioSource : public Component, public SoundSettings {
public:
  Sound clip;
  bool loop = false;
  bool play_on_enable = false;

  /// Starts `clip` from its beginning. Without a clip it only ends the last one.
  void play();
  /// Makes `sound` the clip and plays it.
  void play(Sound sound);
  /// Plays `sound`, if there is one, over whatever else is playing, at a share of the source's volume.
  void play_one_shot(Sound sound, float volume_scale = 1);

  // These three hold for the one-shots too.
  void stop();
  void pause();
  void unpause();

  /// Whether the clip or a one-shot is under way and not paused, by the engine's clock.
  bool playing() const;
  /// Seconds into the clip; 0 when it is stopped.
  float time() const;
  void set_time(float seconds);

  void on_enable() override;
  void on_disable() override { stop(); }

protected:
  /// Playing or paused.
  bool under_way() const;

private:
  std::shared_ptr<Playback> begin(Sound sound, float volume_scale);

  std::shared_ptr<Playback> main_;
  std::vector<std::shared_ptr<Playback>> playbacks_;
};

/// Plays `sound`, if there is one, once at a place. It is played by a source of its own, so it can be paused.
void play_clip_at_point(Sound sound, Vec3 position, float volume = 1);
/// The same with one of `takes`, drawn at random.
void play_clip_at_point(const Sounds& takes, Vec3 position, float volume = 1);

}  // namespace encerrado
