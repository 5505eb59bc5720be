/*
 * Runs pairs of lock and key through one shared routine and compares what it recorded with a
 * table. The routine samples the action the lock offers before the key is taken, while it is held
 * and after one use, and also notes the final door's counter and the psychopath's mode. It judges
 * nothing itself, so the chest, which stays usable, goes through the same steps as the locks that
 * open once.
 */
#include "game/house/padlocks.h"

#include "game/flow/jugador.h"
#include "game/flow/puerta_final.h"
#include "game/psychopath/psicopata.h"
#include "support/in_the_house.h"

namespace encerrado::scenes {
namespace {

class Padlocks : public InTheHouse<> {
public:
  struct Opened {
    bool offered_with_key;
    bool offered_without_key;
    bool offered_again;
    int counted;
    bool heard;
  };

  /// Hangs one, takes its key, and opens it.
  template <class Lock, class Key>
  Opened open() {
    Lock& lock = make<Lock>(find<Jugador>()->position() + Vec3{0, 0, 1});
    Key& key = make<Key>(find<Jugador>()->position());
    run_frames(1);
    Opened opened{};
    opened.offered_without_key = lock.accion != Elemento::Accion::SinAccion;
    key.accion_general();
    run_frames(1);
    opened.offered_with_key = lock.accion == Elemento::Accion::Agarrar;
    Psicopata& him = *find<Psicopata>();
    // Patrol is set by hand, so an alert left over from the lock opened before is not taken for
    // noise from this one.
    him.modo = Psicopata::Modo::Patrulla;
    // The counter outlives this call and keeps what earlier locks added. The difference still
    // gives 1 for the blue lock, although the red one was counted just before it.
    const int before = PuertaFinal::puertaFinal->trabas_desbloqueadas;
    lock.accion_general();
    run_frames(1);
    opened.offered_again = lock.accion != Elemento::Accion::SinAccion;
    opened.counted = PuertaFinal::puertaFinal->trabas_desbloqueadas - before;
    opened.heard = him.modo == Psicopata::Modo::Alerta;
    key.accion_secundaria(false);
    return opened;
  }
};

TEST_F(Padlocks, EachOpensOnceWithItsKeyAndOnlyTheFinalDoorsCountAndOnlySomeAreHeard) {
  struct Expected {
    std::string_view name;
    Opened opened;
    bool counts;
    bool heard;
  };
  // A braced list is evaluated from left to right, so the locks are opened in this order, before
  // the first expectation is checked.
  const std::vector<Expected> cases{
      {"red", open<TrabaLlaveRoja, LlaveRoja>(), true, true},
      {"blue", open<TrabaLlaveAzul, LlaveAzul>(), true, true},
      {"cellar", open<TrabaCellar, CellarKey>(), false, false},
      {"attic", open<TrabaCherdak, CherdakKey>(), false, false},
      {"second attic", open<TrabaCherdak2, CherdakKey2>(), false, false},
      {"kitchen", open<KitcherLock, KeyKitchern>(), false, false},
      {"locker", open<LockerB, B_Key>(), false, false},
      {"secret", open<SecretDoor, SecretKey>(), false, false},
      {"class", open<LockClass, ClassKey>(), false, false},
      {"hammock", open<Hamok, KeyHamok>(), false, true},
      {"safe", open<_safe, SafeKey>(), false, true},
  };
  for (const Expected& lock : cases) {
    SCOPED_TRACE(lock.name);
    EXPECT_FALSE(lock.opened.offered_without_key);
    EXPECT_TRUE(lock.opened.offered_with_key);
    EXPECT_FALSE(lock.opened.offered_again);
    EXPECT_EQ(lock.opened.counted, lock.counts ? 1 : 0);
    EXPECT_EQ(lock.opened.heard, lock.heard);
  }
}

TEST_F(Padlocks, TheChestOpensAtEveryUseWhileTheKeyIsHeld) {
  // open() lets go of the key in its last step, so offered_again is sampled with the key still in
  // hand.
  Opened chest = open<Baul, LlaveOxidada>();
  EXPECT_TRUE(chest.offered_with_key);
  EXPECT_TRUE(chest.offered_again);
  EXPECT_EQ(chest.counted, 0);
  EXPECT_FALSE(chest.heard);
}

}  // namespace
}  // namespace encerrado::scenes
