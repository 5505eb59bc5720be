/*
 * Photographs the living room's television as it plays, with its knobs up, with them turned, and
 * switched off. The steps depend on their order: the set's own action comes before the knobs are
 * looked up, and the waits between give the screen time to change.
 */
#include "commands.h"
#include "engine/ui/controls.h"
#include "game/effects/video_players.h"
#include "game/house/passages.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// The living room's television playing one of his tapes, its knobs turned, and switched off.
const TourLeg television{"television", [](Session& session) {
                           enter_house(session);
                           no_scares();
                           const Ref<Object> set = find_named("Television");
                           // In the set's own space, like the eye points below, so the views
                           // follow the television wherever the house puts it.
                           const Vec3 glass = set->to_world({0.09F, 0.73F, 0.26F});
                           view_from(session, set->to_world({0.6F, 1.4F, 2.6F}), glass);
                           session.wait(1.5F);
                           session.shot("television_playing");
                           view_from(session, set->to_world({0.09F, 0.8F, 0.9F}), glass);
                           session.wait(0.5F);
                           session.shot("television_screen_close");
                           set->get<action_f>()->accion_general();
                           session.wait(0.3F);
                           session.shot("television_knobs");
                           const Ref<Object> knobs = find_named("Turned");
                           const std::array turned{0.06F, 0.035F, 1.4F, 60.0F, 4.0F};
                           std::size_t knob = 0;
                           // One value for each slider, in the order in which the children are
                           // found. A sixth slider would make `at` throw; with fewer, the last
                           // values go unused.
                           for (const Ref<Slider>& slider : knobs->get_all_in_children<Slider>()) {
                             slider->set_value(turned.at(knob++));
                           }
                           session.wait(0.4F);
                           session.shot("television_knobs_turned");
                           set->get<VideoToggle>()->toggleButton->clicked();
                           session.wait(0.3F);
                           // The same eye and target as for television_playing, so both pictures
                           // share their framing.
                           view_from(session, set->to_world({0.6F, 1.4F, 2.6F}), glass);
                           session.wait(0.3F);
                           session.shot("television_switched_off");
                         }};

}  // namespace
}  // namespace encerrado::playtest
