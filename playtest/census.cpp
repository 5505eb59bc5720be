/*
 * Gathers the class names of the components on all objects, in each scene, with and without touch,
 * first as the scene loads and again once every template has been spawned into it. The set drops
 * repeats and sorts the names.
 */
#include <set>

#include "commands.h"

namespace encerrado::playtest {

Result run_census() {
  std::set<std::string> placed;
  const auto count = [&] {
    for (const Ref<Object>& object : all_objects()) {
      for (const auto& component : object->components()) {
        const Component& kind = *component;
        placed.insert(class_name(typeid(kind)));
      }
    }
  };
  // The touch kit is built only for a touch screen.
  for (const bool touch : {false, true}) {
    Session session{{.touch = touch}};
    for (const SceneDefinition& scene : stage::scenes()) {
      session.load(scene.name);
      count();
      for (const Template& copied : Template::all()) copied.spawn();
      count();
    }
  }
  return Result{}.list("placed", {placed.begin(), placed.end()});
}

}  // namespace encerrado::playtest
