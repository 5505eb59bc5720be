#include "commands.h"
#include "game/flow/estado_escena.h"
#include "game/flow/jugador.h"
#include "game/flow/puerta_final.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// A death on the last day, and what follows it.
const TourLeg bad_ending{"bad-ending", [](Session& session) {
                           enter_house(session);
                           EstadoEscena::estadoEscena->hora = EstadoEscena::last_day;
                           find<Jugador>()->morir(true);
                           session.wait(8.5F);
                           session.shot("bad_ending_coming_to");
                           session.wait(3.6F);
                           session.shot("bad_ending_over_him");
                           session.wait(4.6F);
                           session.shot("bad_ending_strike");
                           session.wait(2.8F);
                           session.shot("bad_ending_game_over");
                           session.expect_scene("EscenaMenu", 5);
                         }};

/// The final door used with its locks undone: the cinematic out of the house, then the lane.
const TourLeg escape{"escape", [](Session& session) {
                       enter_house(session);
                       PuertaFinal& door = *PuertaFinal::puertaFinal;
                       door.trabas_desbloqueadas = PuertaFinal::trabas_a_desbloquear();
                       door.accion_general();
                       float start = clock::now();
                       for (const auto& [at, name] : {std::pair{1.6F, "escape_door_opens"},
                                                      {3.4F, "escape_on_the_porch"},
                                                      {7.0F, "escape_looking_back"},
                                                      {9.4F, "escape_at_the_wall"}}) {
                         session.wait(start + at - clock::now());
                         session.shot(name);
                       }
                       session.expect_scene("EscenaSalida", 4);
                       start = clock::now();
                       for (const auto& [at, name] : {std::pair{1.5F, "exit_lane"},
                                                      {3.4F, "exit_house_behind"},
                                                      {6.2F, "exit_before_the_sign"},
                                                      {9.0F, "exit_the_sign"}}) {
                         session.wait(start + at - clock::now());
                         session.shot(name);
                       }
                       session.expect_scene("EscenaMenu", 4);
                     }};

const TourLeg game_over{"game-over", [](Session& session) {
                          session.load("GameOver");
                          for (const auto& [at, name] : {std::pair{0.5F, "game_over_far"},
                                                         {2.3F, "game_over_nearer"},
                                                         {3.9F, "game_over_upon"},
                                                         {6.5F, "game_over_caption"}}) {
                            session.wait(at - clock::now());
                            session.shot(name);
                          }
                          session.expect_scene("EscenaMenu", 5);
                        }};

}  // namespace
}  // namespace encerrado::playtest
