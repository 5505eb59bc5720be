#pragma once

#include <cmath>

#include "engine/core/clock.h"

namespace encerrado {

/// Lets something happen at most once in a while. The first time is always allowed.
class Cooldown {
public:
  /// Whether `interval` has passed since the last time that this was true.
  bool take(float interval) {
    if (clock::now() - last_ < interval) return false;
    last_ = clock::now();
    return true;
  }
  /// Lets the next time through at once.
  void clear() { last_ = -INFINITY; }

private:
  float last_ = -INFINITY;
};

}  // namespace encerrado
