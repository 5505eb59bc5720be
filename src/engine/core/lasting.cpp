/*
 * Keeps the reset callbacks that lasting values register and runs them in order of registration.
 */
#include "engine/core/lasting.h"

#include <vector>

namespace encerrado::detail {
namespace {

// Constant initialisation makes the list ready before static objects in other files add to it.
constinit std::vector<std::function<void()>> resets;

}  // namespace

void on_every_launch(std::function<void()> reset) {
  resets.push_back(std::move(reset));
}

void reset_lasting_values() {
  for (const auto& reset : resets) reset();
}

}  // namespace encerrado::detail
