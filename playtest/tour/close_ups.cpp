/*
 * Goes through the house's inspectable things one at a time, with pictures of each lying, held up,
 * and turned and enlarged. The thing is taken up through its own action, but the turning goes in
 * as posted mouse events, so that part runs through the game's input handling.
 */
#include "commands.h"
#include "engine/input/input_devices.h"
#include "game/player/inspect_object.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// Each thing to look at closely, where it lies, taken up, and turned and brought nearer with the mouse.
const TourLeg close_ups_leg{"close-ups", [](Session& session) {
                              enter_house(session);
                              for (const Ref<InspectObject>& thing : find_all<InspectObject>()) {
                                const Object& lying = thing->object();
                                const std::string name = lying.name();
                                const Vec3 at = lying.position();
                                // The offset is turned by the thing's own rotation, so the eye
                                // keeps to the same side of it however it lies.
                                view_from(session, at + lying.rotation() * Vec3{0.1F, 0.55F, 0.6F}, at);
                                session.shot(fmt::format("close_up_{}_lying", name));
                                thing->accion_general();
                                session.wait(0.3F);
                                session.shot(fmt::format("close_up_{}", name));
                                auto& devices = the<InputDevices>();
                                // The button stays down over the six moves, which add up to a drag
                                // of -30 by 12; the wait after each gives the game time to take it
                                // in.
                                devices.post(input_event::MouseButton{true});
                                for (int step = 0; step < 6; ++step) {
                                  devices.post(input_event::MouseMove{{640, 360}, {-5, 2}});
                                  session.wait(0.05F);
                                }
                                devices.post(input_event::MouseButton{false});
                                devices.post(input_event::Wheel{3});
                                session.wait(0.3F);
                                session.shot(fmt::format("close_up_{}_turned", name));
                                // The panel is closed before the next thing is viewed and taken
                                // up.
                                thing->ExitPanel();
                                session.wait(0.2F);
                              }
                            }};

}  // namespace
}  // namespace encerrado::playtest
