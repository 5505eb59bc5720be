/*
 * Spawns objects from shared recipes, filling each new root between the registry's begin and end
 * of building. A static list of weak references lets live templates be listed without keeping them
 * alive.
 */
#include "engine/core/template.h"

#include "engine/core/registry.h"

namespace encerrado {

void build_whole(const std::function<void()>& make) {
  auto& registry = the<detail::Registry>();
  registry.begin_building();
  try {
    make();
  } catch (...) {
    // begin_building needs its matching end even when make throws; the flag tells the registry
    // which way it went.
    registry.end_building(false);
    throw;
  }
  registry.end_building(true);
}

Template::Template(std::string name, Recipe recipe)
    : recipe_{std::make_shared<const Named>(Named{std::move(name), std::move(recipe)})} {
  // Dropped templates leave expired entries behind, which are cleared whenever a new one is made.
  std::erase_if(known, [](const auto& other) { return other.expired(); });
  known.push_back(recipe_);
}

Object& Template::spawn(const Pose& pose) const {
  if (!recipe_) throw std::logic_error{"spawned an empty template"};
  Object& root = Object::create(recipe_->name).set_pose(pose);
  build_whole([&] { recipe_->fill(root); });
  return root;
}

std::vector<Template> Template::all() {
  std::vector<Template> held;
  for (const auto& entry : known) {
    if (auto recipe = entry.lock()) held.emplace_back().recipe_ = std::move(recipe);
  }
  return held;
}

}  // namespace encerrado
