/*
 * Keeps the list of scenes and at most one pending change between them. A load finds its scene,
 * records the place in the list and sets up the optional preparation; the world later collects it
 * through take_request. Only then does the request clear.
 */
#include "engine/core/stage.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/stage_manager.h"

namespace encerrado {

std::optional<int> detail::StageManager::take_request(bool patient) {
  if (preparing.valid()) {
    // Only a preparation still running on another thread reports a timeout. A deferred one reports
    // that it is deferred, so it goes on to get, which runs it on this thread.
    if (!patient && preparing.wait_for(std::chrono::seconds{0}) == std::future_status::timeout) return {};
    preparing.get();
  }
  return std::exchange(requested, {});
}

namespace stage {
namespace {

detail::StageManager& manager() {
  return the<detail::StageManager>();
}

/// `place` is in the list of scenes, not a build index.
void request(std::vector<SceneDefinition>::const_iterator scene, std::launch policy) {
  const int place = static_cast<int>(scene - scenes().begin());
  // Asking again for the pending scene keeps the preparation already set up, whichever policy the
  // new call has.
  if (manager().requested == place) return;
  manager().requested = place;
  // Replacing an unfinished background preparation blocks here until it ends, as futures from
  // std::async do; a deferred one that is replaced never runs.
  manager().preparing = scene->prepare ? std::async(policy, scene->prepare) : std::future<void>{};
}

void request(std::string_view name, std::launch policy) {
  const auto found = std::ranges::find(scenes(), name, &SceneDefinition::name);
  if (found == scenes().end()) return log::error("there is no scene named \"{}\"", name);
  request(found, policy);
}

}  // namespace

void set_scenes(std::vector<SceneDefinition> scenes) {
  // Each scene is compared with those before it, so each pair is checked once. A clash throws
  // before the stored list is replaced.
  for (auto scene = scenes.begin(); scene != scenes.end(); ++scene) {
    for (auto other = scenes.begin(); other != scene; ++other) {
      if (other->build_index == scene->build_index)
        throw FatalError{
            fmt::format("\"{}\" and \"{}\" are both scene {}", other->name, scene->name, scene->build_index)};
      if (other->name == scene->name) throw FatalError{fmt::format("two scenes are named \"{}\"", scene->name)};
    }
  }
  manager().scenes = std::move(scenes);
}

const std::vector<SceneDefinition>& scenes() {
  return manager().scenes;
}

bool has(std::string_view name) {
  return std::ranges::find(scenes(), name, &SceneDefinition::name) != scenes().end();
}

void load(std::string_view name) {
  request(name, std::launch::deferred);
}

// The index is looked up, not used as a place: with build indices 10 and 20, loading 20 requests
// place 1.
void load(int build_index) {
  const auto found = std::ranges::find(scenes(), build_index, &SceneDefinition::build_index);
  if (found == scenes().end()) return log::error("there is no scene {}", build_index);
  request(found, std::launch::deferred);
}

void load_in_background(std::string_view name) {
  request(name, std::launch::async);
}

const std::string& current() {
  return manager().current;
}

int current_index() {
  return manager().current_index;
}

void quit() {
  manager().quitting = true;
}

}  // namespace stage
}  // namespace encerrado
