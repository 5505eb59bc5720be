#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace encerrado {

class Collider;
class Object;
struct Contact;
struct ControllerHit;
struct PointerEvent;

namespace detail {

class Registry;

/// Which of the frequent hooks a class replaces; the engine calls only those.
struct Hooks {
  bool frame = false;
  bool late_frame = false;
  bool physics_step = false;
  bool object_changed = false;
};

}  // namespace detail

enum class ObjectChange { pose, layer, parent };

/// A piece of behaviour on a scene object. Made by `Object::add`; its constructor cannot see the object yet.
class Component : public Referent {
public:
  Object& object() const { return *object_; }
  /// The object's world position.
  Vec3 position() const;

  /// Another component of the same object, or empty.
  template <class T>
  Ref<T> get() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  /// Enabled, on an active object: between `on_enable` and `on_disable`.
  bool live() const { return live_; }
  /// Takes this component off its object at the end of the frame.
  void destroy();
  // The same for others, which may be gone. These stand in for the free functions, which the two above would hide.
  static void set_enabled(const Ref<Component>& other, bool enabled);
  static void destroy(const Ref<Object>& object);
  /// Grows in the order of building.
  std::uint64_t serial() const { return serial_; }

  /// Runs the sequence at once up to its first wait. It goes on while this component is disabled and ends when the
  /// object is deactivated or destroyed. On an inactive object nothing starts.
  Task start(Sequence sequence);
  /// The same for a lambda, whose captures are kept for as long as it runs.
  Task start(std::function<Sequence()> make_sequence);
  void stop_sequences();

  /// A delayed call, in game time. It is made even if the object is inactive by then.
  Task after(float delay, std::function<void()> call);
  Task every(float first_delay, float interval, std::function<void()> call);
  void cancel_delayed_calls();

  /// Runs `work`; if it throws, logs an error in this component's name and carries on.
  template <class Work>
  void contain(Work&& work) const {
    contain_failure(typeid(*this), work);
  }

  /// Once, when the object first becomes active, even if this component is disabled.
  virtual void on_create() {}
  virtual void on_enable() {}
  /// Once, before the first frame in which this component is enabled.
  virtual void on_start() {}
  virtual void on_physics_step() {}
  virtual void on_frame() {}
  /// After every `on_frame`, sequence and animation of the frame.
  virtual void on_late_frame() {}
  virtual void on_disable() {}
  /// Only after an `on_create`.
  virtual void on_destroy() {}

  // These reach disabled components too.
  virtual void on_trigger_enter(Collider& /*other*/) {}
  virtual void on_trigger_stay(Collider& /*other*/) {}
  virtual void on_trigger_exit(Collider& /*other*/) {}
  virtual void on_contact_enter(const Contact& /*contact*/) {}
  virtual void on_contact_stay(const Contact& /*contact*/) {}
  virtual void on_contact_exit(const Contact& /*contact*/) {}
  /// The object's character controller touched something while it moved.
  virtual void on_controller_hit(const ControllerHit& /*hit*/) {}
  /// A finger or the mouse went down on the object's collider, as a camera sees it.
  virtual void on_collider_pressed() {}

  // These reach live components only.
  /// Between the new scene's `on_enable` and `on_start` hooks.
  virtual void on_scene_loaded(std::string_view /*scene*/) {}
  virtual void on_focus_changed(bool /*focused*/) {}
  virtual void on_quit() {}

  /// For the engine's own components, which mirror the object elsewhere. It comes in the middle of the change (an
  /// ancestor's move or new parent counts), whatever the component's state: take note, and act later.
  virtual void on_object_changed(ObjectChange /*change*/) {}

private:
  friend class Object;
  friend class detail::Registry;

  Object* object_ = nullptr;
  std::uint64_t serial_ = 0;
  detail::Hooks hooks_;
  bool enabled_ = true;
  bool live_ = false;
  bool created_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool has_started_sequences_ = false;
};

}  // namespace encerrado
