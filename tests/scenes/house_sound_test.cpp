#include "engine/animation/timeline.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/search.h"
#include "engine/video/video_player.h"
#include "game/flow/jugador.h"
#include "game/psychopath/agitacion.h"
#include "game/tags.h"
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

TEST_F(HouseSound, TheHallClockTicksAndTheWallsBetweenMuffleItOnce) {
  for (const Ref<VideoPlayer>& player : find_all<VideoPlayer>()) player->stop();
  Ref<AudioSource> clock;
  for (const Ref<AudioSource>& source : find_all<AudioSource>()) {
    if (source->object().name() == "Hall clock_tick") {
      clock = source;
    } else {
      source->stop();
    }
  }
  const Heard by_the_clock = at({1.4F, 0.835F, -5.8F});
  const float its_volume = clock->volume;
  const Heard in_the_library = at({-6.4F, 0.835F, -7.2F});
  EXPECT_EQ(clock->volume, its_volume);

  EXPECT_GT(by_the_clock.both(), 0.004F);
  EXPECT_GT(by_the_clock.both(), 3 * in_the_library.both());

  // The walls between dull it and take some of its loudness, once: it is still there to be heard.
  listener::set_muffling_layers({});
  const Heard through_nothing = at({-6.4F, 0.835F, -7.2F});
  EXPECT_GT(in_the_library.both(), 0.15F * through_nothing.both());
  EXPECT_LT(in_the_library.both(), 0.8F * through_nothing.both());
}

TEST_F(HouseSound, TheRoomsFallQuietForAChaseAndComeBackAfterIt) {
  const Refs<Object> ambience = find_all_tagged(tag::AmbientSound);
  std::vector<std::pair<Ref<AudioSource>, float>> rooms;
  for (const Ref<Object>& tagged : ambience) {
    if (const Ref source = tagged->get<AudioSource>()) rooms.emplace_back(source, source->volume);
  }
  ASSERT_GE(rooms.size(), 10);
  // What is heard is the rooms' alone: the chase's music and the player's heart are left out.
  for (const Ref<AudioSource>& source : find_all<AudioSource>()) {
    if (!source->object().has_tag(tag::AmbientSound)) source->stop();
  }
  const Ref<Agitacion> chase = find<Agitacion>();
  const auto in_the_hall = [&] { return at({1.4F, 0.835F, -5.8F}).both(); };
  const float before = in_the_hall();

  chase->ActivarPersecucion(true);
  const float during = in_the_hall();
  for (const auto& [source, normal] : rooms) EXPECT_EQ(source->volume, 0) << source->object().name();
  EXPECT_LT(during, 0.02F * before);

  chase->ActivarPersecucion(false);
  listen(3 + 5);
  for (const auto& [source, normal] : rooms) EXPECT_EQ(source->volume, normal) << source->object().name();
  EXPECT_NEAR(in_the_hall(), before, 0.25F * before);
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

/// Up the lane after the escape, with the night's own sounds left out: the runner's footfalls alone.
class FlightSound : public SoundTest {};

TEST_F(FlightSound, EachFootfallUpTheLaneIsHeardAtTheRunnersPace) {
  stage::set_scenes(shipped());
  load_scene("EscenaSalida");
  const Ref<Object> night = find_named("Salida");
  night->get<AudioSource>()->stop();
  night->get<TimelineDirector>()->set_enabled(false);
  // Loud stretches of a twentieth of a second, each the start of a step.
  int footfalls = 0;
  bool sounding = false;
  for (int window = 0; window < 40; ++window) {
    const bool loud = listen(0.05F).both() > 0.01F;
    if (loud && !sounding) ++footfalls;
    sounding = loud;
  }
  EXPECT_GE(footfalls, 5);
  EXPECT_LE(footfalls, 6);
}

}  // namespace
}  // namespace encerrado::scenes
