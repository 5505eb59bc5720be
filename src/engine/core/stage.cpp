#include "engine/core/stage.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/stage_manager.h"

namespace encerrado {

std::optional<int> detail::StageManager::take_request(bool patient) {
  if (preparing.valid()) {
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

void request(int build_index, std::launch policy) {
  if (manager().requested == build_index) return;
  manager().requested = build_index;
  const auto& prepare = scenes()[static_cast<std::size_t>(build_index)].prepare;
  manager().preparing = prepare ? std::async(policy, prepare) : std::future<void>{};
}

void request(std::string_view name, std::launch policy) {
  const auto found = std::ranges::find(scenes(), name, &SceneDefinition::name);
  if (found == scenes().end()) return log::error("there is no scene named \"{}\"", name);
  request(static_cast<int>(found - scenes().begin()), policy);
}

}  // namespace

void set_scenes(std::vector<SceneDefinition> scenes) {
  manager().scenes = std::move(scenes);
}

const std::vector<SceneDefinition>& scenes() {
  return manager().scenes;
}

void load(std::string_view name) {
  request(name, std::launch::deferred);
}

void load(int build_index) {
  if (build_index < 0 || build_index >= std::ssize(scenes())) return log::error("there is no scene {}", build_index);
  request(build_index, std::launch::deferred);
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
