/*
 * Numbers layers by the place of their names in one shared list, which only grows, so an index
 * keeps its meaning.
 */
#include "engine/core/layer.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/core/error.h"

namespace encerrado {
namespace {

std::deque<std::string>& layer_names() {
  // "Default" must come first to match the index 0 of a default `Layer`. Growing a deque at its
  // end leaves its strings in place, so views from `name` stay valid.
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
  auto& names = layer_names();
  const auto position = std::ranges::find(names, name) - names.begin();
  // Only a new name can land here; known names still resolve when the list is full.
  if (position == capacity) throw FatalError{"there is no room for the layer " + std::string{name}};
  if (position == std::ssize(names)) names.emplace_back(name);
  index_ = static_cast<std::uint8_t>(position);
}

std::string_view Layer::name() const {
  return layer_names()[index_];
}

}  // namespace encerrado
