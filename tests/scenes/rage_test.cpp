/*
 * Follows the knife from its warnings through rage, the psychopath's stun, the player's death and
 * a new run, with the menu's nightmare mode off and on. Six visible or audible signs are read into
 * one Turned value, which is compared with all_turned or none_turned, so a change that is only
 * half made matches neither. KnifeManager holds what most of the tests read, and its isKnifePicked
 * outlasts the look of rage. The last test draws the scene to check that the change needs no
 * shader compiled on the spot.
 */
#include "engine/audio/audio.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "engine/render/device.h"
#include "engine/render/graphics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/effects/post_processing.h"
#include "game/flow/estado_escena.h"
#include "game/flow/jugador.h"
#include "game/flow/knife.h"
#include "game/flow/knife_manager.h"
#include "game/player/fp_controller.h"
#include "game/player/objetos_en_mano.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/psicopata.h"
#include "support/in_the_house.h"

namespace encerrado {
namespace {

KnifeManager& rage() {
  return *KnifeManager::Instance;
}

// The shape is looked up by name on the mesh; a weight of 100 is the fully turned face.
float scary_weight() {
  const SkinnedMeshRenderer& body = *rage().targetSkinnedMesh;
  return body.blend_shape_weight(body.mesh->blend_shape_index("Scary"));
}

/// The textures of a surface of the house and of his skin, which rage and nightmare swap.
std::shared_ptr<Texture> wall_texture() {
  // The first replacement stands for them all.
  return rage().textureReplacements.front().targetMaterial->texture();
}

/// What rage shows and plays; each is false as the house first is.
struct Turned {
  bool face;
  bool eyes;
  bool look;
  bool ambience;
  bool chase;
  bool walls;

  bool operator==(const Turned&) const = default;
};

Turned what_is_turned() {
  const KnifeManager& manager = rage();
  const auto& eyes = manager.targetSkinnedMesh->materials.at(manager.eyeMaterialIndex);
  const auto& walls = manager.textureReplacements.front();
  // The look counts as turned only when the nightmare effect is on and the usual one off. The
  // ambience accepts either of two clips, so the same value serves both for rage and for nightmare
  // mode.
  return {.face = scary_weight() == 100,
          .eyes = eyes->color() == colors::black,
          .look = find<Nightmare_PostProcessing>()->enabled() && !find<MobilePostProcessingPro>()->enabled(),
          .ambience = manager.ambientAudioSource->clip == manager.nuevaMusicaFondo ||
                      manager.ambientAudioSource->clip == manager.nightmareAmbientTrack,
          .chase = manager.agitacionScript->usarNuevoSonido,
          .walls = walls.targetMaterial->texture() == walls.nightmareTexture};
}

constexpr Turned all_turned{true, true, true, true, true, true};
constexpr Turned none_turned{false, false, false, false, false, false};

/// The house as a run starts it, with the menu's nightmare on or off.
template <bool nightmare>
class Preferred : public WorldTest {
public:
  // False is written as well as true, so the tests without nightmare do not rely on what the
  // preference held before.
  Preferred() { preferences::set_flag("NightmareModeEnabled", nightmare); }
};

template <bool nightmare>
class Knife_ : public InTheHouse<Preferred<nightmare>> {
public:
  /// Three warnings, and the fourth touch takes it.
  void take_the_knife() {
    Knife& knife = *find<Knife>();
    for (int touch = 0; touch < 4; ++touch) {
      knife.accion_general();
      // Outlasts the warning, since a touch made while one is showing does not count towards the
      // three. The call needs this-> because the base depends on the template parameter and its
      // names are not looked up otherwise.
      this->run_for(2.1F);
    }
  }

