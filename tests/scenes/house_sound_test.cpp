#include "engine/audio/audio_source.h"
#include "game/flow/jugador.h"
#include "scenes/scenes.h"
#include "support/sound_test.h"

namespace encerrado::scenes {
namespace {

class HouseSound : public SoundTest {
public:
  HouseSound() {
    stage::set_scenes(shipped());
    load_scene("EscenaJuego");
    // Past the waking's bell and gasp. The fixture's ears went with the load: the player's listen now.
    run_for(4);
  }

  /// Stands the player there and listens to the house: long enough for a few ticks of the clock.
  Heard at(Vec3 feet) {
    find<Jugador>()->object().set_position(feet + axis::up);
    listen(0.6F);
    return listen(3);
  }
};

TEST_F(HouseSound, TheHallClockTicksAndTheWallsBetweenMuffleIt) {
  for (const Ref<AudioSource>& source : find_all<AudioSource>()) {
    if (source->object().name() != "Hall clock_tick") source->stop();
  }
  const Heard by_the_clock = at({1.4F, 0.835F, -5.8F});
  const Heard in_the_library = at({-6.4F, 0.835F, -7.2F});

  EXPECT_GT(by_the_clock.both(), 0.004F);
  EXPECT_GT(by_the_clock.both(), 3 * in_the_library.both());
}

}  // namespace
}  // namespace encerrado::scenes
