/*
 * Builds clips through chained calls, each of which goes through `edit` to reach the content and
 * stretch its length. Copies share one content until one of them is edited, which then gets its
 * own. Transform tracks, driven values and cues are only stored here; playing them is up to
 * whoever reads `content`.
 */
#include "engine/animation/animation_clip.h"

namespace encerrado {

AnimationClip::AnimationClip(std::string name) : content_{std::make_shared<Content>(Content{std::move(name)})} {}

const AnimationClip::Content& AnimationClip::content() const {
  static const Content nothing;
  return content_ ? *content_ : nothing;
}

AnimationClip::Content& AnimationClip::edit(float reaching) {
  // The count is 0 for an empty clip and above 1 for a shared one; both get fresh content here, so
  // an edit never shows in another copy.
  if (content_.use_count() != 1) content_ = std::make_shared<Content>(content());
  content_->length = std::max(content_->length, reaching);
  return *content_;
}

AnimationClip& AnimationClip::lasts(float seconds) {
  edit(seconds);
  return *this;
}

AnimationClip& AnimationClip::looping() {
  edit(0).loops = true;
  return *this;
}

AnimationClip& AnimationClip::add(TransformTrack track) {
  // The end has to be read before the track is moved away below.
  Content& content = edit(track.curve.end());
  content.has_functions |= track.curve.is_function();
  content.transforms.push_back(std::move(track));
  return *this;
}

AnimationClip& AnimationClip::move(std::string target, Curve<Vec3> offset) {
  return add({std::move(target), Property::position, true, std::move(offset)});
}

AnimationClip& AnimationClip::turn(std::string target, Curve<Vec3> angles) {
  return add({std::move(target), Property::rotation, true, std::move(angles)});
}

AnimationClip& AnimationClip::scale(std::string target, Curve<Vec3> factor) {
  return add({std::move(target), Property::scale, true, std::move(factor)});
}

AnimationClip& AnimationClip::position(std::string target, Curve<Vec3> position) {
  return add({std::move(target), Property::position, false, std::move(position)});
}

AnimationClip& AnimationClip::rotation(std::string target, Curve<Vec3> angles) {
  return add({std::move(target), Property::rotation, false, std::move(angles)});
}

AnimationClip& AnimationClip::drive(std::string target, Curve<float> value, std::function<void(Object&, float)> apply) {
  Content& content = edit(value.end());
  content.has_functions |= value.is_function();
  content.values.push_back({std::move(target), std::move(value), std::move(apply)});
  return *this;
}

AnimationClip& AnimationClip::show(std::string target, float from, float until) {
  return switch_between(std::move(target), from, until, true);
}

AnimationClip& AnimationClip::hide(std::string target, float from, float until) {
  return switch_between(std::move(target), from, until, false);
}

AnimationClip& AnimationClip::switch_between(std::string target, float from, float until, bool active) {
  // Two keys at `from` make a jump from 0 to 1. Showing from 2 until 5 adds a step back to 0 at 5.
  // With `forever` there is no closing key, as it would make the clip's length infinite.
  std::vector<Keyframe<float>> inside{{from, 0}, {from, 1}};
  if (until != forever) inside.push_back({until, 0, Ease::step});
  return drive(std::move(target), std::move(inside),
               [active](Object& object, float is_inside) { object.set_active((is_inside > 0) == active); });
}

AnimationClip& AnimationClip::event(float time, std::function<void(Object&)> call) {
  std::vector<Cue>& cues = edit(time).cues;
  // Keeps the cues sorted by time, and those with equal times in the order they were added.
  cues.insert(std::ranges::upper_bound(cues, time, {}, &Cue::time), {time, std::move(call)});
  return *this;
}

}  // namespace encerrado
