/*
 * Tries the obstacles of a run together with the things that clear them: the drawn copies, the tap
 * and bucket, the plank, the book and the gun cabinet. Each test calls the actions of the objects
 * directly, or moves an object into place, and lets enough time pass for the movement. Flags on
 * the obstacle are read first, and then what has become of the objects that were used. The tests
 * share nothing but the loaded house, and the copies that they find depend on the draw.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/flow/estado_escena.h"
#include "game/flow/estado_juego.h"
#include "game/house/consumers.h"
#include "game/house/doors.h"
#include "game/house/pickups.h"
#include "game/player/cartera.h"
#include "game/player/weapons/escopeta.h"
#include "support/in_the_house.h"

namespace encerrado {
namespace {

using RoomLocks = InTheHouse<>;

TEST_F(RoomLocks, EachDrawnKindLeavesOneCopyOfThreeOrMore) {
  const EstadoEscena& setup = *EstadoEscena::estadoEscena;
  // The count of one copy is claimed for this difficulty, so the test stops if the house was set
  // up with another.
  ASSERT_EQ(EstadoJuego::estadoJuego->dificultad, EstadoJuego::Dificultad::Dificil);
  const std::pair<const char*, const Refs<Object>*> lists[] = {
      {"pliers", &setup.pinzas},
      {"hammers", &setup.martillos},
      {"pincers", &setup.tenazas},
      {"rusty keys", &setup.llavesOxidadas},
      {"books", &setup.books},
      {"kitchen keys", &setup.kitcher_key},
      {"music room keys", &setup.class_key},
      {"car keys", &setup.car_key},
      {"batteries", &setup.battery},
      {"petrol cans", &setup.gasoline},
  };
  for (const auto& [kind, copies] : lists) {
    EXPECT_GE(copies->size(), 3U) << kind;
    // A copy that has been removed leaves an empty reference and counts as not active, so both
    // ways of leaving out a copy are accepted.
    EXPECT_EQ(std::ranges::count_if(*copies, [](const Ref<Object>& copy) { return copy && copy->active(); }), 1)
        << kind;
  }
}

TEST_F(RoomLocks, TheTapRunsWhileTheBucketFills) {
  const Ref sink = find<Sink>();
  ASSERT_TRUE(sink && sink->action_sink);
  const Ref tap = find<WatterToBucket>();
  ASSERT_TRUE(tap);
  const Ref<Object> water = tap->object().child(0);
  EXPECT_FALSE(water->active());
  // Switches on the filled sink's object directly, without a use of the sink. The tap has to
  // notice that by itself.
  set_active(sink->action_sink, true);
  run_for(0.3F);
  EXPECT_TRUE(tap->isPlayed);
  EXPECT_TRUE(water->active());
  // In all 2.8 seconds after the bucket appeared, the water must have stopped.
  run_for(2.5F);
  EXPECT_FALSE(water->active()) << "it runs for a while";
}

TEST_F(RoomLocks, ThePlankAndTheBucketAreUsedUpWhereTheyAreTakenIn) {
  // Taken, the plank shows the clean mark that it leaves on its crate.
  const Ref<Board> plank = find<Board>();
  const Ref gap = find<BoardPlace>();
  ASSERT_TRUE(plank && gap && plank->myObject && gap->barier);
  EXPECT_FALSE(plank->myObject->active());
  plank->accion_general();
  EXPECT_TRUE(plank->myObject->active());
  gap->accion_general();
  EXPECT_TRUE(gap->isPlaced());
  // The full bucket is spent on the ice.
  const Ref sink = find<Sink>();
  const Ref ice = find<ice_>();
  ASSERT_TRUE(sink && ice);
  set_active(sink->action_sink, true);
  // The bucket is a component of the object just switched on, so it cannot be used before that.
  const Ref<Bucket> bucket = sink->action_sink->get<Bucket>();
  bucket->accion_general();
  ice->accion_general();
  EXPECT_TRUE(ice->_ice);
  // The flags are set at once, but used objects are looked for only after a frame, by which time
  // their removal has taken effect.
  run_frames(1);
  EXPECT_FALSE(find<Board>()) << "the plank lies across the gap, and no second one is left to carry off";
  EXPECT_FALSE(gap->barier);
  EXPECT_FALSE(find<Bucket>()) << "the water went on the ice";
  EXPECT_FALSE(Cartera::cartera->contiene_algo());
}

TEST_F(RoomLocks, ABookThrownIntoTheBookcasesGapSlidesItAside) {
  const Ref slot = find<BookToShelf>();
  ASSERT_TRUE(slot);
  // Relies on the draw having left an active book, since the search result is used without a
  // check.
  const Ref<Object> book = *std::ranges::find_if(EstadoEscena::estadoEscena->books, &Object::active);
  const Vec3 shelf = slot->object().parent()->position();
  // Let go 0.4 metres above the slot, the book falls into it. The slot is a child of the bookcase
  // and moves with it, which is why the shelf's position was noted beforehand.
  book->set_position(slot->position() + Vec3{0, 0.4F, 0});
  run_for(3.5F);
  EXPECT_TRUE(slot->abierto);
  EXPECT_GT(distance(slot->object().parent()->position(), shelf), 1) << "the bookcase has slid aside";
  EXPECT_FALSE(slot->object().parent()->get<Collider>()->is_trigger()) << "and is solid where it stopped";
}

TEST_F(RoomLocks, TheGunCabinetOpensOnlyToItsKeyAndTheShotgunIsBehindItsGlass) {
  const Refs<PuertaControl> doors = find_all<PuertaControl>();
  // Of the glass doors, the cabinet's is the first one that is locked.
  const auto locked = std::ranges::find_if(doors, [](const Ref<PuertaControl>& door) { return door->estaBloqueada; });
  ASSERT_NE(locked, doors.end());
  PuertaControl& glass = **locked;
  const Ref<Escopeta> gun = find<Escopeta>();
  ASSERT_TRUE(gun);
  // A point 0.6 metres out from the glass, on the line from the shotgun through it. A ray from
  // there back to the gun has to cross the glass while it is shut.
  const Vec3 front = glass.position() + normalized(glass.position() - gun->position()) * 0.6F;
  const auto first_in_the_way = [&] {
    const Ray ray{front, normalized(gun->position() - front)};
    // Triggers are skipped, as they block nothing. When nothing is hit within 2 metres the name is
    // empty, which also counts as the glass being out of the way.
    const std::optional<Hit> hit = physics::raycast(ray, 2, physics::default_layers(), Triggers::ignore);
    return hit ? hit->object().name() : "";
  };
  EXPECT_EQ(first_in_the_way(), glass.object().name()) << "the shotgun is behind the glass";

  glass.accion_general();
  run_for(0.6F);
  EXPECT_FALSE(glass.esta_abierta) << "with empty hands it only rattles";
  EXPECT_TRUE(glass.estaBloqueada);
  EXPECT_EQ(first_in_the_way(), glass.object().name());

  find<KeyCabinet>()->accion_general();
  ASSERT_TRUE(holding<KeyCabinet>());
  glass.accion_general();
  // The second use comes 0.3 seconds after the first, too soon to be taken; if it were, the door
  // would be sent shut again. The 1.2 seconds after it let the leaf swing clear of the ray.
  run_for(0.3F);
  glass.accion_general();
  run_for(1.2F);
  EXPECT_TRUE(glass.esta_abierta) << "its key opens it, and a use within half a second is not taken";
  EXPECT_FALSE(glass.estaBloqueada);
  EXPECT_NE(first_in_the_way(), glass.object().name()) << "and the shotgun can be reached";
}

}  // namespace
}  // namespace encerrado
