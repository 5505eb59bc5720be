#pragma once

#include <span>
#include <string>
#include <string_view>

namespace encerrado {

/// The game service's identifier for an achievement, from the configuration.
std::string achievement_id(std::string_view key);

/// What the achievements screen says of an achievement.
struct AchievementInfo {
  struct Wording {
    std::string_view name;
    std::string_view description;
  };

  std::string_view key;
  Wording english;
  Wording russian;
};

/// The fourteen that can be earned.
std::span<const AchievementInfo> achievement_list();

}  // namespace encerrado
