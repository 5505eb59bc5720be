/*
 * Plays the pouring of the gasoline and the burning of the house through the scene's own objects.
 * The first test follows the can from empty hands, through one poured place, to being put down,
 * and asks at each stage which places are offered. The second pours every place, uses the lighter
 * at the final door and waits for the credits. Frames are run after a tool is taken because the
 * places take notice of it as the game runs.
 */
#include "engine/core/stage.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/effects/mesh_outline.h"
#include "game/flow/puerta_final.h"
#include "game/house/consumers.h"
#include "game/house/gasoline_place.h"
#include "game/house/pickups.h"
#include "game/player/controlador.h"
#include "game/player/objetos_en_mano.h"
#include "support/in_the_house.h"

namespace encerrado::scenes {
namespace {

class Gasoline_ : public InTheHouse<> {
public:
  static Refs<GasolinePlace> places() { return GasolineManager::Instance->gasolinePlaces; }

  template <class Tool>
  void take() {
    make<Tool>(PuertaFinal::puertaFinal->position()).accion_general();
    run_frames(2);
  }

  // Collider, outline and accion must all agree, so a place with just one of them off already
  // counts as not offered.
  static bool offered(const GasolinePlace& place) {
    return place.interactionCollider->enabled() && place.get<MeshOutline>()->enabled() &&
           place.accion == Elemento::Accion::Agarrar;
  }
};

TEST_F(Gasoline_, TheCanInHandOffersThePlacesNotYetPouredAndPouringLeavesThePuddleAndEmptiesNoCan) {
  // The front place gets poured and the back one must stay offered, which takes two different
  // places.
  ASSERT_GE(places().size(), 2U);
  run_frames(1);
  for (const Ref<GasolinePlace>& place : places()) EXPECT_FALSE(offered(*place)) << "offered with empty hands";

  take<Gasoline>();
  for (const Ref<GasolinePlace>& place : places()) EXPECT_TRUE(offered(*place)) << place->object().name();
  GasolinePlace& first = *places().front();
  EXPECT_LT(first.renderMesh->materials.front()->color().a, 1);
  first.accion_general();
  run_frames(1);
  EXPECT_TRUE(first.IsGasolineUsed());
  EXPECT_FALSE(offered(first)) << "a poured place is offered again";
  EXPECT_EQ(first.renderMesh->materials.front()->color().a, 1);
  EXPECT_TRUE(offered(*places().back()));
  EXPECT_TRUE(ObjetosEnMano::shows(ObjetosEnMano::gasoline)) << "pouring used the can up";
  EXPECT_FALSE(GasolineManager::Instance->AreAllGasolinePlacesUsed());

  // The car's tank will not take a can that has been poured out.
  const Ref<need_gasoline> tank = find<need_gasoline>(Inactive::include);
  ASSERT_TRUE(tank);
  tank->accion_general();
  EXPECT_FALSE(tank->abierto) << "the tank took a can that was poured out";
  EXPECT_TRUE(ObjetosEnMano::shows(ObjetosEnMano::gasoline));

  Controlador::controlador->soltar_objeto();
  run_frames(1);
  for (const Ref<GasolinePlace>& place : places()) EXPECT_FALSE(offered(*place)) << "still offered once put down";
}

TEST_F(Gasoline_, EveryPlacePouredAndTheLighterAtTheDoorSetTheHouseOnFireAndEndInTheCredits) {
  PuertaFinal& door = *PuertaFinal::puertaFinal;
  // With every lock counted as undone the door could also open for the escape, so abierta staying
  // false shows that the fire was chosen over it.
  door.trabas_desbloqueadas = PuertaFinal::trabas_a_desbloquear();
  take<Gasoline>();
  for (const Ref<GasolinePlace>& place : places()) place->accion_general();
  EXPECT_TRUE(PuertaFinal::AreAllGasolinePlacesUsed());

  take<ZippoLighter>();
  ASSERT_TRUE(door.fire_end);
  door.accion_general();
  EXPECT_TRUE(door.fire_end->active());
  EXPECT_FALSE(door.abierta) << "the escape ran as well";
  EXPECT_TRUE(run_until([] { return stage::current() == "Creditos"; }, 20)) << "the fire never ends";
}

}  // namespace
}  // namespace encerrado::scenes
