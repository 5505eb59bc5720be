/*
 * Answers scene searches by walking the registry's lists in their own order. Single searches
 * return the first match, or an empty reference if there is none.
 */
#include "engine/core/search.h"

#include "engine/core/registry.h"

namespace encerrado {
namespace {

Ref<Object> first_of(const std::vector<Object*>& objects, Inactive inactive) {
  for (Object* object : objects) {
    if (inactive == Inactive::include || object->active()) return object;
  }
  return {};
}

}  // namespace

// Returns the registry's own list, not a copy, so it can grow while a caller loops over it.
const std::vector<Component*>& detail::components_of(bool (*is_kind)(const Component&)) {
  return the<Registry>().components_of(is_kind);
}

Ref<Object> find_named(std::string_view name, Inactive inactive) {
  return first_of(the<detail::Registry>().names.at(name), inactive);
}

Ref<Object> find_tagged(std::string_view tag, Inactive inactive) {
  return first_of(the<detail::Registry>().tags.at(tag), inactive);
}

// Builds a separate list, so the result does not follow later changes to the tag index.
Refs<Object> find_all_tagged(std::string_view tag, Inactive inactive) {
  Refs<Object> found;
  for (Object* object : the<detail::Registry>().tags.at(tag)) {
    if (inactive == Inactive::include || object->active()) found.emplace_back(object);
  }
  return found;
}

Refs<Object> all_objects() {
  Refs<Object> all;
  for (const auto& object : the<detail::Registry>().objects()) all.emplace_back(object.get());
  return all;
}

}  // namespace encerrado
