/*
 * Exercises the things in the house that use up a carried item, such as the car's slots, the sink,
 * the ice, the vice and the mirror, in the running house. A test makes its own target and item,
 * puts the item in the hand by using it, and then uses the target. Results show in shared state:
 * what the wallet holds, the car's lock count and the text on the message display. What a target
 * offers, its accion, is refreshed as frames run, so a frame has to pass between a change and a
 * check of the offer.
 */
#include "game/house/consumers.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"
#include "game/flow/car_escape.h"
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/house/gasoline_place.h"
#include "game/house/need_woman.h"
#include "game/house/padlocks.h"
#include "game/psychopath/psicopata.h"
#include "game/text/manager_idioma.h"
#include "game/text/ui_cmanager.h"
#include "support/in_the_house.h"

namespace encerrado::scenes {
namespace {

class Consumers : public InTheHouse<> {
public:
  // The difficulty is set before the car is made, and one frame then runs before a test body
  // starts. The count in brought() goes through the static Car_Escape::car_, so a car has to exist
  // before any slot is tried.
  Consumers() {
    EstadoJuego::estadoJuego->dificultad = EstadoJuego::Dificultad::Extrema;
    make<Car_Escape>(Vec3{0, -50, 0});
    run_frames(1);
  }

  static Jugador& player() { return *find<Jugador>(); }
  static int brought() { return Car_Escape::car_->car_locks; }
  static bool hands_empty() { return !Cartera::cartera->objeto_en_mano; }

  template <class Item>
  static Item& take() {
    // Made where the player stands and picked up through its ordinary use, so the wallet and the
    // hand are filled the way the game fills them.
    auto& item = make<Item>(player().position());
    item.accion_general();
    return item;
  }

  /// What the house's message display shows, wiped for the next time.
  static std::string shown() {
    const Ref<Text> text = find<UI_CManager>()->statusText;
    // Reading also empties the text, so a second read shows whether something was written in
    // between. A bare shown() throws away what earlier steps left on the display.
    return std::exchange(text->text, "");
  }

