#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace encerrado {

namespace detail {
struct Run;
}

/// What a sequence is waiting for. Made by `seconds`, `next_frame` and their like below.
struct [[nodiscard]] Wait {
  enum class Kind { game_time, real_time, condition, physics_step, end_of_frame };

  Kind kind = Kind::game_time;
  double deadline = 0;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}
};

Wait seconds(float duration);
/// Counts on while the game is paused.
Wait real_seconds(float duration);
Wait next_frame();
Wait next_physics_step();
/// After this frame is drawn.
Wait end_of_frame();
/// Goes on at once if the condition already holds; otherwise it is tested once a frame.
Wait until(std::function<bool()> condition);

/// A routine that waits and resumes. `Component::start` runs one; `co_await` runs one inside another.
/// It outlives its caller's statement, so it takes its parameters by value.
class [[nodiscard]] Sequence {
public:
  struct promise_type {
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    struct ReturnToCaller : std::suspend_always {
      static std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept {
        return finished.promise().caller;
      }
    };

    Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    static std::suspend_always initial_suspend() { return {}; }
    static ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : frame_{std::exchange(other.frame_, {})} {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Sequence() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return !frame_ || frame_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
  }

private:
  explicit Sequence(std::coroutine_handle<promise_type> frame) : frame_{frame} {}

  std::coroutine_handle<promise_type> frame_;
};

/// A started sequence or a pending delayed call. Dropping the handle does not stop it.
class Task {
public:
  Task() = default;
  explicit Task(std::weak_ptr<detail::Run> run) : run_{std::move(run)} {}

  bool running() const;
  explicit operator bool() const { return running(); }
  /// A sequence that is stopped from within finishes the step that it is in.
  void stop();

  /// Waits until it has ended.
  Wait operator co_await() const;

private:
  std::weak_ptr<detail::Run> run_;
};

/// Calls `apply` once a frame, starting now, with the share of `duration` that has passed; the last call gets 1.
Sequence tween(float duration, std::function<void(float)> apply);
/// The same in real time.
Sequence real_tween(float duration, std::function<void(float)> apply);
/// Calls `apply` once a frame, starting now, with the share that had passed before that frame, so the first call gets
/// 0; the call with 1 comes in the frame in which the time runs out, and the sequence ends in it.
Sequence tween_from_start(float duration, std::function<void(float)> apply);

}  // namespace encerrado
