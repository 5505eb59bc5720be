/*
 * Pauses the running house in different situations and checks that what was stopped comes back as
 * it was. The fixture first waits until the player is awake and in control, then the tests press
 * the back key or tap the panels' buttons by name. A pause sets the clock's scale to 0 while
 * run_for still steps frames, so a test can let time pass in the pause and see that nothing in the
 * game moved. Several tests start a chase, a stun, a death or a lift ride first, because a pause
 * must not give back what such a state had taken away.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/preferences.h"
#include "engine/render/quality.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/effects/camera_filters.h"
#include "game/flow/estado_escena.h"
#include "game/flow/jugador.h"
#include "game/house/electrical_panel.h"
#include "game/house/elevator/custom_movement.h"
#include "game/house/elevator/lift_controls.h"
#include "game/menu/boton_configuracion.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"
#include "game/player/player_damage.h"
#include "game/player/ui_canvas.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/settings/preference_keys.h"
#include "game/text/manager_idioma.h"
#include "game/tools/dynamic_resolution.h"
#include "support/in_the_house.h"
#include "support/pointing.h"

namespace encerrado::scenes {
namespace {

class PauseTest : public InTheHouse<> {
public:
  /// Awake, with the pause button shown.
  PauseTest() {
    // EXPECT is used because a constructor cannot hold a fatal ASSERT, which returns from its
    // function. A house that is not ready within 10 seconds is reported, but the test body still
    // runs.
    EXPECT_TRUE(run_until([] { return in_control() && find<BotonConfiguracion>(); }, 10));
  }

  static Jugador& player() { return *find<Jugador>(); }
  static Psicopata& him() { return *find<Psicopata>(); }
  static BotonConfiguracion& pause() { return *find<BotonConfiguracion>(); }
  // Walking and looking are separate components. Control counts as given back only when both are
  // enabled.
  static bool in_control() { return find<FP_Controller>()->enabled() && find<FP_CameraLook>()->enabled(); }
  static bool shown(const Ref<Object>& panel) { return panel && panel->active(); }
  static const UI_Canvas& panels() { return *UI_Canvas::ui_canvas; }

  void press(std::string_view button) { tap_on(*this, *find_named(button)); }
  /// Paused with the back key, for `seconds` of frames, then resumed with it.
  void pause_for(float seconds) {
    tap_key(*this, Key::escape);
    // A failed ASSERT leaves this helper only. The calling test goes on, with the failure
    // recorded.
    ASSERT_TRUE(pause().paused());
    run_for(seconds);
    tap_key(*this, Key::escape);
    ASSERT_FALSE(pause().paused());
  }
};

TEST_F(PauseTest, TheBackKeyPausesEverythingAndResumingGivesItAllBack) {
  him().despertar();
  run_for(3);
  const float his_pace = him().animator->speed;
  // The speed must be above zero, or the comparison after the pause could not tell a restored pace
  // from one left standing.
  ASSERT_GT(his_pace, 0);
  const Refs<Graphic>& icons = pause().imagesHUD;
  ASSERT_FALSE(icons.empty());
  Refs<AudioSource> heard = find_all<AudioSource>();
  // Only looping sources that are playing are kept. A one-shot sound could end by itself and look
  // as if the pause had stopped it, or fail to return afterwards.
  std::erase_if(heard, [](const Ref<AudioSource>& source) { return !source->playing() || !source->loop; });
  ASSERT_FALSE(heard.empty()) << "the house is silent";

  tap_key(*this, Key::escape);
  run_frames(1);
  EXPECT_EQ(clock::scale(), 0);
  EXPECT_FALSE(in_control());
  EXPECT_FALSE(find<VistaPsicopata>(Inactive::include)->enabled());
  EXPECT_EQ(him().animator->speed, 0);
  EXPECT_TRUE(him().nav_mesh_agent->stopped);
  EXPECT_TRUE(find<CameraBlur>()->enabled());
  EXPECT_EQ(icons.front()->color.a, 0);
  EXPECT_TRUE(shown(panels().cartel_configuracion));
  for (const Ref<AudioSource>& source : heard) EXPECT_FALSE(source->playing()) << source->object().path();

  // At this moment his animator's speed is already 0. If the second call stored the speed again,
  // resuming would restore 0 instead of his_pace.
  pause().ActivarPausa();  // as a lost connection does, over the pause
  const Vec3 where = him().position();
  run_for(2);
  EXPECT_THAT(him().position(), IsNear(where));

  tap_key(*this, Key::escape);
  run_frames(1);
  EXPECT_EQ(clock::scale(), 1);
  EXPECT_TRUE(in_control());
  EXPECT_TRUE(find<VistaPsicopata>()->enabled());
  EXPECT_EQ(him().animator->speed, his_pace) << "the second pause took his standing speed";
  EXPECT_FALSE(him().nav_mesh_agent->stopped);
  EXPECT_FALSE(find<CameraBlur>()->enabled());
  for (const Ref<Graphic>& icon : icons) EXPECT_FLOAT_EQ(icon->color.a, 0.6F);
  EXPECT_FALSE(shown(panels().cartel_configuracion));
  for (const Ref<AudioSource>& source : heard) EXPECT_TRUE(source->playing()) << source->object().path();
  run_for(1);
  EXPECT_GT(distance(him().position(), where), 0.3F) << "he walks on";
}

TEST_F(PauseTest, TheSettingsAndTheSensitivityReplaceThePausePanelUntilTheirBackButtons) {
  tap_key(*this, Key::escape);
  ASSERT_TRUE(pause().paused());
  // The panels are held as pointers to members and looked up on the current canvas at each check,
  // so one loop body serves both buttons.
  for (const auto& [button, panel] : {std::pair{"Settings", &UI_Canvas::panel_settings},
                                      std::pair{"Look sensitivity", &UI_Canvas::sensitivity_settings}}) {
    SCOPED_TRACE(button);
    press(button);
    EXPECT_TRUE(shown(panels().*panel));
    EXPECT_FALSE(shown(panels().cartel_configuracion));
    press("Back");
    EXPECT_FALSE(shown(panels().*panel));
    EXPECT_TRUE(shown(panels().cartel_configuracion));
    EXPECT_EQ(clock::scale(), 0);
  }
  press("Settings");
  // Pausing again while the settings are open must leave them in front. The back key then goes one
  // level up, to the pause panel, and the game stays paused until Resume is pressed.
  pause().ActivarPausa();  // a lost connection
  EXPECT_FALSE(shown(panels().cartel_configuracion)) << "over the settings";
  tap_key(*this, Key::escape);
  EXPECT_TRUE(shown(panels().cartel_configuracion)) << "the back key leaves the settings for the pause";
  EXPECT_TRUE(pause().paused());
  press("Resume");
  EXPECT_FALSE(pause().paused());
  EXPECT_EQ(clock::scale(), 1);
}

TEST_F(PauseTest, TheResolutionToggleFitsThePictureToTheSpeedAndIsKept) {
  DynamicResolution& fitting = *find<DynamicResolution>();
  EXPECT_FALSE(fitting.isDynamicResolutionEnabled) << "on before the player chose it";
  // Frames of a sixtieth of a second count as slow here.
  fitting.minFPS = 100;
  fitting.maxFPS = 200;
  tap_key(*this, Key::escape);
  press("Settings");
  press("Fit resolution to speed");
  EXPECT_TRUE(preferences::get_flag(preference_keys::Toggle1State));
  press("Back");
  press("Resume");
  run_for(3);
  EXPECT_EQ(quality().dynamic_scale, Vec2{0.5F});
  tap_key(*this, Key::escape);
  press("Settings");
  press("Fit resolution to speed");
  // Switching the toggle off restores the full size while the game is still paused, without
  // waiting for new speed measurements.
  EXPECT_EQ(quality().dynamic_scale, Vec2{1});
  EXPECT_FALSE(preferences::get_flag(preference_keys::Toggle1State));
}

TEST_F(PauseTest, EveryWordOnThePanelsFitsInBothLanguages) {
  tap_key(*this, Key::escape);
  for (const std::string_view language : {"en", "es"}) {
    ManagerIdioma::managerIdioma->CambiarIdioma(language);
    run_frames(1);
    for (const Ref<Object>& panel :
         {panels().cartel_configuracion, panels().panel_settings, panels().sensitivity_settings}) {
      // Hidden texts are included, since two of the three panels are not open at this point and
      // their words must fit too.
      for (const Ref<Text>& text : panel->get_all_in_children<Text>(Inactive::include)) {
        EXPECT_TRUE(text->laid_out().fits) << language << ": " << text->text;
      }
    }
  }
  // The loop has just ended on Spanish, so this title keeps its one wording whatever language is
  // chosen.
  EXPECT_EQ(find_named("Pause screen")->get_in_children<Text>()->text, "Пауза");
}

TEST_F(PauseTest, TheMenuButtonLeavesThePausedHouseWithTimeRunning) {
  tap_key(*this, Key::escape);
  // The Ref turns false when the button is destroyed with its scene, which proves that the house
  // was really unloaded.
  const Ref<BotonConfiguracion> paused = pause();
  press("Main menu");
  run_frames(3);
  EXPECT_EQ(clock::scale(), 1);
  EXPECT_FALSE(paused) << "the house was not left";
  EXPECT_EQ(stage::current(), "EscenaMenu");
}

TEST_F(PauseTest, AChaseGoesOnAfterAPause) {
  him().despertar();
  run_for(1);
  him().nuevo_ruido(player().object());
  run_for(1);
  ASSERT_TRUE(him().EstadoPersecucion->enabled());
  const Ref<Agitacion> music = find<Agitacion>();
  ASSERT_TRUE(music);
  // Whether the music is on at this moment is not prescribed. The test asks only that the pause
  // leaves it as it was.
  const bool chase_music = music->activada;
  pause_for(2);
  EXPECT_TRUE(him().EstadoPersecucion->enabled());
  EXPECT_EQ(music->activada, chase_music);
  // The goal is fixed once, after the pause, and compared without heights. He has 40 seconds to
  // come within 1.5 of it.
  const Vec3 goal = horizontal(him().firstNoiseTarget->position());
  EXPECT_TRUE(run_until([&] { return distance(horizontal(him().position()), goal) < 1.5F; }, 40))
      << "the chase stopped at the pause";
}

TEST_F(PauseTest, TheHeartbeatStopsForThePauseAndBeatsAgainAfterIt) {
  him().despertar();
  // He is put 2.5 to the side of the player, so the heartbeat starts because he is near and the
  // test need not wait for him to walk up.
  him().nav_mesh_agent->warp(player().position() + Vec3{2.5F, -1, 0});
  const Ref<AudioSource> heart = pause().Corazon_Y_Respiracion->get<AudioSource>();
  ASSERT_TRUE(run_until([&] { return heart->playing(); }, 2)) << "no heartbeat near him";
  tap_key(*this, Key::escape);
  run_frames(2);
  EXPECT_FALSE(heart->playing());
  tap_key(*this, Key::escape);
  EXPECT_TRUE(run_until([&] { return heart->playing(); }, 0.5F));
}

TEST_F(PauseTest, AStunLastsItsGameTimeWhateverThePause) {
  him().ragdoll(true);
  run_for(1);
  // The pause alone is longer than the stun. In game time 1 second passes before it and
  // tiempoDormir - 2 after it, so he must still be out with 1 second to go. With a stun of 10,
  // that is a pause of 12 and then 1 + 8 = 9 seconds. The last wait of 3 covers the end.
  pause_for(him().tiempoDormir + 2);
  EXPECT_TRUE(him().desmayado);
  run_for(him().tiempoDormir - 2);
  EXPECT_TRUE(him().desmayado);
  EXPECT_TRUE(run_until([] { return !him().desmayado; }, 3));
}

TEST_F(PauseTest, APauseInTheDeathKeepsTheControlsAwayUntilTheNextMorning) {
  player().object().move_by({1, 0, 0});
  player().morir(true);
  run_for(1.5F);
  ASSERT_FALSE(in_control());
  // Controls are already away because of the death, not the pause. Resuming must restore the state
  // found at the pause instead of simply enabling them.
  pause_for(1);
  EXPECT_FALSE(in_control()) << "the pause gave the controls back to a dead player";
  ASSERT_TRUE(run_until(in_control, 20));
  EXPECT_EQ(EstadoEscena::estadoEscena->hora, 1);
  EXPECT_FALSE(player().muerto);
}

TEST_F(PauseTest, APauseOnTheLiftKeepsTheRiderRidingAndUnseen) {
  ElectricalPanel& power = *find<ElectricalPanel>();
  // The lift runs once the three tubes are in. They are set directly on the panel, and half a
  // second passes before the call button is used.
  power.tube1Installed = power.tube2Installed = power.tube3Installed = true;
  run_for(0.5F);
  CustomMovement& cabin = *find<CustomMovement>();
  find_named("Call button down")->get<CallButton>()->accion_general();
  run_for(1);
  ASSERT_TRUE(cabin.IsMoving());
  pause_for(1);
  // The ride itself takes the controls and hides the rider from him, so both must still hold after
  // resuming and end with the ride.
  EXPECT_FALSE(in_control());
  EXPECT_FALSE(find<VistaPsicopata>(Inactive::include)->enabled()) << "he sees the rider after the pause";
  ASSERT_TRUE(run_until([&] { return !cabin.IsMoving() && in_control(); }, 10));
  EXPECT_TRUE(cabin.IsAtTarget(*cabin.target2));
  run_for(2);
  // Two more seconds are run after the arrival, so that a fall recognised late would show as well.
  EXPECT_FALSE(find<PlayerInAir>()->isRecovering) << "the ride was taken for a fall";
}

}  // namespace
}  // namespace encerrado::scenes
