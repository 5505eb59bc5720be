/*
 * Follows the offer of one more day that comes when the player dies on the last day. A watched
 * advert leads to waking on the day after, while declining or closing the card early leads to the
 * game-over screen. Both tests share the way to the offer and then press the real buttons,
 * checking which panel is on top and whether the world is suspended.
 */
#include "engine/platform/adverts.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "game/flow/estado_escena.h"
#include "game/flow/extra_day_manager.h"
#include "game/flow/jugador.h"
#include "game/player/fp_controller.h"
#include "game/player/ui_canvas.h"
#include "game/services/advert_card.h"
#include "support/in_the_house.h"
#include "support/pointing.h"

namespace encerrado::scenes {
namespace {

class ExtraDay : public InTheHouse<> {
public:
  static Jugador& player() { return *find<Jugador>(); }
  static ExtraDayManager& offer() { return *ExtraDayManager::Instance; }
  // A ref that is empty counts as not shown, so the waits can poll it before the object exists or
  // after it has gone.
  static bool shown(const Ref<Object>& object) { return object && object->active(); }
  static bool has_control() { return find<FP_Controller>()->canControl && find<FP_Controller>()->enabled(); }

  /// A death on the last day, until the offer stands.
  void die_on_the_last_day() {
    // The day has to be set before the death, since it decides whether the offer comes. The ASSERT
    // below returns from this helper only, and the calling test carries on.
    EstadoEscena::estadoEscena->hora = EstadoEscena::last_day;
    player().object().set_position(find_named("Waypoint Lair")->position() + axis::up);
    player().morir(true);
    ASSERT_TRUE(run_until([] { return shown(offer().extraDayPanel); }, 10));
  }
};

TEST_F(ExtraDay, AWatchedAdvertWakesThePlayerOnceAndTheNextDeathEndsTheRun) {
  run_for(7);
  die_on_the_last_day();
  // The question has a wait of its own, as the panel can be up before its whole text is.
  ASSERT_TRUE(run_until([] { return offer().messageText->text == "Хотите получить дополнительный день?"; }, 3));

  const Vec2 corner{4, 4};
  // The panel itself must be the topmost graphic even at the screen's corner, which shows that it
  // covers the game's controls.
  EXPECT_EQ(&the<Interface>().graphic_at(corner)->object(), offer().extraDayPanel.get())
      << "nothing of the game below is pressed through the offer";
  tap_on(*this, offer().watchAdButton->object());
  run_frames(3);
  ASSERT_TRUE(shown(AdvertCard::Instance->card)) << "the card is drawn";
  EXPECT_EQ(&the<Interface>().graphic_at(corner)->object(), AdvertCard::Instance->card.get()) << "nor through the card";
  EXPECT_TRUE(World::current().suspended());
  EXPECT_EQ(AdvertCard::Instance->status->text, "Your reward in 5 s");
  // The card's countdown goes on although the world is suspended: 5.2 s carries it just past the
  // five it announces.
  run_for(5.2F);
  EXPECT_EQ(AdvertCard::Instance->status->text, "Reward received. You may close this.");
  tap_on(*this, AdvertCard::Instance->closeButton->object());
  EXPECT_FALSE(shown(AdvertCard::Instance->card));
  EXPECT_FALSE(World::current().suspended());
  EXPECT_FALSE(shown(offer().extraDayPanel));
  ASSERT_TRUE(run_until([] { return !player().muerto && has_control(); }, 15)) << "awake for the extra day";
  EXPECT_EQ(EstadoEscena::estadoEscena->hora, EstadoEscena::last_day + 1);

  // The day is now last_day + 1, and this death must go straight to the game-over screen.
  player().morir(true);
  ASSERT_TRUE(run_until([] { return shown(UI_Canvas::ui_canvas->game_over); }, 10));
  EXPECT_FALSE(shown(offer().extraDayPanel)) << "no second offer";
}

TEST_F(ExtraDay, DecliningOrClosingTheAdvertEarlyEndsTheRun) {
  for (const bool watch : {false, true}) {
    SCOPED_TRACE(watch ? "closed early" : "declined");
    // Each pass starts from a freshly loaded house, because the one before it ended the run.
    load_scene("EscenaJuego");
    run_for(7);
    die_on_the_last_day();
    ASSERT_TRUE(run_until([] { return offer().messageText->text == "Хотите получить дополнительный день?"; }, 3));
    if (watch) {
      tap_on(*this, offer().watchAdButton->object());
      // Two seconds is short of the five that earn the reward, so closing the card now counts as
      // refusing.
      run_for(2);
      tap_on(*this, AdvertCard::Instance->closeButton->object());
    } else {
      tap_on(*this, offer().declineButton->object());
    }
    ASSERT_TRUE(run_until([] { return shown(UI_Canvas::ui_canvas->game_over); }, 10));
  }
}

}  // namespace
}  // namespace encerrado::scenes
