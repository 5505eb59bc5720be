#include "engine/animation/animator.h"
#include "game/flow/estado_escena.h"
#include "game/flow/estado_juego.h"
#include "game/house/consumers.h"
#include "support/in_the_house.h"

namespace encerrado {
namespace {

using RoomLocks = InTheHouse<>;

TEST_F(RoomLocks, EachDrawnKindLeavesOneCopyOfThreeOrMore) {
  const EstadoEscena& setup = *EstadoEscena::estadoEscena;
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
  set_active(sink->action_sink, true);
  run_for(0.3F);
  EXPECT_TRUE(tap->isPlayed);
  EXPECT_TRUE(water->active());
  run_for(2.5F);
  EXPECT_FALSE(water->active()) << "it runs for a while";
}

}  // namespace
}  // namespace encerrado
