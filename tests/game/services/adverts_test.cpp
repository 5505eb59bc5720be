/*
 * Checks when advert cards appear, that the game is held while one is up, and that the hold is
 * released afterwards. The service fixture records the cards shown, and the tests compare that
 * record with the game clock and the world's suspended state. Since a card stops the game clock,
 * run time and game time differ while one is up.
 */
#include "engine/platform/preferences.h"
#include "game/services/hide_on_button_click.h"
#include "game/services/interstitial_ad_manager.h"
#include "game/services/rewarded_adverts.h"
#include "support/service_test.h"

namespace encerrado {
namespace {

struct Adverts : ServiceTest {
  /// In long frames, for there are minutes to pass.
  void skip_to(float game_time) {
    wake();
    while (clock::now() < game_time) World::current().advance(0.1F);
  }

  InterstitialAdManager& manager = make<InterstitialAdManager>();
};

TEST_F(Adverts, TheMenuShowsOneThatHoldsTheGameAndFollowsTheAgeAnswer) {
  stage::set_scenes({{0, "EscenaMenu", [] {}}});
  run_for(1);
  // The manager is running, but neither the menu nor an answer about age has asked for a card.
  EXPECT_TRUE(cards.empty()) << "none at the start while the age is unknown";

  load_scene("EscenaMenu");
  run_frames(3);
  const float held_at = clock::now();
  // A full second of frames leaves the game clock unmoved. By 1.5 s later the card has gone
  // without the test closing it, and time moves again.
  run_for(1);
  EXPECT_EQ(clock::now(), held_at);
  run_for(1.5F);
  EXPECT_GT(clock::now(), held_at);

  manager.SoglashenieBolshe13Let();
  manager.RequestAndShowInterstitial();
  run_frames(3);
  adverts.close_card();
  EXPECT_FALSE(World::current().suspended());
  ASSERT_EQ(cards.size(), 2);
  // The first card was shown before the age answer and so is restricted; the second follows the
  // answer.
  EXPECT_TRUE(cards[0].age_restricted);
  EXPECT_FALSE(cards[1].age_restricted);
}

TEST_F(Adverts, TwoRequestsInOneFrameShowOneCard) {
  // The answer itself asks for an advert, so the explicit request after it is the second in the
  // same frame.
  manager.Soglashenie13Let();
  manager.RequestAndShowInterstitial();
  run_for(5);
  EXPECT_EQ(cards.size(), 1);
  EXPECT_FALSE(World::current().suspended());
}

TEST_F(Adverts, TheRepeatingCheckCountsFromTheLastOneClosed) {
  skip_to(500);
  manager.RequestAndShowInterstitial();
  // The first card is requested at 500. At 2150 the repeat is not yet due and at 2170 it has come,
  // which places it between 1650 and 1670 s of game time later.
  skip_to(2150);
  EXPECT_EQ(cards.size(), 1);
  skip_to(2170);
  EXPECT_EQ(cards.size(), 2);
}

TEST_F(Adverts, AnEmptyUnitTurnsThemOff) {
  configuration::override_with("adverts.interstitial_unit = ''", "test");
  manager.RequestAndShowInterstitial();
  run_for(1);
  EXPECT_TRUE(cards.empty());
}

TEST_F(Adverts, TheConsentPanelIsAnsweredOnceAndOneAdvertFollows) {
  Object& consent = panel();
  auto& controller = consent.add<HideOnButtonClick>();
  controller.targetObject = consent;
  controller.acceptButton = button();
  controller.declineButton = button();
  run_frames(1);
  controller.acceptButton->clicked();
  // The other button is pressed before the first answer's advert has appeared, which must not lead
  // to a second one.
  run_for(0.9F);
  controller.declineButton->clicked();
  EXPECT_FALSE(consent.active());
  EXPECT_TRUE(cards.empty());
  run_for(8);
  EXPECT_EQ(cards.size(), 1);
  EXPECT_EQ(preferences::get_int("ObjectHidden"), 1);
}

TEST_F(Adverts, ACardGoesWithItsOwner) {
  auto& tester = make<RewardedAdTestScript>();
  tester.RequestRewardedAd();
  run_frames(2);
  tester.ShowRewardedAd();
  run_frames(2);
  ASSERT_TRUE(adverts.card());
  // Destroying the owner while its card is up must also lift the suspension, or the world would
  // stay frozen with nothing left to close.
  tester.object().destroy();
  run_frames(2);
  EXPECT_FALSE(World::current().suspended());
}

}  // namespace
}  // namespace encerrado