  /// Until the player has control again after a death.
  void die_and_wake() {
    find<Jugador>()->morir(true);
    // A failed assertion here leaves this helper only; the test that called it goes on.
    ASSERT_TRUE(this->run_until([] { return find<FP_Controller>()->enabled(); }, 40)) << "never woke";
  }
};

using KnifeRage = Knife_<false>;
using Nightmare = Knife_<true>;

TEST_F(KnifeRage, TheFourthTouchTakesItAndTurnsHimTheHouseAndTheMusic) {
  EXPECT_EQ(what_is_turned(), none_turned);
  Knife& knife = *find<Knife>();
  for (int touch = 1; touch <= 3; ++touch) {
    knife.accion_general();
    run_for(2.1F);
    EXPECT_FALSE(rage().isKnifePicked) << touch;
  }
  knife.accion_general();
  run_for(0.1F);
  EXPECT_TRUE(rage().isKnifePicked);
  EXPECT_TRUE(ObjetosEnMano::shows(ObjetosEnMano::Knife));
  EXPECT_EQ(what_is_turned(), all_turned);
  EXPECT_FALSE(rage().fakeKnife->active()) << "he still holds it";
  EXPECT_TRUE(rage().fakeAxe->active()) << "he took up nothing in its place";
}

TEST_F(KnifeRage, ATouchWhileAWarningShowsOnlyEntersRageOnceAllThreeWereSeen) {
  Knife& knife = *find<Knife>();
  knife.accion_general();
  knife.accion_general();
  // The count goes 1, still 1 after the hasty touch, then 2 and 3 with the waits. The touch half a
  // second after the third warning starts rage but leaves the hand empty, and the one 2 seconds
  // later takes the knife. Rage and holding the knife are therefore two separate steps.
  EXPECT_EQ(knife.interactionCount, 1) << "the second touch came too soon to count";
  run_for(2.1F);
  knife.accion_general();
  run_for(2.1F);
  knife.accion_general();
  run_for(0.5F);
  knife.accion_general();
  EXPECT_TRUE(rage().isKnifePicked);
  EXPECT_FALSE(ObjetosEnMano::shows(ObjetosEnMano::Knife)) << "taken while the last warning showed";
  run_for(2);
  knife.accion_general();
  EXPECT_TRUE(ObjetosEnMano::shows(ObjetosEnMano::Knife));
}

TEST_F(KnifeRage, AStunDropsTheKnifeThatHeTakesBackWhenHeComesRound) {
  Psicopata& him = *find<Psicopata>();
  // He carries two knives by turns. The fake one is in his hand while he stands; during the stun
  // it is hidden and the real one lies loose, without a parent. When he comes round, the real one
  // is hidden again under its spawn point.
  const Ref<Object> knife = rage().realKnife;
  him.ragdoll(true);
  run_for(0.5F);
  EXPECT_TRUE(knife->active());
  EXPECT_FALSE(knife->parent());
  EXPECT_FALSE(rage().fakeKnife->active());
  ASSERT_TRUE(run_until([&] { return !him.desmayado; }, him.tiempoDormir + 1));
  EXPECT_FALSE(knife->active());
  EXPECT_EQ(knife->parent(), rage().knifeSpawnPoint);
  EXPECT_TRUE(rage().fakeKnife->active());
  EXPECT_FALSE(rage().fakeAxe->active());
}

TEST_F(KnifeRage, TheNextDeathPlaysTheCutsceneRestoresHimAndWakesThePlayerOnTheLastDay) {
  take_the_knife();
  // Taken before the death, while he is in the house, so that he can still be asked about once he
  // has been made inactive.
  const Ref<Object> him = rage().targetSkinnedMesh->object().parent();
  find<Jugador>()->morir(true);
  run_for(4);
  EXPECT_TRUE(EstadoEscena::estadoEscena->animationObject->active()) << "no cutscene";
  EXPECT_FALSE(him->active()) << "he is in the cutscene and in the house at once";
  ASSERT_TRUE(run_until([] { return find<FP_Controller>()->enabled(); }, 40)) << "never woke";
  EXPECT_EQ(EstadoEscena::estadoEscena->hora, EstadoEscena::last_day);
  // The look of rage ends with the cutscene while isKnifePicked stays set, so the flag alone does
  // not tell whether he is turned.
  EXPECT_EQ(what_is_turned(), none_turned);
  EXPECT_FALSE(EstadoEscena::estadoEscena->animationObject->active());
  EXPECT_TRUE(him->active());
  EXPECT_TRUE(rage().isKnifePicked) << "the days and endings of the knife go on";
}

TEST_F(Nightmare, TurnsAllFromTheStartAndKeepsItThroughTheKnifeAndDeaths) {
  run_for(1);
  EXPECT_EQ(what_is_turned(), all_turned);
  take_the_knife();
  die_and_wake();
  // After the same knife and death without nightmare mode, everything would be back to normal
  // here.
  EXPECT_EQ(what_is_turned(), all_turned);
  EXPECT_EQ(EstadoEscena::estadoEscena->hora, EstadoEscena::last_day);
}

TEST_F(KnifeRage, ANewRunStartsClean) {
  take_the_knife();
  // Holding the pointer keeps the old texture alive, so a new one cannot be given the same address
  // and pass for it. The comparison below is between texture objects, not their pixels.
  const auto stained = wall_texture();
  load_scene("EscenaJuego");
  run_for(1);
  EXPECT_FALSE(rage().isKnifePicked);
  EXPECT_FALSE(preferences::has("isKnifePicked"));
  EXPECT_EQ(what_is_turned(), none_turned);
  EXPECT_NE(wall_texture(), stained);
}

using RageLooks = InTheHouse<Drawn>;

TEST_F(RageLooks, AreReadyBeforeTheKnifeIsTaken) {
  for (const auto& replacement : rage().textureReplacements) {
    EXPECT_TRUE(replacement.nightmareTexture->uploaded()) << replacement.nightmareTexture->asset();
  }
  // He stands before the player's eyes, where the change is drawn.
  const Object& eye = Camera::main()->object();
  Psicopata& him = *find<Psicopata>();
  // Held still, he stays in view through both sets of frames. If he were out of sight, his changed
  // look would not be drawn and the count would prove nothing.
  him.inmovil = true;
  him.nav_mesh_agent->warp(eye.position() + horizontal(eye.forward()) * 1.5F);
  run_frames(3);
  // Counted after three drawn frames, when the shaders for the ordinary view are already included.
  // Any rise after that comes from the change.
  const std::size_t compiled = the<detail::Device>().variants();
  rage().SetKnifePickedState(true);
  run_frames(3);
  EXPECT_EQ(the<detail::Device>().variants(), compiled) << "a shader was compiled in the middle of the run";
}

}  // namespace
}  // namespace encerrado
