/*
 * Holds the one environment that all callers share by reference, and resets it to its defaults
 * when the scene is cleared.
 */
#include "engine/render/environment.h"

namespace encerrado {
namespace {

struct SceneEnvironment : System {
  Environment current;

  void on_scene_cleared() override { current = {}; }
};

}  // namespace

Environment& environment() {
  return the<SceneEnvironment>().current;
}

}  // namespace encerrado
