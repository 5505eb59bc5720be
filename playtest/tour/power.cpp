/*
 * Photographs an electrical box as it is opened, filled tube by tube and switched on. The leg
 * calls the interaction handlers in a player's order: the handle, then tube and panel for each of
 * three tubes, then the arm. Each step starts from the state that the one before it left, so the
 * shots can't be reordered.
 */
#include "commands.h"
#include "engine/physics/character_controller.h"
#include "game/house/electrical_panel.h"
#include "game/house/openables.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// The tunnel's electrical panel shut, open with its sockets empty, a tube going in, and all three in.
const TourLeg power{"power", [](Session& session) {
                      enter_house(session);
                      set_enabled(find<CharacterController>(), false);
                      ElectricalPanel& panel = *find<ElectricalPanel>();
                      const Object& box = *panel.object().parent();
                      // Both points are in the box's own frame, so the framing follows a box that
                      // is moved or turned. For an unturned box at {5, 1, 2}, `at` {0, 0.45, 0}
                      // becomes {5, 1.45, 2}.
                      const auto look = [&](Vec3 from, Vec3 at, const std::string& name) {
                        shoot_from(session, box.position() + box.rotation() * from,
                                   box.position() + box.rotation() * at, name);
                      };
                      look({0.3F, 0.9F, 1.6F}, {0.1F, 0.45F, 0}, "electrical_panel_shut");
                      box.descendant("Handle")->get<Tirador>()->accion_general();
                      session.wait(1);
                      look({0.1F, 0.6F, 0.75F}, {0, 0.45F, 0}, "electrical_panel_open_empty");
                      const Refs<Object> tubes{panel.realTube1, panel.realTube2, panel.realTube3};
                      for (std::size_t i = 0; i < tubes.size(); ++i) {
                        tubes[i]->get<Tubes>()->accion_general();
                        if (i == 0) {
                          look({0.15F, 0.65F, 0.9F}, {0, 0.4F, 0}, "electrical_panel_tube_in_hand");
                          view_from(session, box.position() + box.rotation() * Vec3{-0.1F, 0.62F, 0.55F},
                                    box.position() + box.rotation() * Vec3{-0.06F, 0.36F, 0});
                        }
                        // No time passes between the second and third tubes, so a cooldown still
                        // running from the last use is dropped before the next.
                        panel.cooldown.clear();
                        panel.accion_general();
                        if (i == 0) {
                          session.wait(0.03F);
                          session.shot("electrical_panel_tube_going_in");
                        }
                      }
                      session.wait(1.2F);
                      box.descendant("Arm")->get<SwitchInteraction>()->accion_general();
                      look({0.3F, 0.6F, 0.85F}, {0.1F, 0.42F, 0}, "electrical_panel_powered");
                    }};

}  // namespace
}  // namespace encerrado::playtest
