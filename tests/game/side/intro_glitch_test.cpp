/*
 * Checks the timing of the opening sequence, of a glitch that can lead to another scene, and of a
 * scare that fades in and out. Two helpers build the sequence and the glitch around the same black
 * screen and picture, and the tests finish the settings before the first frame runs. After that
 * they step through time and look at alphas, enabled flags and counters on either side of each
 * expected moment.
 */
#include "game/side/intro_glitch.h"

#include "side_world.h"

namespace encerrado {
namespace {

class Opening : public SideWorld {
public:
  Opening() {
    Object& canvas = add_canvas("Curtains").object();
    black = add_widget(canvas, "Black").add<Image>(colors::black);
    picture = add_widget(canvas, "Glitch").add<Image>();
  }

  // The glitch pictures and the words are left empty, so a test adds just the part it needs. It
  // must do so before running a frame, because the sequence starts by itself.
  GameIntroSequence& intro() {
    auto& made = Object::create("Intro").add<GameIntroSequence>();
    made.blackScreen = black;
    made.glitchImage = picture;
    made.playerInteractor = interactor;
    return made;
  }

  GlitchEffectController& glitch() {
    auto& made = Object::create("Way out").add<GlitchEffectController>();
    made.targetImage = picture;
    made.glitchTextures = {Texture::white()};
    // Recording the time of each start lets one list show both how often the glitch came and when.
    made.onGlitchStart.add([this] { starts.push_back(clock::now()); });
    return made;
  }

  Ref<Image> black;
  Ref<Image> picture;
  std::vector<float> starts;
};

TEST_F(Opening, WithoutPicturesTheIntroWaitsFadesTheBlackAndTalks) {
  intro().startingDialogue.lines = lines({"hello"});
  run_frames(1);
  EXPECT_FALSE(player->isControllable);
  EXPECT_EQ(black->color.a, 1);
  // At 1.8 seconds the wait of one second is over and the fade is under way. By 2.6 the black is
  // gone, and by 4.7 the words have begun.
  run_for(1.8F);
  EXPECT_GT(black->color.a, 0.2F) << "fading, after the second's wait";
  EXPECT_LT(black->color.a, 0.9F);
  run_for(0.8F);
  EXPECT_FALSE(black->object().active());
  EXPECT_FALSE(dialogue->IsDialogueActive());
  run_for(2.1F);
  EXPECT_TRUE(dialogue->IsDialogueActive());
  EXPECT_FALSE(find<GameIntroSequence>()) << "gone once it has spoken";
  say_through();
  EXPECT_TRUE(player->isControllable);
}

TEST_F(Opening, WithoutWordsTheChildMovesFourAndAHalfSecondsAfterTheGlitch) {
  GameIntroSequence& opening = intro();
  opening.glitchTextures = {Texture::white()};
  opening.glitchDuration = 0.5F;
  run_frames(1);
  EXPECT_TRUE(picture->enabled());
  // The glitch of 0.5 and the pause of 4.5 end at 5.0 seconds, so the child is still held at 4.8
  // and free at 5.2.
  run_for(0.5F + 4.3F);
  EXPECT_FALSE(player->isControllable);
  run_for(0.4F);
  EXPECT_TRUE(player->isControllable);
  EXPECT_FALSE(picture->enabled());
}

TEST_F(Opening, AGlitchWithNoSceneToLoadComesOnceAfterItsDelayAndStays) {
  GlitchEffectController& way_out = glitch();
  int ends = 0;
  way_out.onGlitchEnd.add([&] { ++ends; });
  run_frames(1);
  // Nobody has called TriggerGlitch yet: the countdown began with the first frame, and this second
  // falls inside its delay of two.
  run_for(1);
  way_out.TriggerGlitch();  // ignored in the delay
  run_for(1.2F);
  EXPECT_TRUE(picture->enabled());
  way_out.TriggerGlitch();  // and during the glitch
  run_for(3);
  EXPECT_FALSE(picture->enabled());
  // Both extra triggers must leave no trace, so there is one start, near 2 seconds, and one end.
  ASSERT_EQ(starts.size(), 1U);
  EXPECT_NEAR(starts.front(), 2, 0.05F);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(way_out.isGlitching);
}

TEST_F(Opening, AGlitchWithASceneLoadsItAndOneWithoutPicturesRefuses) {
  stage::set_scenes({{0, "EscenaMenu", [] { Object::create("Menu"); }}, {5, "MiniGame", [] {}}});
  GlitchEffectController& way_out = glitch();
  // With the automatic start off, the scene can be loaded only as a result of the call below.
  way_out.playOnStart = false;
  way_out.sceneToLoad = "EscenaMenu";
  Object::create("Broken").add<GlitchEffectController>();
  run_frames(1);
  EXPECT_EQ(take_errors().size(), 1U) << "no image, no pictures";
  way_out.TriggerGlitch();
  // Two seconds of delay, three of glitch and a small margin for the scene to change.
  run_for(2 + 3 + 0.2F);
  EXPECT_EQ(stage::current(), "EscenaMenu");
}

TEST_F(Opening, TheScareFadesInStaysAndGoesAndIgnoresATriggerMeanwhile) {
  Object& face = Object::create("Face");
  face.add<SpriteRenderer>(numbered_frames(1).front());
  auto& scare = face.add<DemonJumpscare>();
  run_frames(1);
  EXPECT_EQ(face.get<SpriteRenderer>()->color.a, 0);
  scare.TriggerJumpscare();
  // A quarter of a second gives about half the alpha, so the scare is fully visible after about
  // half a second.
  run_for(0.25F);
  EXPECT_NEAR(face.get<SpriteRenderer>()->color.a, 0.5F, 0.1F);
  run_for(0.5F);
  scare.TriggerJumpscare();
  EXPECT_EQ(face.get<SpriteRenderer>()->color.a, 1);
  // The scare lasts about 0.5 + 2 + 1 = 3.5 seconds, and this point is about 3.85 after its start.
  // Had the second trigger restarted it at 0.75, it would still be running.
  run_for(2 + 1 + 0.1F);
  EXPECT_EQ(face.get<SpriteRenderer>()->color.a, 0);
  EXPECT_FALSE(scare.running());
}

}  // namespace
}  // namespace encerrado
