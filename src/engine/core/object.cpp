/*
 * Keeps objects in a tree whose world transforms are worked out only when read. The pose setters,
 * world-space ones included, end in the local setters, which store the value and let `moved` mark
 * the whole subtree stale; `matrix` recomputes it on the next read, parents first. Activity is
 * cached too, but `refresh_activity` pushes it down at once. Ownership, lookup by name or tag, and
 * the hooks of creation and destruction belong to one shared registry.
 */
#include "engine/core/object.h"

#include "engine/core/clock.h"
#include "engine/core/registry.h"

namespace encerrado {
namespace {

/// A longer move in one physics step is a teleport, and is not eased.
constexpr float longest_eased_move = 2;

/// Carries the delayed call of `destroy_after`.
class Expiry : public Component {};

}  // namespace

// Keeps the value from before the first change in a step: going from 0 to 1 to 3 within step 7
// leaves `value` at 0. A change outside a step sets `step` to -1, so it is drawn in full at once.
template <class T>
void Object::Before<T>::remember(const T& current) {
  if (!clock::in_physics_step()) {
    step = -1;
  } else if (step != clock::step()) {
    value = current;
    step = clock::step();
  }
}

template <class T>
bool Object::Before<T>::recent() const {
  return step == clock::step();
}

Object& Object::create(std::string name) {
  return the<detail::Registry>().adopt(std::unique_ptr<Object>{new Object{std::move(name)}});
}

Object& Object::add_child(std::string name, Vec3 local_position, Vec3 local_euler) {
  Object& child = create(std::move(name));
  child.local_ = {local_position, from_euler(local_euler)};
  return child.set_parent(this, Keep::local_pose);
}

void Object::destroy() {
  the<detail::Registry>().doom(*this);
}

void Object::destroy_after(float delay) {
  get_or_add<Expiry>().after(delay, [this] { destroy(); });
}

void Object::keep_across_scenes() {
  // Comes first, because `kept_` is read only on a root; anything below a parent answers with its
  // root's flag.
  set_parent(nullptr);
  kept_ = true;
}

Object& Object::set_name(std::string name) {
  // The index finds the object under its old name, so this must run before `name_` is overwritten.
  the<detail::Registry>().names.move(*this, name_, name);
  name_ = std::move(name);
  return *this;
}

std::string Object::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

Object& Object::set_tag(std::string_view tag) {
  the<detail::Registry>().tags.move(*this, tag_, tag);
  tag_ = tag;
  return *this;
}

Object& Object::set_layer(Layer layer) {
  if (std::exchange(layer_, layer) != layer) announce(ObjectChange::layer);
  return *this;
}

Object& Object::set_layer_with_children(Layer layer) {
  visit([layer](Object& object) { object.set_layer(layer); });
  return *this;
}

Object& Object::set_active(bool active) {
  active_self_ = active;
  refresh_activity();
  return *this;
}

// Brings `active_` into line with the object's own switch and its parent's `active_`. If this flag
// already fits, nothing below can differ. `visit` reaches a parent before its children, so each
// child reads the parent's new flag; one that is switched off itself does not change, and its
// components are not settled.
void Object::refresh_activity() {
  const auto should_be_active = [](const Object& object) {
    return object.active_self_ && (!object.parent_ || object.parent_->active_);
  };
  if (active_ == should_be_active(*this)) return;

  // Every flag first, so that the hooks see the whole subtree as it now is.
  std::vector<Component*> affected;
  visit([&](Object& object) {
    const bool was_active = std::exchange(object.active_, should_be_active(object));
    if (was_active == object.active_) return;
    for (const auto& component : object.components_) affected.push_back(component.get());
  });
  if (!active_) {
    for (Component* component : affected) component->stop_sequences();
  }
  the<detail::Registry>().settle(std::move(affected));
}

Object& Object::set_parent(Ref<Object> parent, Keep keep) {
  if (parent == parent_) return *this;
  // `within` counts the object itself too. A cycle would make every walk up the parents endless.
  if (parent && parent->within(*this)) throw std::logic_error{path() + " cannot be put below itself"};

  // Both depend on the old parent, so they are read before it is replaced.
  const Pose world_pose = pose();
  const Vec3 world_scale = scale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent.get();
  if (parent_) parent_->children_.push_back(this);

  if (keep == Keep::world_pose) {
    // World scale 2 below a parent of scale 4 becomes 0.5. No `moved` is needed here, as
    // `set_pose` ends in it.
    local_scale_ = parent_ ? world_scale / parent_->scale() : world_scale;
    set_pose(world_pose);
  } else {
    moved();
  }
  // Remembered values are relative to the old parent. They are cleared after `set_pose`, which
  // remembers again during a physics step.
  position_before_ = {};
  rotation_before_ = {};
  visit([](Object& object) { object.announce(ObjectChange::parent); });
  refresh_activity();
  return *this;
}

Ref<Object> Object::descendant(std::string_view name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
    if (const Ref<Object> found = child->descendant(name)) return found;
  }
  return {};
}

