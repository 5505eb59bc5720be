/*
 * Checks how bottles are taken in hand, put down and come to rest. accion_general records the
 * bottle in the shared Cartera::cartera, hides it and shows its counterpart among the hands;
 * accion_secundaria, or taking another bottle, puts it back into the world with arrojado set. That
 * flag lasts until the bottle meets a floor, so the tests read it to tell whether a fall has
 * ended.
 */
#include "game/house/pickups.h"

#include "engine/physics/body.h"
#include "game/layers.h"
#include "game/player/camara.h"
#include "game/player/cartera.h"
#include "game/player/objetos_en_mano.h"
#include "game/tags.h"
#include "support/scenery.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

class Pickups : public WorldTest {
protected:
  Pickups() {
    make<Cartera>();
    make<Camara>({0, 1.6F, 0});
    Object& hands = Object::create("Hands");
    // The children take their names from ObjetosEnMano itself and are added before it, so they are
    // in place when it starts.
    for (const std::string_view name : ObjetosEnMano::names()) hands.add_child(std::string{name});
    hands.add<ObjetosEnMano>();
    floor_slab(layer::PisoAgente).object().set_tag(tag::Piso);
  }

  static Botella& bottle(Vec3 position, Botella::Tipo kind) {
    Botella& bottle = make<Botella>(position);
    bottle.tipo = kind;
    // The box is raised by half its height, 0.15 of 0.3, which puts the object's position at the
    // bottle's foot. A bottle standing on the floor therefore has a y of about 0.
    bottle.object().add<BoxCollider>(Vec3{0.08F, 0.3F, 0.08F}, Vec3{0, 0.15F, 0});
    bottle.object().add<Body>(Motion::dynamic, 0.4F);
    return bottle;
  }
};

TEST_F(Pickups, TakingASecondThingPutsTheFirstDownAndSwapsTheHands) {
  Botella& wine = bottle({1, 0, 2}, Botella::Tipo::Tipo_1);
  Botella& jar = bottle({-1, 0, 2}, Botella::Tipo::Tipo_4);
  wake();
  run_frames(1);

  wine.accion_general();
  EXPECT_EQ(Cartera::cartera->objeto_en_mano, &wine);
  EXPECT_FALSE(wine.object().active());
  EXPECT_TRUE(ObjetosEnMano::shows(ObjetosEnMano::botella_1));

  jar.accion_general();
  EXPECT_EQ(Cartera::cartera->objeto_en_mano, &jar);
  EXPECT_TRUE(wine.object().active());
  EXPECT_TRUE(wine.arrojado);
  EXPECT_FALSE(ObjetosEnMano::shows(ObjetosEnMano::botella_1));
  EXPECT_TRUE(ObjetosEnMano::shows(ObjetosEnMano::botella_4));
  // The fall begins at the camera, 1.6 up, and not where the bottle was picked up.
  EXPECT_THAT(wine.position(), IsNear(Vec3{0, 1.6F, -0.035F}));

  EXPECT_TRUE(run_until([&] { return !wine.arrojado; }, 3)) << "it landed on the floor";
  EXPECT_NEAR(wine.position().y, 0, 0.2F);
}

TEST_F(Pickups, OnlyAFloorEndsTheFall) {
  block({-0.5F, 0.6F, 0.5F}, {0.5F, 0.7F, 1.5F});  // a table in the way
  Botella& wine = bottle({0, 0.75F, 1}, Botella::Tipo::Tipo_1);
  wake();
  run_frames(1);
  wine.accion_general();
  wine.accion_secundaria(false);
  // The table's top is at 0.7, so from 1 the bottle drops 0.3 and stops there. The same height at
  // z -1 has only the slab below it.
  wine.object().set_position({0, 1, 1});
  run_for(1);
  EXPECT_TRUE(wine.arrojado) << "it lies on the table";

  wine.object().set_position({0, 1, -1});
  EXPECT_TRUE(run_until([&] { return !wine.arrojado; }, 2));
}

TEST_F(Pickups, OneThatFallsOutOfTheWorldComesBackToWhereItWasDropped) {
  Botella& wine = bottle({0, 0.1F, 1}, Botella::Tipo::Tipo_1);
  // A long drop into a shaft with a floor flies as it should.
  Botella& jar = bottle({30, 40, 0}, Botella::Tipo::Tipo_4);
  block({28, -0.2F, -2}, {32, 0, 2}, layer::PisoAgente).object().set_tag(tag::Piso);
  wake();
  run_frames(1);
  wine.accion_general();
  wine.accion_secundaria(false);
  run_for(0.5F);
  wine.object().set_position({25, 1, 0});  // over nothing
  // Both bottles fall fast, so speed alone cannot mark one as lost. The wine has nothing beneath
  // it, while the jar comes down from 40 onto the shaft's floor.
  wine.get<Body>()->set_velocity({0, -12, 0});
  jar.get<Body>()->set_velocity({0, -20, 0});

  run_for(4);
  EXPECT_LT(length(wine.position()), 1.5F) << fmt::format("{}", wine.position());
  EXPECT_LT(length(wine.get<Body>()->velocity()), 0.1F);
  EXPECT_NEAR(jar.position().y, 0, 0.3F) << "the long drop landed";
}

}  // namespace
}  // namespace encerrado
