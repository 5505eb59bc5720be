/*
 * Checks which three-digit codes a padlock accepts, by picked examples, by a count over the whole
 * range and by drawing codes.
 */
#include "game/house/combination_padlock.h"

#include <gtest/gtest.h>

namespace encerrado::combination {
namespace {

TEST(CombinationCode, NoneAlikeAndNoRunsUpOrDownWhichDoNotWrap) {
  const std::pair<std::array<int, 3>, bool> cases[] = {
      {{5, 5, 5}, false}, {{0, 0, 0}, false}, {{3, 4, 5}, false}, {{5, 4, 3}, false}, {{7, 8, 9}, false},
      {{8, 9, 0}, true},  {{9, 0, 1}, true},  {{0, 9, 8}, true},  {{1, 0, 9}, true},  {{5, 5, 6}, true},
  };
  for (const auto& [code, accepted] : cases) {
    EXPECT_EQ(Padlock::acceptable(code), accepted) << code[0] << code[1] << code[2];
  }
  int codes = 0;
  for (int n = 0; n < 1000; ++n) codes += Padlock::acceptable({n / 100, n / 10 % 10, n % 10}) ? 1 : 0;
  // Of 1000 codes, 10 have three equal digits, 8 run up (012 to 789) and 8 run down (210 to 987),
  // which leaves 974.
  EXPECT_EQ(codes, 974);
  for (int draw = 0; draw < 200; ++draw) EXPECT_TRUE(Padlock::acceptable(Padlock::draw_code()));
}

}  // namespace
}  // namespace encerrado::combination
