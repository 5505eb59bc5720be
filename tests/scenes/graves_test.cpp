/*
 * Digs graves and opens the vent hatch in the running house, calling an object's action and then
 * waiting out in game time the sequence it starts. The grave tests set the manager's correctGrave
 * against the others, and the outcome of a wrong one depends on a count kept in the preferences.
 * The hatch tests cover both ways to open it: bolt by bolt from the front, and by the latch behind
 * it with the bolts still in.
 */
#include "game/house/graves.h"

#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "game/flow/estado_escena.h"
#include "game/flow/jugador.h"
#include "game/house/vent_hatch.h"
#include "game/player/camara.h"
#include "game/player/cartera.h"
#include "game/player/fp_controller.h"
#include "game/player/player_damage.h"
#include "game/player/vista.h"
#include "game/services/achievement_tracker.h"
#include "game/text/ui_cmanager.h"
#include "scenes/house/plan.h"
#include "support/in_the_house.h"
#include "support/pointing.h"

namespace encerrado {
namespace {

using Graves = InTheHouse<>;

// A dig takes the shovel out of the hand, so this is called again before each further grave.
Ref<Shovel> take_the_shovel() {
  const Ref shovel = find<Shovel>();
  shovel->accion_general();
  return shovel;
}

// Passes over the right grave and those already dug; skip counts only the graves that remain,
// since the && chain reaches the decrement last. A skip of 1 thus gives the second candidate, and
// an empty Ref comes back when they run out.
Ref<Hole> a_wrong_grave(int skip = 0) {
  for (const Ref<Hole>& grave : GraveManager::Instance->graves) {
    if (grave != GraveManager::Instance->correctGrave && !grave->isDug && skip-- == 0) return grave;
  }
  return {};
}

TEST_F(Graves, TheRightGraveGivesTheCopperKeyAndTheShovelGoesBack) {
  const Ref<Hole> grave = GraveManager::Instance->correctGrave;
  ASSERT_TRUE(grave);
  const Ref<HintActivator> hint = find<HintActivator>();
  EXPECT_EQ(std::ranges::count_if(hint->textPodskazki, [](const Ref<Object>& h) { return h->active(); }), 1);
  // graveIndex counts from 1 and the hints from 0, so grave 1 has hint 0.
  EXPECT_TRUE(hint->textPodskazki.at(static_cast<std::size_t>(grave->graveIndex - 1))->active());
  run_frames(1);
  EXPECT_EQ(grave->accion, Elemento::Accion::SinAccion) << "not without the shovel";

  const Ref shovel = take_the_shovel();
  const Vec3 leant = shovel->initialPosition;
  run_frames(1);
  EXPECT_EQ(grave->accion, Elemento::Accion::Agarrar);
  grave->accion_general();
  EXPECT_TRUE(AchievementTracker::Instance->isHoleSolved) << "at once";
  EXPECT_FALSE(Cartera::cartera->objeto_en_mano);
  EXPECT_TRUE(shovel->object().active());
  EXPECT_LT(distance(shovel->position(), leant), 0.01F);

  // The key is there before the digging ends but inactive, so the search has to include inactive
  // objects.
  const Ref key = find<B_Key>(Inactive::include);
  ASSERT_TRUE(key);
  EXPECT_FALSE(key->object().active());
  run_for(4.5F);
  EXPECT_TRUE(key->object().active());
  EXPECT_LT(distance(key->position(), grave->spawnPoint->position()), 0.2F);
  EXPECT_EQ(grave->accion, Elemento::Accion::SinAccion) << "dug";
  EXPECT_TRUE(find<Jugador>()->get<FP_Controller>()->enabled());
}

TEST_F(Graves, AWrongGraveGassesThenKillsAndTheRightOneStillGivesTheKey) {
  // The stored count decides between a gassing and death, so it must start at 0; a 1 left there
  // would make the first wrong grave the fatal one.
  preferences::set_int(Hole::consequences_key, 0);
  const Ref<Jugador> player = find<Jugador>();
  const Vec3 wake = player->posicion_encerrado;

  take_the_shovel();
  const Ref<Hole> first = a_wrong_grave();
  first->accion_general();
  run_for(4 + 8 + 3.5F);
  EXPECT_EQ(preferences::get_int(Hole::consequences_key), 1);
  EXPECT_FALSE(player->muerto) << "the first gassing only knocks him out";
  EXPECT_LT(distance(player->position(), wake), 1.5F) << "he comes to elsewhere";
  EXPECT_TRUE(player->get<FP_Controller>()->enabled());
  EXPECT_FALSE(player->get<PlayerDamage>()->isDead) << "awake, his wounds count again";

  // Read before the fatal dig, because the death must move hora on by exactly one.
  const int day = EstadoEscena::estadoEscena->hora;
  take_the_shovel();
  a_wrong_grave()->accion_general();
  run_for(4 + 5.5F);
  EXPECT_TRUE(player->muerto) << "every later one kills";
  run_for(25);
  EXPECT_EQ(EstadoEscena::estadoEscena->hora, day + 1);
  EXPECT_FALSE(player->muerto);

  take_the_shovel();
  GraveManager::Instance->correctGrave->accion_general();
  run_for(4.5F);
  // This search leaves inactive objects out, so finding the key means it has really been brought
  // out.
  EXPECT_TRUE(find<B_Key>()) << "the game can still be won";
}

using VentHatches = InTheHouse<>;

TEST_F(VentHatches, TheHatchOpensOnlyOnceEveryBoltIsOutDestroyedBoltsCounting) {
  const Ref hatch = find<VentHatch>();
  ASSERT_TRUE(hatch);
  ASSERT_EQ(hatch->bolts.size(), 4U);
  const Ref<VentBolt> first = hatch->bolts.front();
  first->accion_general();
  EXPECT_FALSE(first->isRemoved) << "not without the screwdriver";

  const Refs<Object>& copies = EstadoEscena::estadoEscena->screwdrivers;
  EXPECT_GE(copies.size(), 3U);
  const Ref<Object> drawn = *std::ranges::find_if(copies, &Object::active);
  drawn->get<Screwdriver>()->accion_general();
  const Vec3 seated = first->position();
  // Stopping at i + 1 < size leaves the last of the four bolts in, as i runs from 0 to 2. That
  // bolt is destroyed later instead of unscrewed, to show that the hatch counts a vanished bolt as
  // out.
  for (std::size_t i = 0; i + 1 < hatch->bolts.size(); ++i) hatch->bolts[i]->accion_general();
  EXPECT_TRUE(first->isRemoved) << "out from the moment it is used";
  hatch->accion_general();
  EXPECT_FALSE(hatch->hasOpened) << "one bolt is left";
  run_for(0.6F);
  EXPECT_NEAR(seated.z - first->position().z, VentBolt::slide, 0.05F);

  destroy(hatch->bolts.back()->object());
  // The last try was 0.6 seconds ago, so this makes 1.6, still within the three. The next wait
  // brings it to 4.1 seconds after that try but only 2.5 after the refused one, so a refused try
  // must not start the three seconds again.
  run_for(1);
  hatch->accion_general();
  EXPECT_FALSE(hatch->hasOpened) << "within three seconds of the last try nothing happens";
  run_for(2.5F);
  hatch->accion_general();
  EXPECT_TRUE(hatch->hasOpened);
  EXPECT_FALSE(hatch->box->active());
  run_for(4);
  UI_CManager& messages = *find<UI_CManager>();
  // The message is meant to last 3 seconds, yet it must be blank after 1.5, when the hatch goes.
  // The 3 seconds run after that carry the test past the message's own end, where a leftover fade
  // would show.
  messages.DisplayTextAndImage("Something else", nullptr, 3);
  run_for(1.5F);
  EXPECT_FALSE(find<VentHatch>()) << "gone after a while";
  EXPECT_EQ(messages.statusText->color.a, 0) << "and the message on the screen with it";
  run_for(3);
  EXPECT_EQ(messages.statusText->color.a, 0) << "for good, not faded out again";
}

/// From the garage's loft the player crawls into the fan branch behind the grille, and the latch there knocks the
/// grille off, bolts and all, so that the way on along the vent is open.
TEST_F(VentHatches, FromTheGaragesLoftTheLatchBehindTheGrilleKnocksItOffWithItsBolts) {
  FP_Controller& legs = *find<FP_Controller>();
  ASSERT_TRUE(run_until([&] { return legs.live(); }, 12)) << "to wake";
  tap_key(*this, Key::C);
  run_for(1);
  Jugador& player = *find<Jugador>();
  // Turned by 180 degrees, he is carried by W toward smaller z, from -3.6 to beyond -6.6.
  player.object().set_position({12.7F, scenes::level::upper + 0.6F, -3.6F}).set_euler({0, 180, 0});
  run_for(0.3F);
  set_key(Key::W, true);
  ASSERT_TRUE(run_until([&] { return player.position().z < -6.6F; }, 3))
      << "stuck on the way into the branch at " << fmt::format("{}", player.position());
  set_key(Key::W, false);

  const Ref hatch = find<VentHatch>();
  std::vector<Ref<Object>> bolts;
  // These handles are taken before the latch is used, because a Ref turns false once its object is
  // destroyed and can then still be asked.
  for (const Ref<VentBolt>& bolt : hatch->bolts) bolts.emplace_back(bolt->object());
  OpenVent& latch = *find<OpenVent>();
  EXPECT_LT(distance(latch.position(), find<Camara>()->position()), Vista::vista->distancia_minima)
      << "out of the crawler's reach";
  latch.accion_general();
  run_frames(2);
  EXPECT_TRUE(hatch->hasOpened) << "with every bolt in";
  EXPECT_FALSE(hatch->box->active());
  EXPECT_TRUE(std::ranges::none_of(bolts, [](const Ref<Object>& bolt) { return static_cast<bool>(bolt); }))
      << "bolts left hanging in the air";
  // The hatch has to be gone before he walks on, or it could still be in the way.
  run_for(VentHatch::gone_after + 0.5F);
  set_key(Key::W, true);
  EXPECT_TRUE(run_until([&] { return player.position().z < -8.2F; }, 4))
      << "no way out along the vent from " << fmt::format("{}", player.position());
  set_key(Key::W, false);
}

}  // namespace
}  // namespace encerrado
