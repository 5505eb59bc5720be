/*
 * Steps coroutines from the frame loop. A new run is resumed at once up to its first wait, which
 * arrives through suspend_current and is stored on the run; later resume_due passes test that wait
 * and continue from the stored point. Ending a run only marks it, and sweep frees it, so sweep has
 * to stay outside a pass.
 */
#include "engine/core/scheduler.h"

#include <optional>

#include "engine/core/clock.h"
#include "engine/core/component.h"

namespace encerrado::detail {
namespace {

/// Frame times are floats, so a wait of a whole number of frames can fall short by a rounding error.
constexpr double tolerance = 0.00001;

// With tolerance, a deadline of 2.0 counts as reached at 1.999995. A physics wait needs a step
// later than the one it began in.
bool is_due(const Run& run, Scheduler::Moment moment) {
  using enum Wait::Kind;
  const Wait& wait = run.wait;
  if (moment == Scheduler::Moment::physics_step) {
    return wait.kind == physics_step && run.waiting_since_step < clock::step();
  }
  if (moment == Scheduler::Moment::end_of_frame) return wait.kind == end_of_frame;
  // next_frame sets a deadline that has already been reached, so this check alone holds it back
  // until another frame.
  if (run.waiting_since_frame == clock::frame()) return false;
  switch (wait.kind) {
    case game_time: return clock::detail::state.now + tolerance >= wait.deadline;
    case real_time: return clock::detail::state.real_now + tolerance >= wait.deadline;
    case condition: return wait.condition();
    default: return false;
  }
}

}  // namespace

Task Scheduler::start(Component& owner, Sequence sequence, bool delayed_call) {
  if (sequence.await_ready()) return {};
  const auto run = std::make_shared<Run>();
  run->sequence = std::move(sequence);
  run->owner = owner;
  run->delayed_call = delayed_call;
  // Nothing awaits the outermost sequence, so its caller is a no-op and control returns to resume
  // when it finishes.
  run->resume_point = run->sequence.await_suspend(std::noop_coroutine());
  runs_.push_back(run);
  resume(*run);
  return Task{run};
}

void Scheduler::stop_all(const Component& owner, bool delayed_calls) {
  for (const auto& run : runs_) {
    if (run->owner == &owner && run->delayed_call == delayed_calls) run->ended = true;
  }
}

void Scheduler::resume_due(Moment moment) {
  // By index: a resumed sequence may start others.
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    // The run itself is on the heap, so this reference holds even when runs_ reallocates.
    Run& run = *runs_[i];
    if (run.ended || !run.owner) continue;
    std::optional<bool> due;  // none if its condition failed
    run.owner->contain([&] { due = is_due(run, moment); });
    if (!due) run.ended = true;
    if (due.value_or(false)) resume(run);
  }
}

void Scheduler::sweep() {
  // Freeing a frame runs its locals' destructors, which must find the list in order.
  std::vector<std::shared_ptr<Run>> over;
  std::erase_if(runs_, [&](const std::shared_ptr<Run>& run) {
    const bool finished = run->ended || !run->owner;
    if (finished) over.push_back(run);
    return finished;
  });
}

void Scheduler::suspend_current(Wait wait, std::coroutine_handle<> resume_point) {
  current_->wait = std::move(wait);
  // This may be a nested sequence's frame; it is resumed directly, and goes back to its caller
  // when it finishes.
  current_->resume_point = resume_point;
  current_->waiting_since_frame = clock::frame();
  current_->waiting_since_step = clock::step();
}

void Scheduler::resume(Run& run) {
  // A sequence can start another while it runs, so the outer run must be current again afterwards,
  // before its own next wait is recorded.
  Run* const interrupted = std::exchange(current_, &run);
  run.resume_point.resume();
  current_ = interrupted;
  if (!run.sequence.await_ready()) return;
  run.ended = true;
  run.owner->contain([&] { run.sequence.await_resume(); });
}

}  // namespace encerrado::detail
