/*
 * Starts a lone RandomBadScene among the shipped scenes and follows it without any input to
 * GameOver and on to EscenaMenu, where Terms must be showing.
 */
#include "scenes/scenes.h"

#include "game/effects/scares.h"
#include "support/world_test.h"

namespace encerrado::scenes {
namespace {

using ScenesTest = WorldTest;

TEST_F(ScenesTest, TheBadSceneLeadsByItselfToTheMenuWhichAsksForTheTermsFirst) {
  stage::set_scenes(shipped());
  make<RandomBadScene>();
  run_frames(2);
  EXPECT_EQ(stage::current(), "GameOver");
  EXPECT_EQ(stage::current_index(), 4);

  // GameOver has to last the full 6 seconds, and the menu must follow within 4 more.
  EXPECT_FALSE(run_until([] { return stage::current() != "GameOver"; }, 6));
  EXPECT_TRUE(run_until([] { return stage::current() == "EscenaMenu"; }, 4));
  run_for(1);
  EXPECT_EQ(stage::current(), "EscenaMenu");
  const Ref terms = find_named("Terms");
  ASSERT_TRUE(terms);
  EXPECT_TRUE(terms->active());
}

}  // namespace
}  // namespace encerrado::scenes
