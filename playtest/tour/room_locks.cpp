/*
 * Photographs the locks, containers and hiding places of a house, many of them shut and then
 * opened. Some are opened by playing an Animator state directly, which asks for no key; others go
 * through their accion_general(). before_and_after() frames a thing, runs the given action, waits
 * and frames it again. Order matters in places: the picture is used before the cabinet whose key
 * it gives up, and the garage panel's close-up is left before the locker is shown.
 */
#include "commands.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "game/house/consumers.h"
#include "game/house/door_interaction.h"
#include "game/house/doors.h"
#include "game/house/padlocks.h"
#include "game/house/passages.h"
#include "game/house/pickups.h"
#include "game/player/weapons/bambu.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// From in front of it, `from.x` away and `from.y` above, looking at it or `lift` above it.
void face(Session& session, const Object& thing, Vec2 from, const std::string& name, float lift = 0) {
  // `lift` raises eye and aim together. With {0.9, 1.3} and a lift of 0.3, as for the chest, the
  // eye is 0.9 in front and 1.6 above the origin, looking at a point 0.3 above it.
  const Vec3 at = thing.position() + axis::up * lift;
  shoot_from(session, at + thing.forward() * from.x + axis::up * from.y, at, name);
}

/// Shut, and then after `act` and `wait` seconds.
void before_and_after(Session& session, const Object& thing, Vec2 from, const std::string& name,
                      const std::function<void()>& act, float wait = 1.2F, float lift = 0) {
  // Both shots read the thing's position and forward afresh, so one that moves takes the camera
  // with it; for a swinging leaf, pass what it hangs on. `act` runs before this returns, so a
  // lambda may hold locals by reference.
  face(session, thing, from, name + "_before", lift);
  act();
  session.wait(wait);
  face(session, thing, from, name + "_after", lift);
}

/// What a hung leaf swings on.
const Object& hinge_of(const Object& leaf) {
  // Needs two levels of parents above the leaf.
  return *leaf.parent()->parent();
}

void play(const Object& owner, const std::string& state) {
  // The search goes up the parents, so the Animator may sit above `owner`. The lock's own handler
  // is not called.
  owner.get_in_parents<Animator>()->play(state);
}

/// Each lock of a room and each keeper of a key shut, and then open as its key or its item would leave it.
const TourLeg room_locks{
    "room-locks", [](Session& session) {
      enter_house(session);
      set_enabled(find<CharacterController>(), false);
      session.wait(1);
      for (const char* door : {"Kitchen", "Workshop", "MusicRoom", "Attic", "InnerAttic", "SecretRoom"}) {
        const Ref<Object> lock = find_named(fmt::format("{} padlock", door));
        // A padlock that isn't found is passed over, and the rest still get their pictures.
        if (!lock) continue;
        face(session, *lock, {0.9F, 0.15F}, fmt::format("padlock_{}_shut", door));
        // Taken before the animation, so that the second view does not depend on where it leaves
        // the padlock.
        const Vec3 hasp = lock->position();
        const Vec3 out = lock->forward();
        play(*lock, "Abrir");
        session.wait(1.5F);
        view_from(session, hasp + out * 2.0F + axis::up * 0.2F, hasp - out * 2.0F - axis::up * 0.5F);
        session.shot(fmt::format("padlock_{}_open", door));
      }
      const Ref<Object> sink = find_named("Sink");
      before_and_after(session, *sink, {1.3F, 0.6F}, "sink", [] { set_active(find<Sink>()->action_sink, true); });
      const Ref<Object> ice = find_named("Ice");
      before_and_after(session, *ice, {1.2F, 0.8F}, "ice", [&] { play(*ice, "ice_off"); }, 3);
      const Ref<Object> safe = find<_safe>()->object();
      before_and_after(session, hinge_of(*safe), {1.3F, 0.5F}, "safe", [&] { play(*safe, "Abrir"); });
      const Ref<Object> chest = find_named("Attic chest");
      before_and_after(session, *chest, {0.9F, 1.3F}, "chest", [&] { play(*chest, "Abrir"); }, 1.2F, 0.3F);
      face(session, *find_named("Vice"), {0.7F, 0.45F}, "vice");
      const Ref<Object> shelf = find_named("Sliding bookcase");
      before_and_after(session, *shelf, {3.2F, 1.2F}, "bookcase", [&] { play(*shelf, "Abrir"); }, 3);
      const Ref<Cuadro> picture = find<Cuadro>();
      before_and_after(session, picture->object(), {1.1F, 0}, "picture", [&] { picture->accion_general(); });
      // Opened by its key, which the picture gave up.
      const Refs<PuertaControl> doors = find_all<PuertaControl>();
      // The first locked PuertaControl is taken for the cabinet, so the cabinet has to be locked
      // at this point and come before any other locked one.
      const Ref<PuertaControl> cabinet =
          *std::ranges::find_if(doors, [](const Ref<PuertaControl>& door) { return door->estaBloqueada; });
      before_and_after(
          session, hinge_of(cabinet->object()), {2.2F, 1.2F}, "gun_cabinet",
          [&] {
            take<KeyCabinet>();
            cabinet->accion_general();
          },
          1.2F, 0.9F);
      const Ref<Calefon> heater = find<Calefon>();
      before_and_after(
          session, heater->object(), {1.6F, 0.4F}, "water_heater", [&] { heater->accion_general(); }, 1.2F, 0.9F);
      const Ref<Espejo> mirror = find<Espejo>();
      // The bathroom's own fright comes and goes first.
      face(session, mirror->object(), {1.2F, 0}, "mirror_arriving", -0.4F);
      session.wait(4);
      before_and_after(session, mirror->object(), {1.2F, 0}, "mirror", [&] { mirror->accion_general(); }, 1.5F, -0.4F);
      face(session, find<Bambu>()->object(), {1, 0}, "blowpipe", 0.2F);
      face(session, find<CajaFuerte>()->object(), {1.3F, 0.6F}, "strongbox", 0.3F);
      const Ref<action_f> keyhole = find<action_f>();
      face(session, keyhole->object(), {0.6F, 0.1F}, "keyhole");
      keyhole->accion_general();
      session.wait(2);
      session.shot("keyhole_view");
      // No call here closes the keyhole's view; this wait gives it time to end before the next
      // shot, whereas the garage panel is closed by a call.
      session.wait(3);

      const Ref<DoorInteraction> panel = find<DoorInteraction>();
      face(session, panel->object(), {0.9F, 0.1F}, "garage_door_panel");
      panel->accion_general();
      session.wait(0.5F);
      session.shot("garage_door_panel_close_up");
      panel->OnClosePanelButtonClicked();
      session.wait(0.3F);

      const Ref<LockerB> locker = find<LockerB>();
      before_and_after(
          session, hinge_of(locker->object()), {2, 1.1F}, "locker", [&] { play(locker->object(), "Abrir"); }, 1.2F,
          0.8F);
    }};

}  // namespace
}  // namespace encerrado::playtest
