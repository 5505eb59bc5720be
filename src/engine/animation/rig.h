#pragma once

#include <deque>
#include <span>

#include "engine/animation/animation_clip.h"

namespace encerrado {

/// A clip on its way.
struct Playhead {
  AnimationClip clip;
  float time = 0;    ///< since its start; it grows on through every round of a looping clip
  float weight = 1;  ///< how much of the pose beneath it this one covers
  bool begun = false;

  /// Moves on, and returns the events passed, in order.
  std::vector<AnimationClip::Cue> advance(float seconds);
  float time_in_clip() const;
  bool played_through() const { return begun && time >= clip.length() && !clip.endless(); }
  /// Nothing more will change.
  bool over() const { return played_through() && !clip.content().loops; }
};

/// Calls the events with `owner`. One that fails is logged, and does not keep the others from being called.
void raise(const std::vector<AnimationClip::Cue>& cues, Object& owner);

/// Joins the tracks of clips to the objects below one root, and remembers their rest poses.
class Rig {
public:
  /// Writes the transforms of the playheads, each laid over those before it by its weight. What was posed the last
  /// time and is not now goes back to rest.
  void pose(Object& root, std::span<const Playhead> playheads);
  /// Writes one clip's transforms and values, and leaves all else alone.
  void apply(Object& root, const Playhead& playhead);
  /// Writes a clip's values and switches as they are at `time`.
  void drive(Object& root, const AnimationClip& clip, float time);
  /// The next `pose` writes all that was ever animated, for something else may have moved it.
  void distrust();

private:
  /// One property of one object. A value is a vector, or the four numbers of a rotation.
  struct Channel {
    Ref<Object> target;
    AnimationClip::Property property;
    Pose rest;
    Vec3 rest_scale;
    Vec4 value;
    bool posed = false;
    bool was_posed = false;

    Vec4 at_rest() const;
    Vec4 sample(const AnimationClip::TransformTrack& track, float time) const;
    void blend_to(Vec4 other, float weight);
    void write() const;
  };
  struct Binding {
    AnimationClip clip;
    std::vector<const AnimationClip::TransformTrack*> track_of_channel;  ///< null where the clip has none
    Refs<Object> value_targets;
  };

  const Binding& bind(Object& root, const AnimationClip& clip);
  std::size_t channel_for(Object& target, AnimationClip::Property property);
  void lay_over(const Binding& binding, const Playhead& playhead);

  std::vector<Channel> channels_;
  std::deque<Binding> bindings_;
};

}  // namespace encerrado
