#include "engine/animation/timeline.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/flow/jugador.h"
#include "game/layers.h"
#include "game/player/fp_camera_look.h"
#include "game/psychopath/psicopata.h"
#include "game/scripted/scripted_triggers.h"
#include "support/in_the_house.h"

namespace encerrado::scenes {
namespace {

class Moments : public InTheHouse<> {
public:
  static Jugador& player() { return *find<Jugador>(); }
  static Collider& body() { return *player().get<Collider>(); }
  static Ref<Object> named(std::string_view name) { return find_named(name); }

  /// A director that does nothing but last.
  static TimelineDirector& timeline(float seconds, std::string name = "Timeline") {
    return Object::create(std::move(name)).add<TimelineDirector>(Timeline{}.lasts(seconds));
  }
};

TEST_F(Moments, TheStrikeComesAtEachEntryAndTheStagedFigureGoes) {
  TimelineTrigger& corner = *named("Too close")->get<TimelineTrigger>();
  corner.on_trigger_enter(body());
  EXPECT_TRUE(player().muerto);
  EXPECT_FALSE(corner.timeline->playing());
  Psicopata& him = *find<Psicopata>();
  him.atacando = false;
  player().muerto = false;
  corner.on_trigger_enter(body());
  EXPECT_TRUE(player().muerto) << "a second entry, a second strike";
  const Ref<Object> figure = corner.objectToDestroy;
  run_for(TimelineTrigger::destroy_after + 0.1F);
  EXPECT_FALSE(figure);
}

TEST_F(Moments, ThePasserByPlaysOnceAndHoldsStillWhileTheGameIsPaused) {
  const Ref<Object> arch = named("Hall arch");
  TimelineActivator& plays = *named("Hall arch watch")->get<TimelineActivator>();
  player().object().set_position(arch->position() + Vec3{0, 1, 0});
  EXPECT_TRUE(run_until([&] { return plays.timeline->playing(); }, 1)) << "the arch did not set it off";
  EXPECT_FALSE(arch->active());
  clock::set_scale(0);
  run_frames(2);
  const float held = plays.timeline->time();
  run_frames(5);
  EXPECT_EQ(plays.timeline->time(), held) << "it played on through the pause";
  clock::set_scale(1);
  run_frames(1);
  EXPECT_TRUE(plays.timeline->playing());
}

}  // namespace
}  // namespace encerrado::scenes
