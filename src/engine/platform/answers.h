#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/system.h"

namespace encerrado {

/// A service answers on the main thread, and never from inside the call that asked. This is where answers wait.
class Answers : public System {
public:
  void post(std::function<void()> answer) { waiting_.push_back(std::move(answer)); }

  void run(Phase phase) override {
    if (phase != Phase::services) return;
    for (const auto& answer : std::exchange(waiting_, {})) contain_failure(typeid(Answers), answer);
  }

private:
  std::vector<std::function<void()>> waiting_;
};

}  // namespace encerrado
