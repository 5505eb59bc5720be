#include "engine/core/registry.h"

namespace encerrado::detail {
namespace {

void sort_by_building_order(std::vector<Component*>& components) {
  std::ranges::sort(components, {}, &Component::serial);
}

}  // namespace

void ObjectIndex::move(Object& object, std::string_view from, std::string_view to) {
  if (const auto old = lists_.find(from); old != lists_.end()) std::erase(old->second, &object);
  add(object, to);
}

void ObjectIndex::add(Object& object, std::string_view key) {
  lists_[std::string{key}].push_back(&object);
}

void ObjectIndex::drop_doomed() {
  for (auto& [key, objects] : lists_) std::erase_if(objects, [](const Object* object) { return object->doomed(); });
  std::erase_if(lists_, [](const auto& entry) { return entry.second.empty(); });
}

const std::vector<Object*>& ObjectIndex::at(std::string_view key) const {
  static const std::vector<Object*> none;
  const auto found = lists_.find(key);
  return found == lists_.end() ? none : found->second;
}

Object& Registry::adopt(std::unique_ptr<Object> object) {
  names.add(*object, object->name());
  return *objects_.emplace_back(std::move(object));
}

void Registry::enrol(Component& component) {
  component.serial_ = next_serial_++;
  components_.push_back(&component);
  for (const auto& [is_kind, members] : kinds_) {
    if (is_kind(component)) members->push_back(&component);
  }
  if (component.hooks_.physics_step) physics_step_.push_back(&component);
  if (component.hooks_.frame) frame_.push_back(&component);
  if (component.hooks_.late_frame) late_frame_.push_back(&component);
  settle({&component});
}

const std::vector<Component*>& Registry::components_of(KindTest is_kind) {
  for (const auto& [known, members] : kinds_) {
    if (known == is_kind) return *members;
  }
  auto members = std::make_unique<std::vector<Component*>>();
  for (Component* component : components_) {
    if (is_kind(*component)) members->push_back(component);
  }
  return *kinds_.emplace_back(is_kind, std::move(members)).second;
}

void Registry::settle(std::vector<Component*> components) {
  if (building_ > 0) {
    unsettled_.insert(unsettled_.end(), components.begin(), components.end());
    return;
  }
  sort_by_building_order(components);
  for (Component* component : components) settle_one(*component);
}

void Registry::settle_one(Component& component) {
  const Object& object = component.object();
  const auto condemned = [&] { return component.doomed_ || object.doomed_; };
  if (object.active() && !component.created_ && !condemned()) {
    component.created_ = true;
    component.contain([&] { component.on_create(); });
  }
  const bool wanted = component.created_ && component.enabled_ && object.active();
  if (wanted && !component.live_ && !condemned()) {
    component.live_ = true;
    if (!component.started_) newcomers_.push_back(&component);
    component.contain([&] { component.on_enable(); });
  } else if (!wanted && component.live_) {
    component.live_ = false;
    component.contain([&] { component.on_disable(); });
  }
}

void Registry::end_building(bool wake) {
  if (--building_ > 0) return;
  std::vector<Component*> waiting = std::exchange(unsettled_, {});
  if (wake) settle(std::move(waiting));
}

void Registry::start_newcomers() {
  while (!newcomers_.empty()) {
    std::vector<Component*> batch = std::exchange(newcomers_, {});
    sort_by_building_order(batch);
    for (Component* component : batch) {
      if (!component->live_ || component->started_) continue;
      component->started_ = true;
      component->contain([&] { component->on_start(); });
    }
  }
}

void Registry::call(const std::vector<Component*>& components, void (Component::*hook)()) {
  // By index: a hook may add components.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    Component& component = *components[i];
    if (component.live_ && component.started_) component.contain([&] { (component.*hook)(); });
  }
}

void Registry::notify_live(const std::function<void(Component&)>& hook) {
  // By index: a hook may add components.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    Component& component = *components_[i];
    if (component.live_) component.contain([&] { hook(component); });
  }
}

void Registry::doom(Object& object) {
  if (!std::exchange(object.doomed_, true)) doomed_objects_.push_back(&object);
}

void Registry::doom(Component& component) {
  if (!std::exchange(component.doomed_, true)) doomed_components_.push_back(&component);
}

void Registry::retire(Component& component) {
  if (std::exchange(component.live_, false)) component.contain([&] { component.on_disable(); });
  if (std::exchange(component.created_, false)) component.contain([&] { component.on_destroy(); });
}

void Registry::bury_doomed() {
  if (doomed_objects_.empty() && doomed_components_.empty()) return;

  // The last hooks run while everything still exists. They may doom more, or add to what is doomed.
  while (true) {
    for (std::size_t i = 0; i < doomed_objects_.size(); ++i) {  // NOLINT(modernize-loop-convert): it grows
      const Object& object = *doomed_objects_[i];
      for (Object* child : object.children_) doom(*child);
      for (const auto& component : object.components_) doom(*component);
    }
    std::vector<Component*> batch = std::exchange(doomed_components_, {});
    if (batch.empty()) break;
    sort_by_building_order(batch);
    for (Component* component : batch) retire(*component);
  }
  doomed_objects_.clear();
  forget_doomed();
}

void Registry::forget_doomed() {
  const auto is_doomed = [](const auto& thing) { return thing->doomed_; };
  for (auto* list : {&components_, &physics_step_, &frame_, &late_frame_, &unsettled_, &newcomers_}) {
    std::erase_if(*list, is_doomed);
  }
  for (const auto& [is_kind, members] : kinds_) std::erase_if(*members, is_doomed);
  names.drop_doomed();
  tags.drop_doomed();
  for (const auto& object : objects_) {
    std::erase_if(object->components_, is_doomed);
    std::erase_if(object->children_, is_doomed);
  }
  std::erase_if(objects_, is_doomed);
}

}  // namespace encerrado::detail
