#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/system.h"

namespace encerrado {

class Component;

/// One launch of the engine: its objects, its systems and the order of a frame. One exists at a time, and it is what
/// the free functions of the engine act on. Game code has no need of it.
class World {
public:
  struct Options {
    std::uint64_t seed = 1;
    /// Frames wait for other threads (a background load, a video), so that a run does not depend on their pace.
    bool lockstep = true;
  };

  explicit World(Options options);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  const Options& options() const { return options_; }

  /// One frame, `real_seconds` after the last.
  void advance(float real_seconds);
  /// Changes to the scene that `stage::load` asked for without waiting for the end of a frame.
  void load_requested_scene();
  bool quitting() const;

  /// While suspended, game time stands and no hook or sequence runs; the systems go on.
  void set_suspended(bool suspended) { suspended_ = suspended; }
  bool suspended() const { return suspended_; }

  /// Calls `hook` with every live component.
  void notify(const std::function<void(Component&)>& hook);
  /// Runs one phase out of turn, such as drawing for a picture.
  void run(Phase phase);

  Event<const std::string&> scene_loaded;

private:
  friend void detail::adopt_system(std::unique_ptr<System> system, void (*forget)());

  struct Installed {
    std::unique_ptr<System> system;
    void (*forget)();
  };

  void tick_clock(float real_seconds) const;
  void run_physics_steps();
  void tell_systems(void (System::*notice)());

  Options options_;
  std::vector<Installed> systems_;
  bool suspended_ = false;
};

/// Keeps the allocator lean: a couple of memory pools however many threads there are, and large blocks handed back
/// as soon as they are freed. A world does it as it is made.
void keep_memory_lean();
/// Hands back to the system the free memory that the allocator keeps for itself, as a scene change leaves much of.
void return_free_memory();

}  // namespace encerrado
