#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace encerrado {

/// The moments of a frame at which the engine's own machinery runs, in order.
enum class Phase {
  input,     ///< the keys, mouse and fingers of this frame are settled
  pointer,   ///< presses reach widgets and colliders
  services,  ///< answers from other threads are handed over
  physics,   ///< once a physics step, after `on_physics_step`
  navigation,
  animation,
  timelines,
  posing,  ///< corrections on top of the animated pose; `on_late_frame` follows
  particles,
  video,
  audio,
  drawing,
};

/// One piece of the engine's machinery: the physics world, the mixer, the renderer. See `the`.
class System : public Referent {
public:
  /// Called at every phase; a system acts at those that are its own.
  virtual void run(Phase /*phase*/) {}
  /// The new scene is built and wired, and none of its hooks has run yet.
  virtual void on_scene_built() {}
  /// The old scene's objects are gone, and the next one is not built yet.
  virtual void on_scene_cleared() {}
};

namespace detail {

template <class T>
inline T* system_instance = nullptr;

void adopt_system(std::unique_ptr<System> system, void (*forget)());

}  // namespace detail

/// Makes the world's `T` with arguments, before anything asks for it.
template <class T, class... Args>
T& install(Args&&... args) {
  auto made = std::make_unique<T>(std::forward<Args>(args)...);
  detail::system_instance<T> = made.get();
  detail::adopt_system(std::move(made), [] { detail::system_instance<T> = nullptr; });
  return *detail::system_instance<T>;
}

/// The world's `T`, or null if there is none yet.
template <class T>
T* installed() {
  return detail::system_instance<T>;
}

/// The world's one `T`, made at first use. It outlives every object, and any system that its constructor asked for
/// outlives it.
template <class T>
T& the() {
  T* existing = installed<T>();
  return existing ? *existing : install<T>();
}

}  // namespace encerrado
