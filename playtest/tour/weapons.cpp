/*
 * Photographs the shotgun loaded, fired and smoking, then what it felled, and last the body being
 * dragged. One `eye` runs through the whole leg: it starts at the lair's waypoint and later backs
 * away from the hips, pulling the view along.
 */
#include "commands.h"
#include "game/player/controlador.h"
#include "game/player/weapons/body_handling.h"
#include "game/player/weapons/escopeta.h"
#include "game/psychopath/psicopata.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// The house's shotgun, out of its cabinet, loaded and in the player's hands.
void arm(Vec3 at) {
  for (const Ref<Escopeta>& shotgun : find_all<Escopeta>()) {
    shotgun->object().set_position(at);
    shotgun->accion_general();
    shotgun->asignar_cartucho();
  }
}

const TourLeg weapons{"weapons", [](Session& session) {
                        enter_house(session);
                        Object& chest = *find_named("Chest");
                        Vec3 eye = find_named("Waypoint Lair")->position() + axis::up * 1.6F;
                        arm(eye);
                        session.wait(0.1F);
                        view_from(session, eye, chest.position());
                        session.shot("shotgun_loaded");
                        Controlador::controlador->disparar();
                        session.wait(0.02F);
                        session.shot("shotgun_fired");
                        session.wait(0.3F);
                        session.shot("shotgun_smoke");
                        session.wait(1.3F);
                        // The position is read only after the waits, 1.62 seconds from the shot,
                        // so the view aims at where the hips have come to lie.
                        Object& hips = *find_named("Hips");
                        view_from(session, eye, hips.position());
                        session.shot("shotgun_felled");

                        hips.get<Hueso>()->accion_general();
                        const Vec3 away = normalized(horizontal(eye - hips.position()));
                        // Forty steps of 0.05 take the eye 2 metres back, with view_from's wait
                        // after each, so the game runs on between them and the body can follow.
                        // One long jump would leave no time for that.
                        for (int step = 0; step < 40; ++step) {
                          eye += away * 0.05F;
                          view_from(session, eye, eye - away + axis::down * 1.2F);
                        }
                        hold_view(eye + axis::up * 0.3F, hips.position());
                        session.shot("body_dragged");
                      }};

}  // namespace
}  // namespace encerrado::playtest
