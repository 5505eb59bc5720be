#pragma once

#include "engine/core/object.h"

// Searches of the scene. They go through indexes, find active objects only unless told otherwise, and answer in the
// order of building. A disabled component on an active object is found.
namespace encerrado {

namespace detail {

template <class T>
bool is_kind(const Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

const std::vector<Component*>& components_of(bool (*is_kind)(const Component&));

}  // namespace detail

template <class T>
Ref<T> find(Inactive inactive = Inactive::skip) {
  for (Component* component : detail::components_of(detail::is_kind<T>)) {
    if (inactive == Inactive::include || component->object().active()) return static_cast<T*>(component);
  }
  return {};
}

template <class T>
Refs<T> find_all(Inactive inactive = Inactive::skip) {
  Refs<T> found;
  for (Component* component : detail::components_of(detail::is_kind<T>)) {
    if (inactive == Inactive::include || component->object().active()) found.emplace_back(static_cast<T*>(component));
  }
  return found;
}

/// Calls `visit` with each `T` that is enabled on an active object. This is how a system reaches its components.
template <class T, class Visit>
void for_each_live(Visit&& visit) {
  const std::vector<Component*>& all = detail::components_of(detail::is_kind<T>);
  // By index: the visitor may add components.
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    if (all[i]->live()) visit(static_cast<T&>(*all[i]));
  }
}

Ref<Object> find_named(std::string_view name, Inactive inactive = Inactive::skip);
Ref<Object> find_tagged(std::string_view tag, Inactive inactive = Inactive::skip);
Refs<Object> find_all_tagged(std::string_view tag, Inactive inactive = Inactive::skip);

/// Every object, active or not.
Refs<Object> all_objects();

}  // namespace encerrado