void Object::visit(const std::function<void(Object&)>& visit) {
  visit(*this);
  // By index: the visitor may add children.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visit(visit);  // NOLINT(modernize-loop-convert)
}

Object& Object::set_local_position(Vec3 position) {
  position_before_.remember(local_.position);
  local_.position = position;
  moved();
  return *this;
}

Object& Object::set_local_rotation(Quat rotation) {
  rotation_before_.remember(local_.rotation);
  local_.rotation = glm::normalize(rotation);
  moved();
  return *this;
}

Object& Object::set_local_scale(Vec3 scale) {
  local_scale_ = scale;
  moved();
  return *this;
}

// Stores the position without `moved`; `set_local_rotation` calls it for both, so watchers hear of
// one change, not two.
Object& Object::set_local_pose(const Pose& pose) {
  position_before_.remember(local_.position);
  local_.position = pose.position;
  return set_local_rotation(pose.rotation);
}

const Mat4& Object::matrix() const {
  if (stale_) {
    matrix_ = compose(local_.position, local_.rotation, local_scale_);
    rotation_ = local_.rotation;
    if (parent_) {
      matrix_ = parent_->matrix() * matrix_;
      // The parent's `rotation_` is fresh only because its `matrix` was called just before. It is
      // kept separately, since the matrix has scale mixed in.
      rotation_ = parent_->rotation_ * rotation_;
    }
    stale_ = false;
  }
  return matrix_;
}

Quat Object::rotation() const {
  matrix();
  return rotation_;
}

Vec3 Object::scale() const {
  return parent_ ? parent_->scale() * local_scale_ : local_scale_;
}

Object& Object::set_position(Vec3 position) {
  return set_local_position(parent_ ? parent_->to_local(position) : position);
}

Object& Object::set_rotation(Quat rotation) {
  return set_local_rotation(parent_ ? inverse(parent_->rotation()) * rotation : rotation);
}

Object& Object::set_pose(const Pose& pose) {
  if (!parent_) return set_local_pose(pose);
  return set_local_pose({parent_->to_local(pose.position), inverse(parent_->rotation()) * pose.rotation});
}

Object& Object::look_at(Vec3 point, Vec3 world_up) {
  const Vec3 direction = normalized(point - position());
  return direction == Vec3{0} ? *this : set_rotation(look_rotation(direction, world_up));
}

bool Object::moved_in_last_step() const {
  return position_before_.recent() || rotation_before_.recent() || (parent_ && parent_->moved_in_last_step());
}

// Eases each level relative to its parent, then multiplies down from the root. At a step fraction
// of 0.25 a move from 0 to 1 is drawn at 0.25, but one from 0 to 5 is drawn at 5 straight away.
// Rotation has no such limit.
Mat4 Object::drawn_matrix() const {
  if (!moved_in_last_step()) return matrix();
  Pose drawn = local_;
  if (position_before_.recent() && distance(position_before_.value, local_.position) < longest_eased_move) {
    drawn.position = lerp(position_before_.value, local_.position, clock::step_fraction());
  }
  if (rotation_before_.recent())
    drawn.rotation = slerp(rotation_before_.value, local_.rotation, clock::step_fraction());
  const Mat4 local = compose(drawn.position, drawn.rotation, local_scale_);
  return parent_ ? parent_->drawn_matrix() * local : local;
}

void Object::moved() {
  stale_ = true;
  ++pose_version_;
  announce(ObjectChange::pose);
  for (Object* child : children_) child->moved();
}

void Object::announce(ObjectChange change) {
  if (!watched_) return;
  for (const auto& component : components_) {
    if (component->hooks_.object_changed) component->on_object_changed(change);
  }
}

void Object::attach(std::unique_ptr<Component> component, detail::Hooks hooks) {
  component->object_ = this;
  component->hooks_ = hooks;
  watched_ = watched_ || hooks.object_changed;
  // Comes last: the registry reads `hooks_` and may run `on_create` at once, which can then
  // already find the component on its object.
  the<detail::Registry>().enrol(*components_.emplace_back(std::move(component)));
}

void Object::notify(const std::function<void(Component&)>& hook) {
  // By index: a hook may add components.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    // Refers to the component itself, not its place in the vector, which may be reallocated when a
    // hook adds one. Additions are not called, as `count` is taken beforehand.
    Component& component = *components_[i];
    if (component.created_) component.contain([&] { hook(component); });
  }
}

}  // namespace encerrado
