#include "engine/audio/audio_source.h"
#include "engine/core/search.h"
#include "engine/video/video_player.h"
#include "engine/video/video_player.h"
#include "game/flow/jugador.h"
#include "scenes/house/plan.h"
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
  for (const Ref<VideoPlayer>& player : find_all<VideoPlayer>()) player->stop();
  for (const Ref<AudioSource>& source : find_all<AudioSource>()) {
    if (source->object().name() != "Hall clock_tick") source->stop();
  }
  const Heard by_the_clock = at({1.4F, 0.835F, -5.8F});
  const Heard in_the_library = at({-6.4F, 0.835F, -7.2F});

  EXPECT_GT(by_the_clock.both(), 0.004F);
  EXPECT_GT(by_the_clock.both(), 3 * in_the_library.both());
}

TEST_F(HouseSound, TheCellarRingsOnTheDogBarksForTheYardAlone) {
  const auto silence_all = [] {
    for (const Ref<AudioSource>& source : find_all<AudioSource>()) source->stop();
  };
  // A short sound by the player's ear, and what is left of it a moment after it ended.
  const auto tail_at = [&](Vec3 feet) {
    at(feet);
    silence_all();
    listen(0.3F);
    play_clip_at_point(tone(0.2F), feet + Vec3{0, 1.6F, 0.5F});
    listen(0.35F);
    return listen(0.2F).both();
  };
  const float in_the_hall = tail_at({1.4F, level::ground, -5.8F});
  const float in_the_lair = tail_at({1.8F, level::cellar, -3.6F});
  EXPECT_GT(in_the_lair, 5 * in_the_hall);

  const Ref<AudioSource> dog = find_named("Dog", Inactive::include)->get<AudioSource>();
  at({-2.5F, level::ground, -21});
  EXPECT_TRUE(dog->enabled());
  at({2, level::ground, -12});
  EXPECT_FALSE(dog->enabled());
}

}  // namespace
}  // namespace encerrado::scenes
