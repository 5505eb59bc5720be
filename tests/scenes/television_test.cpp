/*
 * Checks when the television's tape plays, what it draws and sounds like, and how its knobs and
 * switch change it. The player is moved or turned, a few frames pass, and the video player, its
 * audio source and the channel labels are compared with each other. Playing and drawing are
 * treated apart: the tape may run on, heard, while the tube's camera rests. The knobs are reached
 * through the set's own action, which opens a panel and holds the player still until it is closed.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/render_target.h"
#include "engine/ui/ui.h"
#include "engine/video/video_player.h"
#include "game/effects/old_screens.h"
#include "game/effects/video_players.h"
#include "game/flow/jugador.h"
#include "game/house/passages.h"
#include "game/player/fp_controller.h"
#include "scenes/house/room.h"
#include "support/in_the_house.h"
#include "support/pointing.h"

namespace encerrado::scenes {
namespace {

class Television : public InTheHouse<> {
public:
  // Members are initialised in the order they are declared, after the base, so player can be taken
  // from tapes. Moving it above tapes would read a reference that is not yet set.
  Ref<Object> set = find_named("Television");
  Ref<RandomVideoPlayer> tapes = find<RandomVideoPlayer>();
  Ref<VideoPlayer> player = tapes->videoPlayer;
  Ref<VHS_Effect> tape = find<VHS_Effect>();
  Ref<TV_Effect> tube = find<TV_Effect>();

  void stand_before_it() {
    // The point is given in the set's own space, 2.5 metres out along its z axis, so it stays in
    // front however the set is turned.
    find<Jugador>()->object().set_position(set->to_world({0, 0.1F, 2.5F}));
    run_frames(2);
  }

  static Ref<Object> panel() { return find_named("Television knobs", Inactive::include); }
  static Ref<Object> control(std::string_view name) { return panel()->descendant(name); }
};

TEST_F(Television, ItPlaysOneOfHisTapesWithItsChannelShownWhileThePlayerIsNear) {
  stand_before_it();
  EXPECT_TRUE(player->is_playing());
  ASSERT_EQ(tapes->videoClips.size(), 3U);
  int shown = 0;
  for (std::size_t i = 0; i < tapes->videoClips.size(); ++i) {
    // The clip that is playing is recognised by its asset. The count below also makes sure that
    // one of the three matched, as no match at all would otherwise pass with every label off.
    const bool playing = tapes->videoClips[i].asset == player->clip.asset;
    EXPECT_EQ(tapes->textObjects[i]->active(), playing) << "the channel of the tape, and no other";
    shown += playing ? 1 : 0;
  }
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(player->audio_output->playing()) << "heard in the room";
  EXPECT_TRUE(player->audio_output->positional);

  for (const float away : {0.5F, 4.0F}) {
    SCOPED_TRACE(away);
    // Lets the tape run on a little, so that resuming at left_at can be told from starting over at
    // zero.
    run_for(0.5F);
    const double left_at = player->time();
    find<Jugador>()->object().set_position(set->position() + Vec3{0, 4, 20});
    run_for(away);
    EXPECT_FALSE(player->is_playing()) << "out of sight and hearing, the tape waits";
    // After 0.5 seconds away the player is still prepared, and after 4 it is not. Coming back has
    // to find the same place in the tape in both cases, with the file still open or opened again.
    EXPECT_EQ(player->is_prepared(), away < 1) << "and a while later its file is let go";
    stand_before_it();
    EXPECT_TRUE(player->is_playing());
    EXPECT_NEAR(player->time(), left_at, 0.2) << "and runs on from where he left it";
    run_for(0.3F);
    EXPECT_NEAR(player->audio_output->time(), player->time(), 0.1) << "with its sound";
  }
}

TEST_F(Television, ItsTapeRunsWhereTheSetIsSeenOrHeardAndWaitsWhereItIsLostBehindWalls) {
  const auto room = [](std::string_view name) {
    // The name must be one of the plans, since the result of the search is used without a check.
    return Room{&*std::ranges::find(room_plans(), name, &RoomPlan::name)};
  };
  struct Case {
    std::string_view where;
    Vec3 place;
    bool runs;
  };
  const Room living = room("LivingRoom");
  const std::vector<Case> cases{
      {"in the living room", living.floor_point(), true},
      {"in the hall, by its door", living.at(-2, -2.4F).position, true},
      {"in the library, by its arch", living.at(-7.5F, -7).position, true},
      {"in the bedroom above it", room("Bedroom").floor_point(), true},
      {"in the front garden", room("FrontGarden").floor_point(), false},
      {"in the box room", room("BoxRoom").floor_point(), false},
      {"in the alcove", room("Alcove").floor_point(), false},
  };
  for (const Case& standing : cases) {
    SCOPED_TRACE(standing.where);
    find<Jugador>()->object().set_position(standing.place);
    run_frames(3);
    // Every place is near enough to hear the set, so where the tape waits it is the walls that
    // matter and not the distance.
    ASSERT_LT(distance(set->position(), standing.place), 14) << "within the reach of its speaker";
    EXPECT_EQ(player->is_playing(), standing.runs);
    EXPECT_EQ(player->audio_output->playing(), standing.runs);
  }
}

using DrawnTelevision = InTheHouse<Drawn>;

TEST_F(DrawnTelevision, ItsTubeDrawsTheTapeOnlyWhileTheGlassIsInView) {
  const Ref<Object> set = find_named("Television");
  const Ref<Camera> tube = find_named("Tube")->get<Camera>();
  const Ref<VideoPlayer> player = find<RandomVideoPlayer>()->videoPlayer;
  find<Jugador>()->object().set_position(set->to_world({0, 0.1F, 2.5F}));
  const auto tube_drawn_in = [&](int frames) {
    int drawn = 0;
    for (int frame = 0; frame < frames; ++frame) {
      run_frames(1);
      // The camera is enabled just for the frames in which the tube draws, so counting those
      // frames counts the pictures.
      drawn += tube->enabled() ? 1 : 0;
    }
    return drawn;
  };
  aim_at(set->position());
  EXPECT_GE(tube_drawn_in(30), 2) << "a picture for each of the tape's";
  // The player stands 2.5 metres out from the set, so a point 6 metres out lies behind him. The
  // two frames that follow are not counted, as they may still belong to the earlier view.
  aim_at(set->to_world({0, 0.1F, 6}));
  tube_drawn_in(2);
  EXPECT_EQ(tube_drawn_in(30), 0) << "with his back to it";
  EXPECT_TRUE(player->is_playing()) << "while the tape runs on, heard";
  aim_at(set->position());
  // Exactly one in two frames: the picture is brought up to date at once and not drawn again until
  // the tape has a new one.
  EXPECT_EQ(tube_drawn_in(2), 1) << "and as soon as it comes back into view, the tape's latest";
  const Bitmap picture = tube->target->read();
  EXPECT_GT(*std::ranges::max_element(picture.rgba), 40) << "which is no black glass";
}

TEST_F(Television, ItsKnobsTurnTheTapesWearAndTheTubesLines) {
  set->get<action_f>()->accion_general();
  run_frames(1);
  EXPECT_TRUE(panel()->active());
  const Ref<FP_Controller> legs = find<FP_Controller>();
  EXPECT_FALSE(legs->enabled()) << "held still at the set";

  struct Case {
    std::string_view knob;
    float value;
    std::function<float()> read;
  };
  // Each entry pairs a slider with the field of the tape or tube effect that it drives. The fields
  // are read through the fixture's references, at the time of the check.
  const std::vector<Case> cases{
      {"Vertical hold", 0.05F, [&] { return tape->_verticalOffset; }},
      {"Colour", 0.03F, [&] { return tape->offsetColor; }},
      {"Snow", 1.2F, [&] { return tape->_textureIntensity; }},
      {"Steadiness", 90, [&] { return tape->_OffsetDistortion; }},
      {"Lines", 5, [&] { return tube->_resolution; }},
  };
  for (const Case& turned : cases) {
    SCOPED_TRACE(turned.knob);
    // No frame passes between setting and reading, so the slider must write to the effect at once.
    control(turned.knob)->get_in_children<Slider>()->set_value(turned.value);
    EXPECT_FLOAT_EQ(turned.read(), turned.value);
  }

  tap_on(*this, *control("Step back"));
  EXPECT_FALSE(panel()->active());
  EXPECT_TRUE(legs->enabled());
  EXPECT_TRUE(player->is_playing()) << "stepping back leaves it on";
}

TEST_F(Television, SwitchedOffItsPictureAndSoundAreGoneForGood) {
  set->get<action_f>()->accion_general();
  run_frames(1);
  // Speaker and labels are fetched before the switch, because the player that leads to the speaker
  // is destroyed by it and its reference then tests false.
  const Ref<AudioSource> speaker = player->audio_output;
  const Refs<Object> channels = tapes->textObjects;
  tap_on(*this, *control("Switch off"));
  run_frames(1);
  EXPECT_FALSE(player) << "the tape and its tube are taken away";
  EXPECT_FALSE(tape);
  EXPECT_FALSE(speaker->playing());
  EXPECT_TRUE(set->descendant("Dark screen")->active());
  EXPECT_FALSE(set->descendant("Screen")->active());
  for (const Ref<Object>& channel : channels) EXPECT_FALSE(channel->active());
  EXPECT_FALSE(panel()->active());
  EXPECT_EQ(set->get<action_f>()->accion, Elemento::Accion::SinAccion) << "nothing more to do at it";
}

}  // namespace
}  // namespace encerrado::scenes
