#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"

namespace encerrado {

/// Whether a search looks at inactive objects too.
enum class Inactive { skip, include };

/// What stays as it is when an object changes its parent.
enum class Keep { world_pose, local_pose };

/// A thing in a scene: a name, a place in the hierarchy, a transform and components.
/// Its setters return the object, so that a scene can chain them.
class Object final : public Referent {
public:
  /// A new object without a parent.
  static Object& create(std::string name);
  Object& add_child(std::string name, Vec3 local_position = Vec3{0}, Vec3 local_euler = Vec3{0});

  /// Removes it and all below it at the end of the frame; until then it works as before.
  void destroy();
  void destroy_after(float delay);
  /// Whether its destruction has been asked for.
  bool doomed() const { return doomed_; }
  /// Takes it out of its parent and lets it survive scene loads.
  void keep_across_scenes();
  bool kept_across_scenes() const { return parent_ ? parent_->kept_across_scenes() : kept_; }

  // Identity.
  const std::string& name() const { return name_; }
  Object& set_name(std::string name);
  /// The names from the root down, joined by slashes.
  std::string path() const;
  /// "Untagged" until set.
  const std::string& tag() const { return tag_; }
  bool has_tag(std::string_view tag) const { return tag_ == tag; }
  Object& set_tag(std::string_view tag);
  Layer layer() const { return layer_; }
  Object& set_layer(Layer layer);
  Object& set_layer_with_children(Layer layer);

  /// Switched on, as are all its ancestors.
  bool active() const { return active_; }
  /// Its own switch, whatever its ancestors'.
  bool active_self() const { return active_self_; }
  Object& set_active(bool active);

  // Hierarchy.
  Ref<Object> parent() const { return parent_; }
  Object& set_parent(Ref<Object> parent, Keep keep = Keep::world_pose);
  const std::vector<Object*>& children() const { return children_; }
  /// Empty past the last child.
  Ref<Object> child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  /// The first of that name at any depth below, active or not.
  Ref<Object> descendant(std::string_view name) const;
  /// Whether it is `ancestor` or lies below it.
  bool within(const Object& ancestor) const { return this == &ancestor || (parent_ && parent_->within(ancestor)); }
  /// Calls `visit` with this object and then all below it, active or not.
  void visit(const std::function<void(Object&)>& visit);

  // The transform, relative to the parent.
  Vec3 local_position() const { return local_.position; }
  Quat local_rotation() const { return local_.rotation; }
  Vec3 local_euler() const { return to_euler(local_.rotation); }
  Vec3 local_scale() const { return local_scale_; }
  const Pose& local_pose() const { return local_; }
  Object& set_local_position(Vec3 position);
  Object& set_local_rotation(Quat rotation);
  Object& set_local_euler(Vec3 angles) { return set_local_rotation(from_euler(angles)); }
  Object& set_local_scale(Vec3 scale);
  Object& set_local_pose(const Pose& pose);

  // The transform, in the world.
  Vec3 position() const { return Vec3{matrix()[3]}; }
  Quat rotation() const;
  Vec3 euler() const { return to_euler(rotation()); }
  Vec3 scale() const;
  Pose pose() const { return {position(), rotation()}; }
  Vec3 forward() const { return rotation() * axis::forward; }
  Vec3 right() const { return rotation() * axis::right; }
  Vec3 up() const { return rotation() * axis::up; }
  const Mat4& matrix() const;
  Object& set_position(Vec3 position);
  Object& set_rotation(Quat rotation);
  Object& set_euler(Vec3 angles) { return set_rotation(from_euler(angles)); }
  Object& set_pose(const Pose& pose);
  Object& move_by(Vec3 world_offset) { return set_position(position() + world_offset); }
  Object& turn(Vec3 world_axis, float angle) { return set_rotation(turn_about(world_axis, angle) * rotation()); }
  /// Turns its forward towards the point; nothing happens when it stands on it.
  Object& look_at(Vec3 point, Vec3 world_up = axis::up);
  Vec3 to_world(Vec3 local_point) const { return transform_point(matrix(), local_point); }
  Vec3 to_local(Vec3 world_point) const { return transform_point(inverse(matrix()), world_point); }

  /// Where it is drawn: `matrix`, with whatever moved in the last physics step eased between the last two steps.
  Mat4 drawn_matrix() const;
  /// Changes whenever the world transform may have.
  std::uint32_t pose_version() const { return pose_version_; }

