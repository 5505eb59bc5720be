#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace encerrado {

/// Runs `make` with all hooks held back, so that what it makes is whole and wired before any of them runs.
void build_whole(const std::function<void()>& make);

/// Something that the game makes copies of while it runs: a function that fills a new root object.
class Template {
public:
  using Recipe = std::function<void(Object& root)>;

  Template() = default;
  Template(std::string name, Recipe recipe);

  explicit operator bool() const { return recipe_ != nullptr; }
  Object& spawn(const Pose& pose = {}) const;

  /// Every template that something still holds.
  static std::vector<Template> all();

private:
  struct Named {
    std::string name;
    Recipe fill;
  };

  static inline std::vector<std::weak_ptr<const Named>> known;
  std::shared_ptr<const Named> recipe_;
};

}  // namespace encerrado
