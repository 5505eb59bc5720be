/*
 * Turns clips and times into transforms and values on the objects below a root. `bind` matches a
 * clip's tracks to objects once and gives each animated property a channel that keeps its rest
 * value. `pose` blends several playheads over that rest before it writes, while `apply` writes a
 * single clip directly. Both take the time from a `Playhead`, whose `advance` also collects the
 * events passed.
 */
#include "engine/animation/rig.h"

namespace encerrado {
namespace {

using Property = AnimationClip::Property;

Vec4 packed(Quat rotation) {
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vec4 packed(Vec3 vector) {
  return {vector, 0};
}

Ref<Object> target_below(Object& root, const std::string& name) {
  return name.empty() ? Ref{root} : root.descendant(name);
}

}  // namespace

std::vector<AnimationClip::Cue> Playhead::advance(float seconds) {
  const AnimationClip::Content& content = clip.content();
  // The first step starts from -1 so that a cue at time 0 passes the strict `from < due` below.
  const float from = std::exchange(begun, true) ? time : -1;
  time += std::max(seconds, 0.0F);
  if (content.cues.empty()) return {};

  const bool repeats = content.loops && content.length > 0;
  // Rounds are counted from 0. In a clip of length 2 with a cue at 0.5, a step from 1.8 to 4.6
  // covers rounds 0 to 2 and passes the cue at 2.5 and at 4.5, but not the one at 0.5 again.
  const int first_round = repeats ? static_cast<int>(std::max(from, 0.0F) / content.length) : 0;
  const int last_round = repeats ? static_cast<int>(time / content.length) : 0;
  std::vector<AnimationClip::Cue> passed;
  for (int round = first_round; round <= last_round; ++round) {
    for (const AnimationClip::Cue& cue : content.cues) {
      const float due = static_cast<float>(round) * content.length + cue.time;
      if (from < due && due <= time) passed.push_back(cue);
    }
  }
  return passed;
}

float Playhead::time_in_clip() const {
  if (clip.endless()) return time;
  const float length = clip.length();
  // A looping clip wraps, so time 4.6 in a length of 2 is 0.6; any other clip holds its last
  // moment.
  return clip.content().loops && length > 0 ? std::fmod(time, length) : std::min(time, length);
}

void raise(const std::vector<AnimationClip::Cue>& cues, Object& owner) {
  for (const AnimationClip::Cue& cue : cues) contain_failure(typeid(AnimationClip), [&] { cue.call(owner); });
}

Vec4 Rig::Channel::at_rest() const {
  if (property == Property::rotation) return packed(rest.rotation);
  return packed(property == Property::position ? rest.position : rest_scale);
}

Vec4 Rig::Channel::sample(const AnimationClip::TransformTrack& track, float time) const {
  const Vec3 key = track.curve(time);
  switch (property) {
    // A key relative to rest is an offset along the object's own axes at rest, hence the turn by
    // the rest rotation.
    case Property::position: return packed(track.from_rest ? rest.position + rest.rotation * key : key);
    case Property::rotation: return packed(track.from_rest ? rest.rotation * from_euler(key) : from_euler(key));
    case Property::scale: break;
  }
  // A scale key multiplies the rest scale, whether or not the track is marked `from_rest`.
  return packed(rest_scale * key);
}

void Rig::Channel::blend_to(Vec4 other, float weight) {
  if (weight >= 1) {
    value = other;
  } else if (property == Property::rotation) {
    value = glm::normalize(glm::mix(value, dot(value, other) < 0 ? -other : other, weight));  // the short way round
  } else {
    value = glm::mix(value, other, weight);
  }
}

void Rig::Channel::write() const {
  if (!target) return;
  const Vec3 vector{value};
  // The constructor takes w first, whereas `packed` stores it last.
  const Quat rotation{value.w, value.x, value.y, value.z};
  // Writing a transform disturbs colliders and cached bounds, even with the value that it had.
  if (property == Property::position && target->local_position() != vector) target->set_local_position(vector);
  if (property == Property::rotation && target->local_rotation() != rotation) target->set_local_rotation(rotation);
  if (property == Property::scale && target->local_scale() != vector) target->set_local_scale(vector);
}

void Rig::pose(Object& root, std::span<const Playhead> playheads) {
  // All clips are bound before anything is blended: binding may add channels, and these too must
  // start from rest in the next loop.
  for (const Playhead& playhead : playheads) bind(root, playhead.clip);
  for (Channel& channel : channels_) channel.value = channel.at_rest();
  for (const Playhead& playhead : playheads) lay_over(bind(root, playhead.clip), playhead);
  for (Channel& channel : channels_) {
    // A channel that has just ceased to be posed is written once more, with its rest value, and
    // then left alone.
    if (channel.posed || channel.was_posed) channel.write();
    channel.was_posed = std::exchange(channel.posed, false);
  }
}

void Rig::lay_over(const Binding& binding, const Playhead& playhead) {
  const float time = playhead.time_in_clip();
  const float weight = smooth(playhead.weight);
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    Channel& channel = channels_[i];
    // Clips bound later may have added channels, so this binding's list can be shorter than
    // `channels_`.
    const auto* track = i < binding.track_of_channel.size() ? binding.track_of_channel[i] : nullptr;
    // Once a playhead has posed a channel, those laid over it count there even without a track:
    // they draw it towards rest by their weight. Channels that no playhead has posed so far are
    // passed over.
    channel.posed = channel.posed || track;
    if (channel.posed) channel.blend_to(track ? channel.sample(*track, time) : channel.at_rest(), weight);
  }
}

void Rig::apply(Object& root, const Playhead& playhead) {
  const Binding& binding = bind(root, playhead.clip);
  const float time = playhead.time_in_clip();
  for (std::size_t i = 0; i < binding.track_of_channel.size(); ++i) {
    if (const auto* track = binding.track_of_channel[i]) {
      channels_[i].value = channels_[i].sample(*track, time);
      channels_[i].write();
    }
  }
  drive(root, playhead.clip, time);
}

void Rig::drive(Object& root, const AnimationClip& clip, float time) {
  if (clip.content().values.empty()) return;
  const Binding& binding = bind(root, clip);
  for (std::size_t i = 0; i < binding.value_targets.size(); ++i) {
    const AnimationClip::ValueTrack& track = binding.clip.content().values[i];
    if (const Ref<Object>& target = binding.value_targets[i]) track.apply(*target, track.curve(time));
  }
}

void Rig::distrust() {
  // Channels that no clip poses are then written at rest too, as if they had been posed the last
  // time.
  for (Channel& channel : channels_) channel.was_posed = true;
}

const Rig::Binding& Rig::bind(Object& root, const AnimationClip& clip) {
  if (const auto known = std::ranges::find(bindings_, clip, &Binding::clip); known != bindings_.end()) return *known;
  // A deque, because adding at its end leaves references to earlier bindings valid; a vector could
  // move them.
  Binding& binding = bindings_.emplace_back(Binding{clip});
  for (const AnimationClip::TransformTrack& track : clip.content().transforms) {
    const Ref<Object> target = target_below(root, track.target);
    if (!target) continue;
    const std::size_t channel = channel_for(*target, track.property);
    // `channel_for` may just have added a channel, so the list must grow before it is indexed.
    binding.track_of_channel.resize(channels_.size());
    binding.track_of_channel[channel] = &track;
  }
  for (const AnimationClip::ValueTrack& track : clip.content().values) {
    // Added even when no object was found, so that targets and value tracks keep the same indexes.
    binding.value_targets.push_back(target_below(root, track.target));
  }
  return binding;
}

std::size_t Rig::channel_for(Object& target, Property property) {
  // The pose that the object has at this moment becomes its rest, so a channel should be made
  // before its property is moved.
  Channel channel{target, property, target.local_pose(), target.local_scale()};
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].target != &target) continue;
    if (channels_[i].property == property) return i;
    // Another of its properties is animated already, and may be away from rest by now.
    if (channels_[i].property == Property::rotation && property == Property::position) {
      // `sample` turns position keys by the rest rotation, so a position channel needs the true
      // one. Other channels use only the rest value of their own property.
      channel.rest.rotation = channels_[i].rest.rotation;
    }
  }
  channels_.push_back(channel);
  return channels_.size() - 1;
}

}  // namespace encerrado
