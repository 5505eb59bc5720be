/*
 * Plays one clip at a time on an object: `play` sets up a playhead, and `update` advances it by
 * the clock's delta, poses the objects through the rig and only then raises the events passed.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation_system.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace encerrado {

AnimationClip ClipPlayer::clip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? AnimationClip{} : *found;
}

void ClipPlayer::play(std::string_view name) {
  if (const AnimationClip named = clip(name)) return play(named);
  log::warning("{} has no animation clip \"{}\".", object().path(), name);
}

void ClipPlayer::play(const AnimationClip& clip) {
  if (clip && !playing(clip.name())) playhead_ = Playhead{clip};
}

void ClipPlayer::play() {
  if (!clips.empty()) play(clips.front());
}

void ClipPlayer::on_enable() {
  the<AnimationSystem>();
  if (play_on_enable) play();
}

void ClipPlayer::update() {
  if (!playhead_) return;
  const std::vector<AnimationClip::Cue> cues = playhead_->advance(clock::delta());
  const Playhead playhead = *playhead_;  // a copy: a switch or an event may start the next clip
  // Stopping comes before posing and events, so that a clip started by one of those is not cleared
  // again.
  if (playhead.over()) stop();
  rig_.apply(object(), playhead);
  raise(cues, object());
}

}  // namespace encerrado
