/*
 * Builds scripted scenes and plays them. The `Timeline` methods reduce everything to tracks,
 * signals and sounds, and stretch the duration to fit. The director's `update` moves the time on,
 * applies the tracks in order of start, then raises the sounds and signals that have come due, and
 * finishes at the end. Tracks and signals can run code that pauses, stops or moves the director,
 * so its state is checked again between them.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/animation_system.h"
#include "engine/core/clock.h"

namespace encerrado {

Timeline& Timeline::lasts(float seconds) {
  duration_ = std::max(duration_, seconds);
  return *this;
}

Timeline& Timeline::animate(float at, Ref<Object> root, AnimationClip clip) {
  lasts(at + clip.length());
  // Tracks with the same start stay in the order of adding, so where they write the same thing the
  // one added last wins.
  tracks_.insert(std::ranges::upper_bound(tracks_, at, {}, &Track::start), {at, root, std::move(clip)});
  return *this;
}

Timeline& Timeline::position(Ref<Object> object, Curve<Vec3> position) {
  return animate(0, object, AnimationClip{}.position("", std::move(position)));
}

Timeline& Timeline::rotation(Ref<Object> object, Curve<Vec3> angles) {
  return animate(0, object, AnimationClip{}.rotation("", std::move(angles)));
}

Timeline& Timeline::play_state(float at, Ref<Animator> animator, std::string state, float fade) {
  return signal(at, [animator, state = std::move(state), fade] {
    // The animator is looked at when the signal is raised, and may be gone by then.
    if (animator) animator->cross_fade(state, fade);
  });
}

Timeline& Timeline::show(Ref<Object> object, float from, float until) {
  return animate(0, object, AnimationClip{}.show("", from, until));
}

Timeline& Timeline::hide(Ref<Object> object, float from, float until) {
  return animate(0, object, AnimationClip{}.hide("", from, until));
}

Timeline& Timeline::drive(Ref<Object> target, Curve<float> value, std::function<void(float)> apply) {
  const auto ignoring_target = [apply = std::move(apply)](Object& /*target*/, float now) { apply(now); };
  return animate(0, target, AnimationClip{}.drive("", std::move(value), ignoring_target));
}

Timeline& Timeline::sound(float at, Sound sound, float volume, Ref<AudioSource> source) {
  sounds_.push_back({at, std::move(sound), volume, source});
  return lasts(at);
}

Timeline& Timeline::signal(float at, std::function<void()> call) {
  signals_.insert(std::ranges::upper_bound(signals_, at, {}, &Signal::time), {at, std::move(call)});
  return lasts(at);
}

void TimelineDirector::play() {
  // After a pause the sounds go on with the next `update` that has time elapsing, not here.
  if (enabled() && object().active()) state_ = State::playing;
}

void TimelineDirector::pause() {
  if (!playing()) return;
  state_ = State::paused;
  hold_sounds(true);
}

void TimelineDirector::stop() {
  if (state_ == State::stopped) return;
  // Must come before `finish`, which empties the list. A timeline that reaches its end skips this,
  // and its sounds ring out.
  for (const Ref<AudioSource>& source : sounding_) {
    if (source) source->stop();
  }
  finish();
}

void TimelineDirector::finish() {
  state_ = State::stopped;
  hold_sounds(false);
  sounding_.clear();
  // As the state is `stopped` already, this does not return early even at time 0, and `jumped_` is
  // set for the next `play`.
  set_time(0);
  // Raised last, so that a handler may call `play` and start from a rewound director.
  stopped(*this);
}

void TimelineDirector::set_time(float seconds) {
  if (seconds == time_ && state_ != State::stopped) return;
  // A cue exactly at the new time is still due; those before it are not.
  time_ = cues_from_ = std::clamp(seconds, 0.0F, duration());
  jumped_ = true;
}

void TimelineDirector::on_enable() {
  the<AnimationSystem>();
  if (play_on_enable) play();
}

void TimelineDirector::on_disable() {
  if (!object().doomed()) stop();
}

void TimelineDirector::update() {
  if (!playing()) return;
  const float elapsed = clock::delta() * speed;
  hold_sounds(elapsed <= 0);
  // A jump is shown even while game time or `speed` is at 0.
  if (elapsed <= 0 && !jumped_) return;

  const float from = time_;
  time_ = std::min(time_ + std::max(elapsed, 0.0F), duration());
  // A switch or a signal may stop this very director.
  for (std::size_t i = 0; i < timeline.tracks_.size() && playing(); ++i) apply_track(timeline.tracks_[i], from);
  if (!playing()) return;
  // Cleared before the cues, so that a jump made by a signal still counts in the next `update`. A
  // signal at the very end can thus jump back and keep the timeline from finishing.
  jumped_ = false;
  raise_cues();
  if (playing() && time_ >= duration()) finish();
}

/// A clip that has ended writes no more, so that a later one, or the game, can take its objects over.
void TimelineDirector::apply_track(const Timeline::Track& track, float from) {
  if (!track.root || time_ < track.start) return;
  // The playhead is rebuilt from the time before this step. For a track starting at 2, a step from
  // 1.9 to 2.1 gives time 0 and not begun, so `advance` moves by 0.1 and includes a cue at 0.
  Playhead playhead{.clip = track.clip, .time = std::max(from - track.start, 0.0F), .begun = from > track.start};
  // Judged by the time before the step, so the step that crosses the end still writes the final
  // pose. After a jump, ended clips are written as well.
  if (playhead.over() && !jumped_) return;
  const std::vector<AnimationClip::Cue> cues = playhead.advance(time_ - track.start - playhead.time);
  // Tracks on the same root share a rig, so a later one finds the rest pose noted by an earlier
  // one.
  rigs_[track.root.get()].apply(*track.root, playhead);
  raise(cues, *track.root);
}

void TimelineDirector::raise_cues() {
  // Moved on before anything is raised, so that a signal's `set_time` is not overwritten. The next
  // stretch starts just above `time_`: a cue at 2 raised by a step ending at 2 is not raised by
  // the one after.
  const float from = std::exchange(cues_from_, std::nextafter(time_, forever));
  const auto due = [from, until = time_](float time) { return from <= time && time <= until; };
  for (const Timeline::SoundCue& cue : timeline.sounds_) {
    if (!due(cue.time)) continue;
    AudioSource& source = cue.source ? *cue.source : own_source();
    source.play_one_shot(cue.sound, cue.volume);
    sounding_.emplace_back(source);
  }
  // A signal that pauses does not hold back the others due now, as `cues_from_` is past them
  // already; one that stops the director does.
  for (std::size_t i = 0; i < timeline.signals_.size() && state_ != State::stopped; ++i) {
    if (due(timeline.signals_[i].time)) contain(timeline.signals_[i].call);
  }
}

void TimelineDirector::hold_sounds(bool held) {
  // Called on every playing `update`, but touches the sources only when the state changes.
  if (std::exchange(sounds_held_, held) == held) return;
  for (const Ref<AudioSource>& source : sounding_) {
    if (source) held ? source->pause() : source->unpause();
  }
}

AudioSource& TimelineDirector::own_source() {
  if (!own_source_) own_source_ = object().add_child("Timeline sound").add<AudioSource>();
  return *own_source_;
}

}  // namespace encerrado
