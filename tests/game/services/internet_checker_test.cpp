/*
 * Runs the connection checker against a local server whose answers the tests control, and checks
 * how a loss is reported in the menu, the house and the intro. Probes are answered in real time
 * while the countdown runs on the world's clock, so waiting for the server barely advances the
 * game. A warning in the log marks a detected loss, and the tests wait for it before looking at
 * the panel.
 */
#include "game/services/internet_checker.h"

#include <atomic>

#include "engine/animation/animator.h"
#include "game/menu/boton_configuracion.h"
#include "support/loopback_server.h"
#include "support/service_test.h"

namespace encerrado {
namespace {

struct Connection : ServiceTest {
  Connection() {
    server.Get("/probe", [this](const auto&, auto& answer) { answer.status = online ? 200 : 503; });
    server.Get("/spare", [this](const auto&, auto& answer) {
      ++spare_probes;
      answer.status = 503;
    });
    canvas.object().set_parent(checker.object());
    checker.noInternetPanel = notice;
    checker.statusReportText = panel().add<Text>();
    checker.okButton = button();
    // Tried in this order: an address with no handler, one that answers according to the online
    // flag, and one that fails and counts its calls. A rise in the count shows that a check got
    // past the first two.
    checker.checkUrls = {server.address_of("/missing"), server.address_of("/probe"), server.address_of("/spare")};
    // Longer than the tests run, so a single check is made unless a test shortens it.
    checker.checkInterval = 30;
  }

  void enter(const std::string& scene, std::function<void()> build = [] {}) {
    stage::set_scenes({{0, scene, std::move(build)}});
    load_scene(scene);
  }

  /// Hardly any time passes in the game while the server takes its own.
  static void wait_for(const std::function<bool()>& done) {
    // Up to 10,000 steps give the server at least ten real seconds, while the game advances by no
    // more than 0.1 s.
    for (int i = 0; i < 10'000 && !done(); ++i) {
      World::current().advance(0.00001F);
      std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
  }
  void wait_for_loss() {
    // Taking the warnings also empties them, so a second wait needs a new loss.
    wait_for([this] { return !take_warnings().empty(); });
  }

  // Shared with the server's handlers, hence atomic. Both are declared before the server and so
  // are destroyed after it.
  std::atomic<bool> online = false;
  std::atomic<int> spare_probes = 0;
  LoopbackServer server;
  Internet_Checker& checker = make<Internet_Checker>();
  Object& notice = panel();
};

TEST_F(Connection, InTheMenuALossShowsTheCountdownAndPausesNothing) {
  enter("EscenaMenu");
  wait_for_loss();
  ASSERT_TRUE(notice.active());
  EXPECT_EQ(checker.statusReportText->text, "20");
  EXPECT_FALSE(checker.okButton->interactable);
  // Of 20 seconds 14.5 are left, shown as 15. The button, locked at first, can be used by now, and
  // the panel closes itself once the count runs out.
  run_for(5.5F);
  EXPECT_EQ(checker.statusReportText->text, "15");
  EXPECT_TRUE(checker.okButton->interactable);
  run_for(15);
  EXPECT_FALSE(notice.active());
  EXPECT_EQ(clock::scale(), 1);
}

TEST_F(Connection, InTheHouseEachLossPausesAndAReturnOnlyClosesThePanel) {
  checker.checkInterval = 1;
  enter("EscenaJuego", [] {
    auto& pause = make<BotonConfiguracion>();
    pause.animator = make<Animator>();
    pause.animator->speed = 1.7F;
  });
  wait_for_loss();
  EXPECT_EQ(clock::scale(), 0);
  // Passes the one second interval although the time scale is 0, so neither checks nor countdown
  // stop with the pause. After 1.1 s the text reads 19.
  World::current().advance(1.1F);
  wait_for_loss();
  EXPECT_EQ(checker.statusReportText->text, "19") << "a second loss does not restart the countdown";

  online = true;
  World::current().advance(1.1F);
  wait_for([this] { return !notice.active(); });
  EXPECT_FALSE(notice.active());
  // One call for each of the two losses; the third check stopped at the address before it.
  EXPECT_EQ(spare_probes, 2) << "no probe is sent after one that answers";
  // The connection's return leaves the game paused. Unpausing is left to the pause menu, which
  // also restores the animator's speed of 1.7.
  EXPECT_EQ(clock::scale(), 0);

  find<BotonConfiguracion>()->DesactivarPausa();
  EXPECT_EQ(find<Animator>()->speed, 1.7F);
}

TEST_F(Connection, InTheIntroALossShowsNothing) {
  enter("EscenaPatio");
  wait_for_loss();
  // Proves that the check ran through to the last address, so the closed panel is not for want of
  // a loss.
  EXPECT_EQ(spare_probes, 1);
  EXPECT_FALSE(notice.active());
}

TEST_F(Connection, AsShippedItIsAlwaysThere) {
  checker.checkUrls = Internet_Checker{}.checkUrls;
  run_for(1);
  EXPECT_FALSE(notice.active());
  EXPECT_THAT(take_warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace encerrado
