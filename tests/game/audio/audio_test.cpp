/*
 * Checks the parts that govern the game's sound: music, event sounds, ambience, walls, time scale,
 * pauses, mixer routing and zones. Each test builds a small world of looping tones, lets time run
 * and reads volumes and playing states off the sources. Several of these parts act on sources that
 * they do not own, so the tests also check that volumes, speeds and groups are given back or left
 * alone.
 */
#include "engine/animation/animator.h"
#include "game/audio/ambient_sound_manager.h"
#include "game/audio/audio_hd.h"
#include "game/audio/audio_mixer_optimizer.h"
#include "game/audio/eventos_audio.h"
#include "game/audio/musica.h"
#include "game/audio/sound_pausing.h"
#include "game/audio/sound_zones.h"
#include "game/layers.h"
#include "support/scenery.h"
#include "support/sound_test.h"

namespace encerrado {
namespace {

using GameAudio = WorldTest;

TEST_F(GameAudio, MusicFadesByOneUnitASecond) {
  auto& music = make<Musica>();
  music.fuente = looping_source(tone(1));
  music.fuente->volume = 0.4F;
  run_frames(1);
  Musica::musica->DesvanecerMusica();
  // 0.4 falls to 0.2 in 0.2 s. After 0.45 s in all it would stand at -0.05, and the exact 0 below
  // shows that the fade stops there.
  run_for(0.2F);
  EXPECT_NEAR(music.fuente->volume, 0.2F, 0.03F);
  run_for(0.25F);
  EXPECT_EQ(music.fuente->volume, 0);
}

TEST_F(GameAudio, OverlappingEventsGetSourcesOfTheirOwnUntilTheyAreClearedAway) {
  Object& object = make<AudioSource>().object();
  auto& events = object.add<EventosAudio>();
  events.audios = {tone(0.5F), tone(3)};
  events.volumenes = {0.3F, 0.7F};
  wake();
  // Four sounds in one frame: the object's own source takes one, and each of the other three needs
  // a source of its own.
  for (const int index : {0, 0, 0, 1}) events.reproducir_audio(index);
  EXPECT_EQ(object.get_all<AudioSource>().size(), 4);
  run_for(1);
  // After a second the 0.5 s tones are over and the 3 s one goes on. Of four sources two stay: the
  // one still playing and one other, so the object is never left without.
  events.limpiar_fuentes();
  run_frames(1);
  const Refs<AudioSource> left = object.get_all<AudioSource>();
  ASSERT_EQ(left.size(), 2);
  EXPECT_TRUE(left[1]->playing());
  EXPECT_EQ(left[1]->volume, 0.7F);
}

TEST_F(GameAudio, AmbienceComesBackAfterAChaseUnlessAnotherBegins) {
  auto& drone = looping_source(tone(1));
  drone.volume = 0.6F;
  drone.object().set_tag(tag::AmbientSound);
  auto& manager = make<AmbientSoundManager>();
  wake();
  manager.StartChase();
  run_for(0.6F);
  manager.EndChase();
  run_for(2);
  // The second chase begins two seconds after the first ended, while the ambience is still waiting
  // to return. The ten seconds that follow show that the pending return was dropped.
  manager.StartChase();
  run_for(10);
  EXPECT_EQ(drone.volume, 0);

  manager.EndChase();
  // Half way back after 5.5 s and wholly back by 8.5 s, at the 0.6 it had before the chases and
  // not at a value caught in mid-fade.
  run_for(5.5F);
  EXPECT_NEAR(drone.volume, 0.3F, 0.01F);
  run_for(3);
  EXPECT_EQ(drone.volume, 0.6F);
}

TEST_F(GameAudio, ASourceBehindAWallSettlesAtAFifth) {
  make<AudioListener>();
  Object& wall = block({-1, -1, 1}, {1, 1, 2}, layer::Estatico).object();
  auto& source = looping_source(tone(1), {0, 0, 4});
  source.volume = 0.5F;
  source.object().add<AudioHD>().fuentes = {source};
  run_for(2);
  // A fifth of the 0.5 it was given, reached gradually, hence the two seconds before the check.
  EXPECT_NEAR(source.volume, 0.1F, 0.001F);
  // The wall stays where it is and only changes its layer, so it is the layer that decides whether
  // a wall muffles.
  wall.set_layer(layer::EstaticoLigeroAlSonido);
  run_for(2);
  EXPECT_NEAR(source.volume, 0.5F, 0.001F);
}

TEST_F(GameAudio, SoundFollowsTheTimeScale) {
  make<GameSpeedAudioController>();
  make<TimeScaleSoundController>();
  auto& source = looping_source(tone(1));
  Object& doomed = looping_source(tone(1)).object();
  listener::set_volume(0.8F);
  // The order matters, as each row starts from the one before. A scale of 0.5 leaves the sound
  // playing on the way down, but on the way up from a halt it stays paused until the scale is 1.
  // The listener's volume is 0 only at a full stop and then returns to 0.8.
  const struct {
    float scale;
    bool playing;
    float volume;
  } moments[]{{0.5F, true, 0.8F}, {0.1F, false, 0.8F}, {0, false, 0}, {0.5F, false, 0.8F}, {1, true, 0.8F}};
  for (const auto& moment : moments) {
    clock::set_scale(moment.scale);
    // Destroyed while it is paused, so resuming has to cope with a source that no longer exists.
    if (moment.scale == 0) doomed.destroy();
    run_frames(3);
    EXPECT_EQ(source.playing(), moment.playing) << moment.scale;
    EXPECT_EQ(listener::volume(), moment.volume) << moment.scale;
  }
}

TEST_F(GameAudio, TheManualPausesSpareWhatIsNotTheirs) {
  auto& sounds = make<AudioManager>();
  auto& everything = make<AudioStopManager>();
  auto& ordinary = looping_source(tone(1));
  auto& click = looping_source(tone(1));
  click.ignore_listener_pause = true;
  auto& animator = make<Animator>();
  animator.speed = 1.5F;
  wake();

  sounds.PauseAllSounds();
  EXPECT_FALSE(ordinary.playing());
  EXPECT_TRUE(click.playing());
  sounds.UnpauseAllSounds();
  EXPECT_TRUE(ordinary.playing());

  // Registered and paused twice on purpose. A second pause that stored the speed again would keep
  // 0, and the animator would not get its 1.5 back; one ResumeGame has to undo both.
  everything.RegisterPausable(animator);
  everything.RegisterPausable(animator);
  everything.PauseGame();
  everything.PauseGame();
  EXPECT_TRUE(listener::paused());
  EXPECT_EQ(animator.speed, 0);
  everything.ResumeGame();
  EXPECT_FALSE(listener::paused());
  EXPECT_EQ(animator.speed, 1.5F);
}

TEST_F(GameAudio, TheOptimizerRoutesInactiveSourcesButNotRoutedOnes) {
  auto& hidden = make<AudioSource>();
  hidden.object().set_active(false);
  auto& routed = make<AudioSource>();
  // The group is kept here as well, to show later that the optimizer left this source with the one
  // it had.
  const auto own_group = routed.output = std::make_shared<MixerGroup>();
  auto& optimizer = make<AudioMixerOptimizer>();
  optimizer.masterMixer = std::make_shared<AudioMixer>();
  optimizer.masterGroup = optimizer.masterMixer->master();
  run_frames(1);
  ASSERT_EQ(hidden.output, optimizer.masterGroup);
  EXPECT_EQ(hidden.output->threshold, -12);
  EXPECT_EQ(routed.output, own_group);
}

TEST_F(GameAudio, ZonesSoundOnlyWhileThePlayerIsInThem) {
  auto& loop = looping_source(tone(1));
  loop.object().add<SimpleBoxReverb>();
  auto& dog = looping_source(tone(1));
  // The source starts switched off, so it is the yard's zone that has to bring it to life.
  dog.set_enabled(false);
  Object& yard = dog.object().add_child("Yard", {20, 0, 0});
  yard.add<BoxCollider>(Vec3{5}).set_trigger(true);
  yard.add<ZonaPerro>();
  // Carries the player's tag and stands still, but has a plain body instead of a character
  // controller. The loop has to stay silent at x = 10 in spite of it, so the tag alone does not
  // open a zone.
  Object& impostor = make<BoxCollider>().object().set_tag(tag::Jugador);
  impostor.add<Body>(Motion::kinematic);
  Object& player = make<CharacterController>({10, 0, 0}).object().set_tag(tag::Jugador);

  // Starts between the zones at 10, visits the loop's at 1 and the dog's at 20, and comes back, so
  // both entering and leaving are seen.
  for (const float x : {10, 1, 20, 1, 10}) {
    player.set_position({x, 0, 0});
    run_for(0.1F);
    EXPECT_EQ(loop.playing(), x == 1) << x;
    EXPECT_EQ(loop.get<ReverbZone>()->enabled(), x == 1) << x;
    EXPECT_EQ(dog.playing(), x == 20) << x;
  }
}

}  // namespace
}  // namespace encerrado
