/*
 * Makes the waits that sequences suspend on, the task handle and the tweens. Awaiting a wait hands
 * it to the scheduler along with the coroutine to resume. Tweens are themselves sequences that
 * apply a value and wait a frame in turn.
 */
#include "engine/core/sequence.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/scheduler.h"

namespace encerrado {
namespace {

// Time is added before each call: with a duration of 1 and frames of 0.4, apply gets 0.4, 0.8 and
// 1. The sequence ends a frame after that last call.
Sequence tween_by(float (*frame_time)(), float duration, std::function<void(float)> apply) {
  if (duration <= 0) apply(1);
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += frame_time();
    apply(clamp01(elapsed / duration));
    co_await next_frame();
  }
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  the<detail::Scheduler>().suspend_current(std::move(*this), waiting);
}

// The deadline is fixed when this is called, not when the wait is awaited: called at 10 with 2, it
// gives 12.
Wait seconds(float duration) {
  return {.kind = Wait::Kind::game_time, .deadline = clock::detail::state.now + duration};
}

Wait real_seconds(float duration) {
  return {.kind = Wait::Kind::real_time, .deadline = clock::detail::state.real_now + duration};
}

Wait next_frame() {
  return real_seconds(0);
}

Wait next_physics_step() {
  return {.kind = Wait::Kind::physics_step};
}

Wait end_of_frame() {
  return {.kind = Wait::Kind::end_of_frame};
}

Wait until(std::function<bool()> condition) {
  return {.kind = Wait::Kind::condition, .condition = std::move(condition)};
}

bool Task::running() const {
  const auto run = run_.lock();
  return run && !run->ended && run->owner;
}

void Task::stop() {
  if (const auto run = run_.lock()) run->ended = true;
}

// The captured copy holds the run only weakly, so waiting does not keep it alive. An empty task
// lets the caller go on at once.
Wait Task::operator co_await() const {
  return until([task = *this] { return !task.running(); });
}

Sequence tween(float duration, std::function<void(float)> apply) {
  return tween_by(clock::delta, duration, std::move(apply));
}

Sequence real_tween(float duration, std::function<void(float)> apply) {
  return tween_by(clock::real_delta, duration, std::move(apply));
}

Sequence tween_from_start(float duration, std::function<void(float)> apply) {
  for (float elapsed = 0; elapsed < duration; elapsed += clock::delta()) {
    apply(clamp01(elapsed / duration));
    co_await next_frame();
  }
  apply(1);
}

}  // namespace encerrado
