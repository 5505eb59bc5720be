#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"

namespace encerrado {

/// A scripted scene, with all times in seconds from its start:
///
///     Timeline{}
///         .show(figure, 0, 6)
///         .position(figure, {{0, door}, {5, window, Ease::linear}})
///         .play_state(0, animator, "Walk")
///         .sound(4.5F, load_sound("glass_break"))
///         .fade(*curtain, {{5, 0}, {6, 1}})
///         .signal(6, [=] { ... })
///
/// A track whose object is gone is skipped.
class Timeline {
public:
  /// It ends with the last key, clip, switch, sound or signal, or at `seconds` if that is later.
  Timeline& lasts(float seconds);

  /// Plays `clip` on `root` and the objects below it from `at` on; a looping clip goes on until the timeline ends.
  Timeline& animate(float at, Ref<Object> root, AnimationClip clip);
  /// The object's local position.
  Timeline& position(Ref<Object> object, Curve<Vec3> position);
  /// The object's local Euler angles.
  Timeline& rotation(Ref<Object> object, Curve<Vec3> angles);
  Timeline& play_state(float at, Ref<Animator> animator, std::string state, float fade = 0);

  /// The object is active in that stretch of time, and inactive in the rest of the timeline.
  Timeline& show(Ref<Object> object, float from, float until = forever);
  /// The other way round.
  Timeline& hide(Ref<Object> object, float from, float until = forever);

  /// Drives any value for as long as `target` exists.
  Timeline& drive(Ref<Object> target, Curve<float> value, std::function<void(float)> apply);
  /// Drives the opacity of a component that has `set_alpha`.
  template <class T>
  Timeline& fade(T& target, Curve<float> alpha) {
    return drive(target.object(), std::move(alpha), [held = Ref{target}](float value) { held->set_alpha(value); });
  }

  /// A one-shot on `source`; without one it is heard alike everywhere. It pauses and stops with the director.
  Timeline& sound(float at, Sound sound, float volume = 1, Ref<AudioSource> source = {});
  Timeline& signal(float at, std::function<void()> call);

  float duration() const { return duration_; }

private:
  friend class TimelineDirector;

  struct Track {
    float start;
    Ref<Object> root;
    AnimationClip clip;
  };
  struct Signal {
    float time;
    std::function<void()> call;
  };
  struct SoundCue {
    float time;
    Sound sound;
    float volume;
    Ref<AudioSource> source;
  };

  std::vector<Track> tracks_;
  std::vector<Signal> signals_;
  std::vector<SoundCue> sounds_;
  float duration_ = 0;
};

/// Plays a timeline in game time. When it stops, everything stays as the timeline left it.
class TimelineDirector : public Component {
public:
  Timeline timeline;
  bool play_on_enable = false;
  float speed = 1;
  /// Raised when it reaches the end, is stopped, or is disabled on the way.
  Event<TimelineDirector&> stopped;

  TimelineDirector() = default;
  explicit TimelineDirector(Timeline its_timeline) : timeline{std::move(its_timeline)} {}

  /// Starts, or goes on after a pause. Nothing happens while it is playing, or while it is not live.
  void play();
  void pause();
  /// Rewinds, and cuts its sounds off.
  void stop();

  bool playing() const { return state_ == State::playing; }
  bool paused() const { return state_ == State::paused; }
  float duration() const { return timeline.duration(); }
  float time() const { return time_; }
  /// Jumps. The signals and sounds that it jumps over are left out.
  void set_time(float seconds);

  void on_enable() override;
  void on_disable() override;

private:
  friend class AnimationSystem;

  enum class State { stopped, playing, paused };

  void update();
  void apply_track(const Timeline::Track& track, float from);
  void raise_cues();
  void hold_sounds(bool held);
  void finish();
  AudioSource& own_source();

  State state_ = State::stopped;
  float time_ = 0;
  bool jumped_ = true;
  float cues_from_ = 0;  ///< what lies before this has been raised or jumped over
  std::map<const Object*, Rig> rigs_;
  Ref<AudioSource> own_source_;
  Refs<AudioSource> sounding_;
  bool sounds_held_ = false;
};

}  // namespace encerrado