  // Components.
  /// While a scene or a template is being built the hooks wait for its end; at any other time they run at once.
  template <class T, class... Args>
  T& add(Args&&... args);
  /// The first that is a `T`, or empty.
  template <class T>
  Ref<T> get() const;
  template <class T>
  T& get_or_add();
  template <class T>
  Refs<T> get_all() const;
  /// On this object or the nearest ancestor that has one.
  template <class T>
  Ref<T> get_in_parents() const;
  /// On this object or below it, depth first. This object counts even when it is inactive.
  template <class T>
  Ref<T> get_in_children(Inactive inactive = Inactive::skip) const;
  template <class T>
  Refs<T> get_all_in_children(Inactive inactive = Inactive::skip) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls `hook` with each component that has been created, enabled or not, containing any failure.
  void notify(const std::function<void(Component&)>& hook);

private:
  friend class detail::Registry;

  /// A value as it was before a physics step changed it.
  template <class T>
  struct Before {
    T value{};
    std::int64_t step = -1;

    void remember(const T& current);
    bool recent() const;
  };

  explicit Object(std::string name) : name_{std::move(name)} {}

  void attach(std::unique_ptr<Component> component, detail::Hooks hooks);
  void announce(ObjectChange change);
  void moved();
  void refresh_activity();
  bool moved_in_last_step() const;

  std::string name_;
  std::string tag_ = "Untagged";
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Pose local_;
  Vec3 local_scale_{1};
  Before<Vec3> position_before_;
  Before<Quat> rotation_before_;
  mutable Mat4 matrix_{1};
  mutable Quat rotation_ = no_rotation;
  std::uint32_t pose_version_ = 0;
  Layer layer_;
  mutable bool stale_ = false;
  bool active_self_ = true;
  bool active_ = true;
  bool watched_ = false;  ///< some component wants `on_object_changed`
  bool kept_ = false;
  bool doomed_ = false;
};

/// Switches the object if it exists.
inline void set_active(const Ref<Object>& object, bool active) {
  if (object) object->set_active(active);
}
inline void set_active(const Refs<Object>& objects, bool active) {
  for (const Ref<Object>& object : objects) set_active(object, active);
}

/// Enables or disables the component if it exists.
inline void set_enabled(const Ref<Component>& component, bool enabled) {
  if (component) component->set_enabled(enabled);
}

/// Destroys the object if it exists.
inline void destroy(const Ref<Object>& object) {
  if (object) object->destroy();
}

template <class T, class... Args>
T& Object::add(Args&&... args) {
  // A hook that `T` does not replace is still a member of `Component`.
  using Inherited = void (Component::*)();
  constexpr detail::Hooks hooks{.frame = !requires {{&T::on_frame} -> std::same_as<Inherited>;
}
, .late_frame = !requires {
  { &T::on_late_frame } -> std::same_as<Inherited>;
}, .physics_step = !requires {
  { &T::on_physics_step } -> std::same_as<Inherited>;
}, .object_changed = !requires {
  { &T::on_object_changed } -> std::same_as<void (Component::*)(ObjectChange)>;
},
};  // namespace encerrado
T* component = new T(std::forward<Args>(args)...);
attach(std::unique_ptr<Component>{component}, hooks);
return *component;
}

template <class T>
Ref<T> Object::get() const {
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return {};
}

template <class T>
T& Object::get_or_add() {
  const Ref<T> existing = get<T>();
  return existing ? *existing : add<T>();
}

template <class T>
Refs<T> Object::get_all() const {
  Refs<T> all;
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
  }
  return all;
}

template <class T>
Ref<T> Object::get_in_parents() const {
  const Ref<T> own = get<T>();
  return own || !parent_ ? own : parent_->get_in_parents<T>();
}

template <class T>
Ref<T> Object::get_in_children(Inactive inactive) const {
  const Refs<T> all = get_all_in_children<T>(inactive);
  return all.empty() ? Ref<T>{} : all.front();
}

template <class T>
Refs<T> Object::get_all_in_children(Inactive inactive) const {
  Refs<T> all = get_all<T>();
  for (const Object* child : children_) {
    if (inactive == Inactive::skip && !child->active_self_) continue;
    const Refs<T> below = child->get_all_in_children<T>(inactive);
    all.insert(all.end(), below.begin(), below.end());
  }
  return all;
}

template <class T>
Ref<T> Component::get() const {
  return object_->get<T>();
}

}  // namespace encerrado
