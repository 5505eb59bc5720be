#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace encerrado {

struct SceneDefinition {
  /// What `stage::load(int)` and `stage::current_index` call it by. The indices of a game need not be consecutive.
  int build_index = 0;
  std::string name;
  /// Makes and wires the scene's objects. No hook runs before it returns.
  std::function<void()> build;
  /// Optional slow work that touches no object, such as filling asset caches. A background load runs it on another
  /// thread.
  std::function<void()> prepare;
};

/// Which scene is playing, and the change to another. A load happens at the end of the frame that asks for it, and
/// destroys every object that is not kept across scenes.
namespace stage {

/// Two scenes with one build index or one name are a fault of the game, and end it.
void set_scenes(std::vector<SceneDefinition> scenes);
const std::vector<SceneDefinition>& scenes();
/// Whether a scene of that name is among them.
bool has(std::string_view name);

/// An unknown name or index is logged as an error and changes nothing.
void load(std::string_view name);
void load(int build_index);
/// The playing scene goes on until the next one is prepared.
void load_in_background(std::string_view name);

/// Empty before the first load.
const std::string& current();
/// -1 before the first load.
int current_index();

/// Ends the program after this frame.
void quit();

}  // namespace stage
}  // namespace encerrado
