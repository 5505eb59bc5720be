/*
 * Loads the shipped game scene and checks the things that can be picked up: their models in the
 * player's hands, their places in the house and the messages they cause. The wallet's
 * objeto_en_mano says what is held, and ObjetosEnMano says which model is shown for it. Some tests
 * use what already lies in the house, others build their own pages, spawner or hook beside it.
 * Objects that act when they start need a frame after their fields are filled, so the setup is
 * finished before run_frames is called.
 */
#include "game/house/pickups.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "game/flow/knife.h"
#include "game/house/padlocks.h"
#include "game/player/cartera.h"
#include "game/player/objeto.h"
#include "game/player/objetos_en_mano.h"
#include "game/player/vista.h"
#include "game/player/weapons/bambu.h"
#include "game/player/weapons/escopeta.h"
#include "game/psychopath/psicopata.h"
#include "game/text/ui_cmanager.h"
#include "scenes/house/plan.h"
#include "scenes/scenes.h"
#include "support/world_test.h"

namespace encerrado::scenes {
namespace {

class PickupsInTheHouse : public WorldTest {
protected:
  PickupsInTheHouse() {
    // The scenes must be registered before one can be loaded by name. Two frames then let its
    // objects start before a test looks at them.
    stage::set_scenes(shipped());
    load_scene("EscenaJuego");
    run_frames(2);
  }
};

TEST_F(PickupsInTheHouse, EveryHandModelIsDrawn) {
  for (const std::string_view name : ObjetosEnMano::names()) {
    // Hand models not in use are inactive, so the search has to include those.
    const Ref<Object> model = find_named(name, Inactive::include);
    ASSERT_TRUE(model) << name;
    const bool drawn = static_cast<bool>(model->get_in_children<MeshRenderer>(Inactive::include));
    EXPECT_TRUE(drawn) << name;
  }
}

TEST_F(PickupsInTheHouse, TakingEachShowsItsHandModelRaisedInItsStartingState) {
  // Every drop makes a noise, and the psychopath would come in the end and empty the player's hands.
  find<Psicopata>()->object().set_active(false);
  std::set<std::string> kinds;
  for (const Ref<Objeto>& thing : find_all<Objeto>()) {
    // The knife warns before it lets itself be taken, and cartridges and darts go straight into their weapon.
    if (thing.as<Knife>() || thing.as<Cartucho>() || thing.as<Dardo>()) continue;
    const Objeto::HandModel hand = thing->hand_model();
    ASSERT_TRUE(hand.model) << thing->object().name();
    // The hammer is shown as a hammer, not as the attic key.
    if (thing.as<Martillo>()) EXPECT_EQ(hand.model, ObjetosEnMano::martillo);
    // The wooden box is taken from the open chest only.
    if (const Ref box = thing.as<CajaDeMadera>(); box && box->baul) box->baul->abierto = true;
    thing->accion_general();
    // Nothing is put down between two rounds, so this also shows that taking a thing replaces the
    // one held before.
    EXPECT_EQ(Cartera::cartera->objeto_en_mano, thing) << thing->object().name();
    EXPECT_TRUE(ObjetosEnMano::shows(hand.model)) << thing->object().name();
    const Ref animator = hand.model->get<Animator>();
    // A model without a starting state must have no animator at all, and one with a state must be
    // in it straight after the taking.
    if (hand.state.empty()) {
      EXPECT_FALSE(animator) << hand.model->name();
    } else {
      ASSERT_TRUE(animator) << hand.model->name();
      EXPECT_EQ(animator->state(), hand.state) << hand.model->name();
      // The resting place has to be read before a frame runs, because the raising then moves the
      // model. After three frames it must be more than 0.02 below this point, and half a second
      // later back on it.
      const Vec3 rest = hand.model->local_position();
      run_frames(3);
      EXPECT_LT(hand.model->local_position().y, rest.y - 0.02F) << hand.model->name() << " rises from below";
      run_for(0.5F);
      EXPECT_THAT(hand.model->local_position(), IsNear(rest)) << hand.model->name();
    }
    // Names go into a set, so several things that share one model count once towards the 26 kinds.
    kinds.insert(hand.model->name());
  }
  EXPECT_GE(kinds.size(), 26U) << "one of each kind lies in the house";
}

TEST_F(PickupsInTheHouse, TheTorchIsAlightOnlyWhileItCuts) {
  const Ref<Object> flame = ObjetosEnMano::soplete->descendant("flame");
  ASSERT_TRUE(flame);
  // The three states are entered in turn, with 0.4 seconds for each to take effect. The flame
  // burns in the middle one and must go out again in the last.
  ObjetosEnMano::activar_elemento(ObjetosEnMano::soplete, "E_Soplete");
  run_for(0.4F);
  EXPECT_FALSE(flame->active());
  ObjetosEnMano::activar_elemento(ObjetosEnMano::soplete, "C_Soplete");
  run_for(0.4F);
  EXPECT_TRUE(flame->active());
  ObjetosEnMano::activar_elemento(ObjetosEnMano::soplete, "S_Soplete");
  run_for(0.4F);
  EXPECT_FALSE(flame->active());
}

TEST_F(PickupsInTheHouse, TheCoatOnTheBackPassagesPegsIsInReachAndTakenDownWhenUsed) {
  const Ref<Object> coat = find_named("Coat");
  // From where a player stands before the pegs, the aim meets the coat and nothing in front of it.
  const Vec3 front = coat->position() + coat->forward() * 1.1F;
  const Vec3 eye{front.x, level::ground + 1.65F, front.z};
  const Vec3 aim = coat->position() + Vec3{0, -0.5F, 0};
  // The ray is as long as the player's own reach and stops at opaque things as well as at those he
  // can aim at. A wall or shelf before the coat would be hit first and fail the comparison below.
  const auto hit = physics::raycast({eye, normalized(aim - eye)}, Vista::vista->distancia_minima,
                                    Vista::aimable() | Vista::opaque());
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->object(), coat.get());
  coat->get<Vestimenta>()->accion_general();
  EXPECT_FALSE(coat->active());
}

TEST_F(PickupsInTheHouse, APageSaysOnceAndAMomentLaterThatItWasDropped) {
  Object& sheet = Object::create("Page").set_position(find<Cartera>()->position() + Vec3{0, 1, 0.5F});
  sheet.add<BoxCollider>(Vec3{0.2F, 0.01F, 0.3F});
  sheet.add<Body>();
  Pages& page = sheet.add<Pages>();
  page.tipo = Pages::Tipo::Tipo_3;
  page.uiManager = find<UI_CManager>();
  Text& shown = *page.uiManager->customText;
  run_frames(1);
  // The message comes about 2 seconds after the drop: nothing is shown at 1.8, and the text is
  // there at 2.2. The second round drops the same page again and must stay silent, because the
  // page remembers that it has spoken.
  for (int round = 0; round < 2; ++round) {
    page.accion_general();
    EXPECT_TRUE(ObjetosEnMano::shows(ObjetosEnMano::page3));
    page.accion_secundaria(false);
    EXPECT_TRUE(sheet.active());
    run_for(1.8F);
    EXPECT_EQ(shown.text, "") << round;
    run_for(0.4F);
    EXPECT_EQ(shown.text, round == 0 ? "You dropped the page..." : "") << round;
    // Time for the message to run its course. The text is then emptied by hand, so words seen in
    // the next round could only have been written anew.
    run_for(4);
    shown.text.clear();
  }
  page.uiManager = nullptr;
  // The page has already spoken, so the flag is reset to make it try once more. With no manager to
  // show the text, it must warn instead of failing, again after about 2 seconds.
  page.messageShown = false;
  page.accion_general();
  page.accion_secundaria(false);
  run_for(2.1F);
  EXPECT_THAT(take_warnings(), testing::Contains("UI_CManager не назначен!"));
}

TEST_F(PickupsInTheHouse, TheSpawnerPutsThePagesOfMusicTheTubesAndTheSecretKeyEachInOneOfItsPlaces) {
  const Ref spawner = find<ObjectSpawner>();
  ASSERT_TRUE(spawner);
  // Each pair ties a group of things to the points it may lie on. Pointers are used so that the
  // spawner's own lists are read and not copied.
  const std::pair<const Refs<Object>*, const Refs<Object>*> groups[] = {
      {&spawner->primeraOctava, &spawner->primeraOctavaSpawnPoints},
      {&spawner->segundaOctava, &spawner->segundaOctavaSpawnPoints},
      {&spawner->primeraColba, &spawner->primeraColbaSpawnPoints},
      {&spawner->segundaColba, &spawner->segundaColbaSpawnPoints},
      {&spawner->terceraColba, &spawner->terceraColbaSpawnPoints},
      {&spawner->secretKey, &spawner->secretKeysPoints},
  };
  for (const auto& [things, points] : groups) {
    ASSERT_EQ(things->size(), 1U);
    EXPECT_GE(points->size(), 3U);
    const Object& thing = *things->front();
    EXPECT_TRUE(thing.active()) << thing.name();
    // Which place was chosen is left open. Lying within 0.2 of one of the points is enough.
    EXPECT_TRUE(std::ranges::any_of(
        *points, [&](const Ref<Object>& point) { return distance(point->position(), thing.position()) < 0.2F; }))
        << thing.name() << " lies on one of its places";
  }
  EXPECT_EQ(find_all<SecretKey>().size(), 1U) << "no second key lies about";
}

TEST_F(PickupsInTheHouse, TheHelpersLayShowAndHandOutThings) {
  const Ref torch = find<Soplete>();
  ASSERT_TRUE(torch);
  EXPECT_TRUE(torch->get<Body>()->kinematic()) << "the torch lies still until it is taken";
  EXPECT_EQ(torch->posicion_inicial, torch->position());

  // A second spawner with lists of its own. They are filled before the frame is run below, since
  // that is when the things are laid out.
  auto& spawner = make<ObjectSpawner>();
  for (int i = 0; i < 3; ++i) {
    spawner.primeraColba.push_back(Object::create("Tube").set_active(false));
    // The keys get no spawn points. Their height of -50 is a place no point would give, so it
    // shows that they were left alone.
    spawner.secretKey.push_back(Object::create("Key").set_position({0, -50, 0}));
  }
  spawner.primeraColbaSpawnPoints = {Object::create("Shelf").set_position({1, 2, 3}),
                                     Object::create("Crate").set_position({4, 5, 6})};
  const Ref key = find<LlaveRoja>();
  ASSERT_TRUE(key);
  Object& hook = Object::create("Red key's hook");
  // The renderer starts disabled, so finding it enabled after the frame shows that the hook's
  // control switched it on.
  hook.add<MeshRenderer>(Mesh::quad({0.1F, 0.1F}), Material::unlit(nullptr, colors::red)).set_enabled(false);
  hook.add<LlaveRojaControl>().llaveRoja = key;
  auto& coat = make<BoxCollider>().object().add<Vestimenta>();
  run_frames(1);

  // Three tubes share two points, and the x of 1 or 4 tells which one each got. All may land on
  // the same point, so the set is only required to hold no other value.
  std::set<float> used;
  for (const Ref<Object>& tube : spawner.primeraColba) {
    EXPECT_TRUE(tube->active());
    used.insert(tube->position().x);
  }
  EXPECT_THAT(used, testing::IsSubsetOf({1.0F, 4.0F}));
  EXPECT_EQ(spawner.secretKey[0]->position().y, -50) << "a group without points stays where it lies";
  EXPECT_TRUE(hook.get<MeshRenderer>()->enabled());
  EXPECT_EQ(Cartera::cartera->objeto_en_mano, key) << "the red key is in his hands from the start";
  coat.accion_general();
  EXPECT_FALSE(coat.object().active());
}

}  // namespace
}  // namespace encerrado::scenes
