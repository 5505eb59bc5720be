/*
 * Checks the route from the game's unlock operations to the local game service, which holds the
 * unlocked ids and announces new ones. The integration signs in over the first frames, and what is
 * asked of it before then is dropped, so tests either run two frames first or skip them on
 * purpose. Unlocked ids survive a relaunch.
 */
#include "engine/platform/game_service.h"
#include "game/services/achievement_list.h"
#include "game/services/achievement_tracker.h"
#include "game/services/google_integration.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Achievements : WorldTest {
  GoogleIntegration& sign_in() {
    auto& service = make<GoogleIntegration>();
    // Signing in takes frames; returning earlier would hand out a service that still loses
    // unlocks.
    run_frames(2);
    return service;
  }
  static const std::set<std::string>& unlocked() { return the<LocalGameService>().unlocked(); }
};

TEST_F(Achievements, AreLostWhileSignedOutAndKeptForGoodAfterwards) {
  auto& service = make<GoogleIntegration>();
  // Awake but with no frame run, the service is not signed in yet, and this unlock is lost rather
  // than kept for later.
  wake();
  service.UnlockSurvivor();
  run_frames(2);
  EXPECT_THAT(unlocked(), IsEmpty());

  int announced = 0;
  the<LocalGameService>().newly_unlocked.add([&](const std::string&) { ++announced; });
  service.UnlockFearless();
  // Repeating an unlock announces nothing new.
  service.UnlockFearless();
  EXPECT_EQ(announced, 1);

  relaunch();
  sign_in().UnlockGoToSleep();
  // The set is sorted, so the expected ids must be listed in their sorted order. The first was
  // unlocked before the relaunch.
  EXPECT_THAT(unlocked(), ElementsAre(achievement_id("fearless"), achievement_id("go_to_sleep")));
}

TEST_F(Achievements, EachOperationUnlocksAnEntryOfTheListOfItsOwn) {
  using G = GoogleIntegration;
  GoogleIntegration& service = sign_in();
  for (const auto unlock : {&G::UnlockGoToSleep, &G::UnlockInvisible, &G::UnlockShootFirst, &G::UnlockDarkEnding,
                            &G::UnlockRunesOfVictory, &G::UnlockMasterOfPuzzles, &G::UnlockSurvivor, &G::UnlockFearless,
                            &G::UnlockIsThereSomethingHere, &G::UnlockDontTouchTheKnife, &G::UnlockOopsAwkwardMoment,
                            &G::Unlock25Frame, &G::UnlockThroughHisEyese, &G::UnlockLookAnymore}) {
    (service.*unlock)();
  }
  std::set<std::string> listed;
  for (const AchievementInfo& achievement : achievement_list()) listed.insert(achievement_id(achievement.key));
  // Fourteen operations and fourteen distinct ids: if two operations shared an id, the unlocked
  // set would come out smaller than the list.
  EXPECT_EQ(listed.size(), 14);
  EXPECT_EQ(unlocked(), listed);
}

TEST_F(Achievements, ThePuzzlesCountOnlyAllThreeTogether) {
  auto& tracker = make<AchievementTracker>();
  sign_in();
  tracker.MarkPianoSolved();
  tracker.MarkHoleSolved();
  // The third call repeats the piano, so a tracker that merely counted calls would unlock here
  // with the padlock still unsolved.
  tracker.MarkPianoSolved();
  EXPECT_THAT(unlocked(), IsEmpty());
  tracker.MarkPadlockSolved();
  EXPECT_THAT(unlocked(), ElementsAre(achievement_id("master_of_puzzles")));
}

TEST_F(Achievements, TheScreenOpensOnlyOnceSignedIn) {
  int opened = 0;
  the<LocalGameService>().screen_requested.add([&] { ++opened; });
  auto& service = make<GoogleIntegration>();
  // Asked before signing in, which is ignored and not made up for later; the single opening comes
  // from the second call.
  service.ShowUI();
  run_frames(2);
  service.ShowUI();
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace encerrado
