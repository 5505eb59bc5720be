#pragma once

#include <future>
#include <optional>

#include "engine/core/stage.h"
#include "engine/core/system.h"

namespace encerrado::detail {

/// The state behind `stage`.
struct StageManager : System {
  std::vector<SceneDefinition> scenes;
  std::string current;
  int current_index = -1;
  /// A place in `scenes`.
  std::optional<int> requested;
  std::future<void> preparing;
  bool quitting = false;

  /// The scene to change to now, if one is asked for and prepared. `patient` waits for the preparation.
  std::optional<int> take_request(bool patient);
};

}  // namespace encerrado::detail
