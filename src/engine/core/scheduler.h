#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/system.h"

namespace encerrado {

class Component;

namespace detail {

/// One started sequence, with whatever it has nested.
struct Run {
  Sequence sequence;
  Ref<Component> owner;
  bool delayed_call = false;  ///< goes on while the owner's object is inactive
  bool ended = false;
  std::coroutine_handle<> resume_point;
  Wait wait;
  std::int64_t waiting_since_frame = 0;
  std::int64_t waiting_since_step = 0;
};

/// Resumes sequences and delayed calls, in the order in which they were started.
class Scheduler : public System {
public:
  enum class Moment { frame, physics_step, end_of_frame };

  Task start(Component& owner, Sequence sequence, bool delayed_call);
  void stop_all(const Component& owner, bool delayed_calls);
  void resume_due(Moment moment);
  /// Frees what has ended.
  void sweep();

  void suspend_current(Wait wait, std::coroutine_handle<> resume_point);

private:
  void resume(Run& run);

  std::vector<std::shared_ptr<Run>> runs_;
  Run* current_ = nullptr;
};

}  // namespace detail
}  // namespace encerrado