  /// The slot takes its item once and counts it for the car; every copy of the item goes.
  template <class Item, class Slot>
  void fits_once(Ref<Object> Slot::* held_copy, Ref<Object> Slot::* other_copy) {
    // The two member pointers let one body serve three slot types whose fields have different
    // names. held_copy will point at the item in the hand, other_copy at a plain object that must
    // vanish with it.
    auto& slot = make<Slot>(player().position() + Vec3{0, 0, 1});
    run_frames(1);
    EXPECT_EQ(slot.accion, Elemento::Accion::SinAccion) << "nothing in the hand";
    slot.accion_general();
    EXPECT_FALSE(slot.abierto);

    // Read afresh and not taken as zero, because one test runs three slots against the same car:
    // the count goes 0 to 1, 1 to 2 and 2 to 3.
    const int before = brought();
    slot.*held_copy = take<Item>().object();
    slot.*other_copy = Object::create("Another copy");
    run_frames(1);
    EXPECT_EQ(slot.accion, Elemento::Accion::Agarrar);
    slot.accion_general();
    EXPECT_TRUE(slot.abierto);
    EXPECT_TRUE(hands_empty());
    EXPECT_EQ(brought(), before + 1);
    // The hand and the count change within the use itself, but the refs are checked after a frame,
    // once the removed objects are gone and their refs read as empty.
    run_frames(1);
    EXPECT_FALSE(slot.*held_copy);
    EXPECT_FALSE(slot.*other_copy);
    EXPECT_EQ(slot.accion, Elemento::Accion::SinAccion);

    take<Item>();
    slot.accion_general();
    EXPECT_EQ(brought(), before + 1) << "a second one is not taken";
    EXPECT_FALSE(hands_empty());
  }
};

TEST_F(Consumers, TheTankTheBatterySlotAndTheIgnitionEachTakeTheirItemOnceForTheCar) {
  {
    SCOPED_TRACE("tank");
    fits_once<Gasoline>(&need_gasoline::gasoline, &need_gasoline::gasoline2);
  }
  {
    SCOPED_TRACE("battery");
    fits_once<Battery>(&need_battery::battery1, &need_battery::battery);
  }
  {
    SCOPED_TRACE("ignition");
    fits_once<car_key>(&need_car_key::real_car_key, &need_car_key::real_car_key1);
  }
  EXPECT_EQ(brought(), 3);
  const Ref<Object> keys = Object::create("Keys");
  make<need_car_key>().real_car_key = keys;
  take<car_key>();
  run_frames(1);
  find<need_car_key>()->accion_general();
  EXPECT_EQ(brought(), 3) << "the car has all that it needs";
}

TEST_F(Consumers, TheSeatTakesTheCarriedWomanOnceThePlayerStandsInItsVolume) {
  // The volume is put where the player already stands, and the 0.2 s gives the physics time to
  // report the entry.
  auto& seat = make<need_woman>(player().position());
  seat.object().add<BoxCollider>(Vec3{3}).set_trigger(true);
  seat.woman_in_car = Object::create("Woman in the car").set_active(false);
  run_for(0.2F);
  EXPECT_TRUE(seat.playerInTrigger);
  EXPECT_FALSE(need_woman::abierto) << "nobody to seat";
  EXPECT_EQ(brought(), 0);

  // The seat itself is not used here: with the player inside the volume, running frames with her
  // in the hand is enough to seat her.
  take<Woman>();
  run_frames(2);
  EXPECT_TRUE(need_woman::abierto);
  EXPECT_TRUE(hands_empty());
  EXPECT_FALSE(ObjetosEnMano::shows(ObjetosEnMano::woman));
  EXPECT_TRUE(seat.woman_in_car->active());
  EXPECT_EQ(brought(), 1);
  EXPECT_EQ(seat.accion, Elemento::Accion::SinAccion);
}

TEST_F(Consumers, ADeathWhileCarryingTheWomanPutsHerBackWhereSheWasFound) {
  // Half a unit to the side of the player, so that with a tolerance of 0.01 a return to this spot
  // cannot be mistaken for being dropped at his feet.
  const Vec3 cell = player().position() + Vec3{0.5F, 0, 0};
  auto& woman = make<Woman>(cell);
  run_frames(1);
  woman.accion_general();
  ASSERT_FALSE(woman.object().active());
  player().morir(true);
  ASSERT_TRUE(run_until([] { return !Cartera::cartera->objeto_en_mano; }, 8)) << "she stayed in his arms";
  EXPECT_TRUE(hands_empty());
  EXPECT_FALSE(ObjetosEnMano::shows(ObjetosEnMano::woman));
  EXPECT_TRUE(woman.object().active());
  EXPECT_LT(distance(woman.position(), cell), 0.01F);

  run_for(15);
  woman.accion_general();
  EXPECT_EQ(Cartera::cartera->objeto_en_mano, &woman) << "she can be carried again";
}

TEST_F(Consumers, TheTankRefusesTheCanOncePouredElsewhereSayingSoAtMostEveryThreeSeconds) {
  auto& spot = make<GasolinePlace>();
  spot.isUsed = true;
  auto& tank = make<need_gasoline>();
  // The null entry comes first on purpose of order: the tank has to pass over it and still find
  // the used spot behind it.
  tank.linkedGasolinePlaces = {nullptr, spot};
  tank.uiManager = find<UI_CManager>();
  const std::string refusal = language_is_english() ? tank.actionTextEnglish : tank.actionTextEspañol;
  take<Gasoline>();
  shown();

  tank.accion_general();
  EXPECT_EQ(shown(), refusal);
  // The refusal at 0 s is shown, the use at 2.5 s is silent and the one at 3.1 s is shown again.
  // The silent use must not restart the cool-down, or the third would fall only 0.6 s into a new
  // one.
  run_for(2.5F);
  tank.accion_general();
  EXPECT_EQ(shown(), "") << "within the cool-down";
  run_for(0.6F);
  tank.accion_general();
  EXPECT_EQ(shown(), refusal);
  EXPECT_FALSE(tank.abierto);
  EXPECT_FALSE(hands_empty());
  EXPECT_EQ(brought(), 0);

  spot.isUsed = false;
  tank.accion_general();
  EXPECT_TRUE(tank.abierto) << "a spot not poured does not stop it";
  EXPECT_EQ(brought(), 1);
}

TEST_F(Consumers, TheSinkFillsTheEmptyBucket) {
  auto& sink = make<Sink>();
  sink.action_sink = Object::create("Filling").set_active(false);
  take<Bucket>();
  run_frames(1);
  EXPECT_EQ(sink.accion, Elemento::Accion::SinAccion) << "the bucket is full already";

  // The sink gets a ref to the very bucket in the hand, so that the ref reading empty a frame
  // after the use proves the bucket was removed.
  sink.bucket = take<bucket_without_water>().object();
  run_frames(1);
  EXPECT_EQ(sink.accion, Elemento::Accion::Agarrar);
  sink.accion_general();
  EXPECT_TRUE(sink.abierto);
  EXPECT_TRUE(hands_empty());
  EXPECT_TRUE(sink.action_sink->active());
  run_frames(1);
  EXPECT_FALSE(sink.bucket);
}

TEST_F(Consumers, OnlyTheFullBucketMeltsTheIceWhichSaysWhatItNeedsAtEveryOtherUse) {
  auto& ice = make<ice_>();
  ice.uiManager = find<UI_CManager>();
  // No shader is needed, as the test only reads back the numbers that the ice writes into the
  // material.
  ice.targetMaterial = std::make_shared<Material>(nullptr);
  const std::string wanted = language_is_english() ? ice.noBucketTextEnglish : ice.noBucketTextEspañol;
  shown();
  // No time passes between the two uses and both must show the text: unlike the tank's refusal,
  // this one has no cool-down.
  for (int use = 0; use < 2; ++use) {
    ice.accion_general();
    EXPECT_EQ(shown(), wanted);
  }
  take<bucket_without_water>();
  ice.accion_general();
  EXPECT_EQ(shown(), wanted);
  EXPECT_FALSE(ice._ice);

  ice.bucket_del = take<Bucket>().object();
  ice.accion_general();
  EXPECT_TRUE(ice._ice);
  EXPECT_TRUE(hands_empty());
  // The melt is gradual: after 0.1 s _Edge lies strictly between 0.5, the value ResetMaterial puts
  // back, and 0.067. After 0.25 s in all it has come to rest at 0.067.
  run_for(0.1F);
  const float edge = ice.targetMaterial->number("_Edge");
  EXPECT_LT(edge, 0.5F);
  EXPECT_GT(edge, 0.067F);
  run_for(0.15F);
  EXPECT_FLOAT_EQ(ice.targetMaterial->number("_Edge"), 0.067F);
  EXPECT_FLOAT_EQ(ice.targetMaterial->number("_Progress"), 0.504F);
  EXPECT_FALSE(ice.bucket_del);

  take<Bucket>();
  ice.accion_general();
  EXPECT_FALSE(hands_empty()) << "melted once";
  EXPECT_EQ(shown(), "");
  ice.ResetMaterial();
  EXPECT_FLOAT_EQ(ice.targetMaterial->number("_Edge"), 0.5F);
}

TEST_F(Consumers, TheViceCrushesTheBoxFromTheOpenChestFreeingTheKeyAndCallingHimToThePlayer) {
  auto& chest = make<Baul>();
  auto& box = make<CajaDeMadera>(player().position());
  box.object().add<BoxCollider>(Vec3{0.3F});
  box.object().add<Body>(Motion::dynamic);
  // The pieces begin inert, with trigger colliders and kinematic bodies. Crushing has to flip
  // both, or they would not fall or would fall through things.
  for (int i = 0; i < 2; ++i) {
    Object& piece = box.object().add_child("Piece");
    box.box_colliders.emplace_back(piece.add<BoxCollider>(Vec3{0.1F}).set_trigger(true));
    box.trozos.emplace_back(piece.add<Body>(Motion::kinematic));
  }
  box.baul = chest;
  run_frames(1);
  EXPECT_EQ(box.accion, Elemento::Accion::SinAccion);
  box.accion_general();
  EXPECT_TRUE(hands_empty()) << "the chest is shut";

  chest.abierto = true;
  run_frames(1);
  box.accion_general();
  EXPECT_EQ(Cartera::cartera->objeto_en_mano, &box);

  // The vice stands 12 units from the player so that a noise at the player can be told from one at
  // the vice. The key is made a child before Morza is added, and is not handed over in any other
  // way; a frame later it is hidden.
  Object& vice_object = Object::create("Vice").set_position(player().position() + Vec3{12, 0, 0});
  Object& key = vice_object.add_child("Blue key");
  auto& vice = vice_object.add<Morza>();
  vice.caja_de_madera = box;
  vice.caja_posicion = {0, 0.2F, 0};
  run_frames(1);
  EXPECT_FALSE(key.active());
  EXPECT_EQ(vice.accion, Elemento::Accion::Agarrar);

  // The vice takes two uses: this one moves the box from the hand to caja_posicion, measured from
  // the vice, and the later one crushes it.
  vice.accion_general();
  EXPECT_TRUE(vice.caja_colocada && box.colocada);
  EXPECT_TRUE(hands_empty());
  EXPECT_FALSE(ObjetosEnMano::shows(ObjetosEnMano::caja_de_madera));
  EXPECT_TRUE(box.object().active());
  EXPECT_EQ(box.object().parent(), &vice_object);
  EXPECT_THAT(box.position(), IsNear(vice_object.position() + Vec3{0, 0.2F, 0}));
  run_frames(1);
  EXPECT_EQ(box.accion, Elemento::Accion::SinAccion) << "no taking it back out";
  EXPECT_EQ(vice.accion, Elemento::Accion::Agarrar);

  Psicopata& him = *find<Psicopata>();
  him.DeletePoint();  // past the rule of the first noise, which sends him to one place whatever he hears
  const Vec3 nowhere{0, -100, 0};
  // A place no noise in the house would give, so any call to him shows as a change of
  // destino_actual.
  him.destino_actual = nowhere;
  vice.accion_general();
  EXPECT_TRUE(key.active());
  EXPECT_FALSE(vice.caja_colocada);
  for (const Ref<Body>& piece : box.trozos) EXPECT_TRUE(!piece->kinematic() && piece->uses_gravity());
  for (const Ref<Collider>& piece : box.box_colliders) EXPECT_FALSE(piece->is_trigger());
  // The expected place is not written down but obtained from him: his goal is reset, he is given a
  // noise at the player directly, and the two goals must agree.
  const Vec3 called_to = him.destino_actual;
  him.destino_actual = nowhere;
  him.nuevo_ruido(player().object());
  EXPECT_NE(called_to, nowhere);
  EXPECT_THAT(called_to, IsNear(him.destino_actual)) << "the noise comes from the player";
  run_frames(1);
  EXPECT_EQ(vice.accion, Elemento::Accion::SinAccion);
}

TEST_F(Consumers, TheMirrorBreaksOnceWithTheHammer) {
  Object& wall = Object::create("Mirror");
  auto& frame = wall.add<BoxCollider>(Vec3{1, 1, 0.05F});
  auto& mirror = wall.add<Espejo>();
  // The pane hangs still, kinematic and without gravity, so its fall and its spin of -3 about z
  // can come only from the break.
  auto& glass = make<Body>(Vec3{0}, Motion::kinematic);
  glass.set_gravity(false);
  mirror.vidrios = {glass};
  run_frames(1);
  EXPECT_EQ(mirror.accion, Elemento::Accion::SinAccion);

  take<Martillo>();
  run_frames(1);
  EXPECT_EQ(mirror.accion, Elemento::Accion::Romper);
  mirror.accion_general();
  EXPECT_TRUE(mirror.ya_esta_roto);
  EXPECT_FALSE(frame.enabled());
  EXPECT_TRUE(!glass.kinematic() && glass.uses_gravity());
  EXPECT_FLOAT_EQ(glass.angular_velocity().z, -3);

  // Frozen again by hand: if the second use broke the mirror once more, the pane would be set
  // loose and the next check would fail.
  glass.set_kinematic(true);
  mirror.accion_general();
  EXPECT_TRUE(glass.kinematic()) << "broken already";
  run_frames(1);
  EXPECT_EQ(mirror.accion, Elemento::Accion::SinAccion);
}

}  // namespace
}  // namespace encerrado::scenes
