/*
 * Passes a component's requests on to two shared services: the registry settles enabling and
 * destruction, and the scheduler runs sequences and delayed calls. A delayed call is itself a
 * small sequence, started with the flag that lets it be cancelled apart from the ordinary ones.
 */
#include "engine/core/component.h"

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/scheduler.h"

namespace encerrado {
namespace {

// The coroutine owns the callable, so a lambda's captures outlive every wait of the sequence it
// made.
Sequence keep_and_run(std::function<Sequence()> make_sequence) {
  co_await make_sequence();
}

Sequence call_once(float delay, std::function<void()> call) {
  co_await seconds(delay);
  call();
}

Sequence call_repeatedly(float first_delay, float interval, std::function<void()> call) {
  // Each deadline builds on the last one, not on the time of the call, so lateness does not add
  // up: from 10 with a first delay of 1 and an interval of 0.5 come 11, 11.5, 12.
  for (double due = clock::detail::state.now + first_delay;; due += interval) {
    co_await Wait{.kind = Wait::Kind::game_time, .deadline = due};
    call();
  }
}

}  // namespace

Vec3 Component::position() const {
  return object_->position();
}

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  the<detail::Registry>().settle({this});
}

void Component::destroy() {
  the<detail::Registry>().doom(*this);
}

void Component::set_enabled(const Ref<Component>& other, bool enabled) {
  encerrado::set_enabled(other, enabled);
}

void Component::destroy(const Ref<Object>& object) {
  encerrado::destroy(object);
}

Task Component::start(Sequence sequence) {
  if (!object_->active()) return {};
  // Set before the sequence runs to its first wait, so that `stop_sequences` called from inside it
  // still reaches the scheduler.
  has_started_sequences_ = true;
  return the<detail::Scheduler>().start(*this, std::move(sequence), false);
}

Task Component::start(std::function<Sequence()> make_sequence) {
  return start(keep_and_run(std::move(make_sequence)));
}

void Component::stop_sequences() {
  // Clearing the flag lets repeated stops skip the scheduler until something starts again.
  if (std::exchange(has_started_sequences_, false)) the<detail::Scheduler>().stop_all(*this, false);
}

Task Component::after(float delay, std::function<void()> call) {
  return the<detail::Scheduler>().start(*this, call_once(delay, std::move(call)), true);
}

Task Component::every(float first_delay, float interval, std::function<void()> call) {
  return the<detail::Scheduler>().start(*this, call_repeatedly(first_delay, interval, std::move(call)), true);
}

void Component::cancel_delayed_calls() {
  the<detail::Scheduler>().stop_all(*this, true);
}

}  // namespace encerrado
