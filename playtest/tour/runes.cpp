#include "game/house/runes.h"

#include "commands.h"
#include "game/house/padlocks.h"
#include "game/house/pickups.h"
#include "game/psychopath/psicopata.h"
#include "scenes/house/room.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// The room that `point` is in.
const scenes::RoomPlan& room_of(Vec3 point) {
  const auto plans = scenes::room_plans();
  return *std::ranges::find_if(
      plans, [&](const scenes::RoomPlan& plan) { return scenes::Room{&plan}.bounds().contains(point); });
}

/// Close to it, from the side of it that faces its room's middle.
void look_at_rune(Session& session, const Object& rune) {
  const Vec3 at = rune.position();
  const scenes::RoomPlan& room = room_of(at);
  const Vec3 out = normalized(Vec3{room.middle.x, at.y, room.middle.y} - at);
  // Under the aim's mark, which would hide it.
  view_from(session, at + out * 0.4F + axis::up * 0.35F, at + axis::down * 0.06F);
  session.wait(0.3F);
}

/// Some runes where they lie, one as it is taken, and the casket's once the casket is open, taken last of all.
const TourLeg runes{"runes", [](Session& session) {
                      enter_house(session);
                      Psicopata& him = out_of_the_pictures();
                      no_scares();
                      for (const char* name : {"Rune 1", "Rune 7", "Rune 9"}) {
                        const Ref<Object> rune = find_named(name);
                        look_at_rune(session, *rune);
                        session.shot(fmt::format("rune_in_the_{}", room_of(rune->position()).name));
                      }
                      find_named("Rune 9")->get<Runes>()->accion_general();
                      session.wait(0.15F);
                      session.shot("rune_taken_glitch");
                      session.wait(1);
                      session.shot("rune_taken_gone");

                      const Ref<Object> casket = find_named("Iron casket");
                      const Vec3 at = casket->position();
                      const auto look = [&](Vec3 from, const std::string& name) {
                        shoot_from(session, at + casket->rotation() * from, at + axis::up * 0.05F, name);
                      };
                      look({0.2F, 0.9F, 0.9F}, "rune_casket_shut");
                      find<KeyHamok>(Inactive::include)->accion_general();
                      session.wait(0.3F);
                      find<Hamok>()->accion_general();
                      session.wait(1.5F);
                      look({0.05F, 0.6F, 0.35F}, "rune_casket_open");
                      // As though the others were all found: the last brings the message.
                      RuneCounter::instance->runeCount = RuneCounter::totalRunes - 1;
                      find_named("Rune place")->children().front()->get<Runes>()->accion_general();
                      session.wait(0.4F);
                      session.shot("rune_last_taken_message");
                      him.object().set_active(true);
                    }};

}  // namespace
}  // namespace encerrado::playtest
