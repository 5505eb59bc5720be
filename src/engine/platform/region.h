#pragma once

#include <string>

#include "engine/core/system.h"

namespace encerrado {

/// Where the device says that it is: `the<Region>().code`.
struct Region : System {
  Region();

  /// Two capitals such as "KZ", or empty if the device's language names no region.
  std::string code;
};

}  // namespace encerrado
