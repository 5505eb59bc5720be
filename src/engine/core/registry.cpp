/*
 * Leads each component through its life by comparing its flags with what is wanted. `enrol` lists
 * a new one, and `settle` creates and enables it, or queues it while something is being built.
 * `start_newcomers` then starts it, and only after that do the step and frame calls reach it.
 * Doomed things stay whole until `bury_doomed` has run their last hooks; `forget` then clears them
 * from the lists and frees them.
 */
#include "engine/core/registry.h"

#include <algorithm>
#include <unordered_set>

namespace encerrado::detail {
namespace {

/// Up to this many things going at once are looked for where they are listed, as a creak's object is; more, as a
/// scene's worth, are found faster by going through each list once.
constexpr std::size_t few = 16;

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

void ObjectIndex::drop_doomed(const std::vector<Object*>& doomed, const std::string& (Object::*key)() const) {
  const auto sweep = [](std::vector<Object*>& objects) {
    std::erase_if(objects, [](const Object* object) { return object->doomed(); });
  };
  if (doomed.size() > few) {
    for (auto& [name, objects] : lists_) sweep(objects);
    std::erase_if(lists_, [](const auto& entry) { return entry.second.empty(); });
    return;
  }
  for (const Object* object : doomed) {
    const auto list = lists_.find((object->*key)());
    // Several doomed objects may share a key. The sweep for the first takes them all out and may
    // erase the list, so the next one finds nothing.
    if (list == lists_.end()) continue;
    sweep(list->second);
    if (list->second.empty()) lists_.erase(list);
  }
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
  // Comes last, so that the component is in every list before its first hook runs.
  settle({&component});
}

// The first request for a kind scans all components; from then on `enrol` and `forget` keep its
// list current. Kinds are told apart by the address of their test.
const std::vector<Component*>& Registry::components_of(KindTest is_kind) {
  for (const auto& [known, members] : kinds_) {
    if (known == is_kind) return *members;
  }
  auto members = std::make_unique<std::vector<Component*>>();
  for (Component* component : components_) {
    if (is_kind(*component)) members->push_back(component);
  }
  // The list is held by pointer, so the returned reference stays valid when `kinds_` grows.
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

// Each flag is set before its hook, so a hook that leads back here does not run twice. `wanted`
// and `condemned` are evaluated after `on_create`, which may change the answer: if it switches its
// own object off, `on_enable` is not called. A doomed component is neither created nor enabled,
// but can still be disabled.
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

// Builds may nest: going from 2 to 1 does nothing, and going from 1 to 0 releases the queue. Only
// the outermost call's `wake` counts. The queue is emptied first, since the hooks may begin
// another build.
void Registry::end_building(bool wake) {
  if (--building_ > 0) return;
  std::vector<Component*> waiting = std::exchange(unsettled_, {});
  if (wake) settle(std::move(waiting));
}

void Registry::start_newcomers() {
  // Repeats because `on_start` may bring in further components, which are started in the same
  // call.
  while (!newcomers_.empty()) {
    std::vector<Component*> batch = std::exchange(newcomers_, {});
    sort_by_building_order(batch);
    for (Component* component : batch) {
      // A component disabled before its start is passed over, and is listed again when next
      // enabled. One that was switched off and on meanwhile is listed twice, and starts once.
      if (!component->live_ || component->started_) continue;
      component->started_ = true;
      component->contain([&] { component->on_start(); });
    }
  }
}

// Components added by a hook wait for the next call, as `count` is taken beforehand. The lists
// passed here shrink only in `forget`, so `bury_doomed` must not run from inside a hook: the index
// could pass the end.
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

// Each closing hook runs only if its opening counterpart was reached, so a component that was
// never created goes silently.
void Registry::retire(Component& component) {
  if (std::exchange(component.live_, false)) component.contain([&] { component.on_disable(); });
  if (std::exchange(component.created_, false)) component.contain([&] { component.on_destroy(); });
}

void Registry::bury_doomed() {
  if (doomed_objects_.empty() && doomed_components_.empty()) return;

  // The last hooks run while everything still exists. They may doom more, or add to what is doomed.
  std::vector<Component*> retired;
  while (true) {
    // Children are appended while the loop runs, so dooming A with child B and grandchild C grows
    // the list from A to all three. Each round starts again from the first object, to catch
    // components that a hook added to one already doomed. The rounds end when no newly doomed
    // component turns up.
    for (std::size_t i = 0; i < doomed_objects_.size(); ++i) {  // NOLINT(modernize-loop-convert): it grows
      const Object& object = *doomed_objects_[i];
      for (Object* child : object.children_) doom(*child);
      for (const auto& component : object.components_) doom(*component);
    }
    std::vector<Component*> batch = std::exchange(doomed_components_, {});
    if (batch.empty()) break;
    sort_by_building_order(batch);
    for (Component* component : batch) retire(*component);
    retired.insert(retired.end(), batch.begin(), batch.end());
  }
  forget(std::exchange(doomed_objects_, {}), std::move(retired));
}

void Registry::forget(std::vector<Object*> objects, std::vector<Component*> components) {
  // A creak's one object goes in a house of thousands: each list is searched only if it may hold what goes (any list
  // once more than a few go), and by address, without reading every member.
  const auto with_hook = [&](bool Hooks::* hook) {
    return std::ranges::any_of(components, [hook](const Component* component) { return component->hooks_.*hook; });
  };
  const auto of_kind = [&](KindTest is_kind) {
    return std::ranges::any_of(components, [is_kind](const Component* component) { return is_kind(*component); });
  };
  // The objects whose own lists change, in the order in which their components went.
  std::vector<Object*> changed;
  std::unordered_set<const Object*> noted;
  noted.reserve(components.size() + objects.size());
  const auto note = [&](Object* object) {
    if (object && noted.insert(object).second) changed.push_back(object);
  };
  for (Component* component : components) note(component->object_);
  for (Object* object : objects) note(object->parent_);
  // Reads the objects' names and `doomed_` flags, so it must come before they are freed below.
  names.drop_doomed(objects, &Object::name);
  tags.drop_doomed(objects, &Object::tag);

  // Sorted by address for the binary search; the order of building is no longer needed, as
  // `changed` is already filled.
  std::ranges::sort(components);
  const auto gone = [&components](Component* component) { return std::ranges::binary_search(components, component); };
  std::erase_if(components_, gone);
  for (auto [list, hook] : {std::pair{&physics_step_, &Hooks::physics_step}, std::pair{&frame_, &Hooks::frame},
                            std::pair{&late_frame_, &Hooks::late_frame}}) {
    if (with_hook(hook)) std::erase_if(*list, gone);
  }
  std::erase_if(unsettled_, gone);
  std::erase_if(newcomers_, gone);
  for (const auto& [is_kind, members] : kinds_) {
    if (components.size() > few || of_kind(is_kind)) std::erase_if(*members, gone);
  }

  const auto is_doomed = [](const auto& thing) { return thing->doomed_; };
  for (Object* object : changed) {
    // Frees the components, which is why the lists of plain pointers were cleared first. The
    // objects themselves go last, since `children_` is filtered by reading each child's flag.
    std::erase_if(object->components_, is_doomed);
    std::erase_if(object->children_, is_doomed);
  }
  std::ranges::sort(objects);
  std::erase_if(objects_, [&objects](const auto& object) { return std::ranges::binary_search(objects, object.get()); });
}

}  // namespace encerrado::detail
