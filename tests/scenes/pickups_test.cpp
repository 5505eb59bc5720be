#include <set>

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/flow/knife.h"
#include "game/house/padlocks.h"
#include "game/player/cartera.h"
#include "game/player/objeto.h"
#include "game/player/objetos_en_mano.h"
#include "game/player/weapons/bambu.h"
#include "game/player/weapons/escopeta.h"
#include "scenes/scenes.h"
#include "support/world_test.h"

namespace encerrado::scenes {
namespace {

class PickupsInTheHouse : public WorldTest {
protected:
  PickupsInTheHouse() {
    stage::set_scenes(shipped());
    load_scene("EscenaJuego");
    run_frames(2);
  }
};

TEST_F(PickupsInTheHouse, EveryHandModelIsDrawn) {
  for (const std::string_view name : ObjetosEnMano::names()) {
    const Ref<Object> model = find_named(name, Inactive::include);
    ASSERT_TRUE(model) << name;
    const bool drawn = static_cast<bool>(model->get_in_children<MeshRenderer>(Inactive::include));
    EXPECT_TRUE(drawn) << name;
  }
}

TEST_F(PickupsInTheHouse, TakingEachShowsItsHandModelRaisedInItsStartingState) {
  std::set<std::string> kinds;
  for (const Ref<Objeto>& thing : find_all<Objeto>()) {
    // The knife warns before it lets itself be taken, and cartridges and darts go straight into their weapon.
    if (thing.as<Knife>() || thing.as<Cartucho>() || thing.as<Dardo>()) continue;
    const Objeto::HandModel hand = thing->hand_model();
    ASSERT_TRUE(hand.model) << thing->object().name();
    // The wooden box is taken from the open chest only.
    if (const Ref box = thing.as<CajaDeMadera>(); box && box->baul) box->baul->abierto = true;
    thing->accion_general();
    EXPECT_EQ(Cartera::cartera->objeto_en_mano, thing) << thing->object().name();
    EXPECT_TRUE(ObjetosEnMano::shows(hand.model)) << thing->object().name();
    const Ref animator = hand.model->get<Animator>();
    if (hand.state.empty()) {
      EXPECT_FALSE(animator) << hand.model->name();
    } else {
      ASSERT_TRUE(animator) << hand.model->name();
      EXPECT_EQ(animator->state(), hand.state) << hand.model->name();
      const Vec3 rest = hand.model->local_position();
      run_frames(3);
      EXPECT_LT(hand.model->local_position().y, rest.y - 0.02F) << hand.model->name() << " rises from below";
      run_for(0.5F);
      EXPECT_THAT(hand.model->local_position(), IsNear(rest)) << hand.model->name();
    }
    kinds.insert(hand.model->name());
  }
  EXPECT_GE(kinds.size(), 26U) << "one of each kind lies in the house";
}

TEST_F(PickupsInTheHouse, TheTorchIsAlightOnlyWhileItCuts) {
  const Ref<Object> flame = ObjetosEnMano::soplete->descendant("flame");
  ASSERT_TRUE(flame);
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

}  // namespace
}  // namespace encerrado::scenes
