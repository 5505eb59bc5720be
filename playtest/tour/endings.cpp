/*
 * Plays the game's endings through and photographs them at set moments: death on the last day,
 * escape by the final door, the house set on fire, and the game over scene by itself. The legs put
 * the game into the needed state through its own objects, start the ending, and then only wait and
 * take pictures. Each finishes by expecting the scene that comes next, so an ending that stalls is
 * caught as well as pictured.
 */
#include "commands.h"
#include "game/flow/estado_escena.h"
#include "game/flow/extra_day_manager.h"
#include "game/flow/jugador.h"
#include "game/flow/puerta_final.h"
#include "game/house/barricades.h"
#include "game/house/gasoline_place.h"
#include "game/house/padlocks.h"
#include "game/house/pickups.h"
#include "game/psychopath/noise_props.h"
#include "scenes/house/plan.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// A death on the last day, and what follows it.
const TourLeg bad_ending{"bad-ending", [](Session& session) {
                           enter_house(session);
                           // The hour is set before the death, so that morir already finds the
                           // last day.
                           EstadoEscena::estadoEscena->hora = EstadoEscena::last_day;
                           find<Jugador>()->morir(true);
                           const ExtraDayManager& offer = *ExtraDayManager::Instance;
                           session.expect(
                               "the offer of one more day", [&] { return offer.extraDayPanel->active(); }, 10);
                           // Declined only once the panel has been seen active, since the offer
                           // comes up some time after the death.
                           ExtraDayManager::Instance->DeclineExtraDay();
                           // These waits run one after another, so the pictures fall about 8.5,
                           // 12.1, 16.7 and 19.5 seconds after the refusal. A change to one wait
                           // shifts every picture after it.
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
                       // The count is written straight to its full value, without undoing a single
                       // barrier; the fire leg reaches the same number by using the tools.
                       door.trabas_desbloqueadas = PuertaFinal::trabas_a_desbloquear();
                       door.accion_general();
                       float start = clock::now();
                       for (const auto& [at, name] : {std::pair{1.6F, "escape_door_opens"},
                                                      {3.4F, "escape_on_the_porch"},
                                                      {7.0F, "escape_looking_back"},
                                                      {9.4F, "escape_at_the_wall"}}) {
                         // Waits only for what is left until the picture's moment, so time spent
                         // on one shot does not push back the next. If the first picture is done
                         // 1.7 seconds after the start, the wait for the one at 3.4 is 1.7.
                         session.wait(start + at - clock::now());
                         session.shot(name);
                       }
                       session.expect_scene("EscenaSalida", 4);
                       // The second list counts from the arrival in this scene, so the start is
                       // read again after the scene is confirmed.
                       start = clock::now();
                       for (const auto& [at, name] : {std::pair{1.5F, "exit_lane"},
                                                      {3.4F, "exit_house_behind"},
                                                      {6.2F, "exit_before_the_sign"},
                                                      {9.0F, "exit_the_sign"}}) {
                         session.wait(start + at - clock::now());
                         session.shot(name);
                       }
                       session.expect_scene("Creditos", 4);
                     }};

/// The can in the hand with the petrol's places outlined, one poured, and the fire that the lighter sets at the final
/// door once all are: the house burning, until the credits.
const TourLeg fire{"fire", [](Session& session) {
                     enter_house(session);
                     out_of_the_pictures();
                     const Refs<GasolinePlace>& places = GasolineManager::Instance->gasolinePlaces;
                     const auto look = [&](Vec3 eye, Vec3 at, const std::string& name) {
                       shoot_from(session, eye, at, name);
                     };
                     // The can's object may be inactive at this point, so the search has to
                     // include inactive ones.
                     find<Gasoline>(Inactive::include)->accion_general();
                     const Vec3 near = places[2]->position();
                     const Vec3 far = places[1]->position();
                     // A level unit vector pointing from the far place through the near one.
                     // Standing 2 along it puts both places ahead of the eye: with near at z 0 and
                     // far at z 4, the eye is at z -2 and looks at z 1.6.
                     const Vec3 back = normalized(horizontal(near - far));
                     look(near + back * 2.0F + axis::up * 1.7F, lerp(near, far, 0.4F), "petrol_can_places_outlined");
                     places[2]->accion_general();
                     session.wait(1.8F);
                     look(near + back * 1.6F + axis::up * 1.7F, near, "petrol_poured");
                     for (const Ref<GasolinePlace>& place : places) {
                       // The place poured for the picture is already used, so it is passed over
                       // here.
                       if (!place->isUsed) place->accion_general();
                     }
                     session.wait(1.5F);

                     // The door's barriers off from before it, as the way out by fire asks.
                     PuertaFinal& door = *PuertaFinal::puertaFinal;
                     constexpr float hall_floor = scenes::level::ground;
                     view_from(session, {-0.05F, hall_floor + 1.55F, 1.05F}, {-0.2F, hall_floor + 1.45F, 2});
                     // The cover comes down first, with time to fall, before the cutters are used
                     // on the fuse box behind it.
                     find_named("Fuse box cover")->get<Inestable>()->caer();
                     session.wait(1.5F);
                     undo_all<Pinza, CajaDeFusibles>(session);
                     session.wait(1);
                     // The cutters serve twice, on the fuse box and then on the door's electric
                     // barrier, with a second between the two.
                     undo_all<Pinza, TrabaElectricidad>(session);
                     undo_all<LlaveRoja, TrabaLlaveRoja>(session);
                     undo_all<LlaveAzul, TrabaLlaveAzul>(session);
                     undo_all<Tenaza, TrabaMadera>(session);
                     session.wait(1.5F);
                     undo_all<Soplete, TrabaSoplete>(session);
                     session.wait(2.5F);
                     // Checks that the steps above really took off every barrier before the
                     // lighter is used; otherwise the pictures below would show a door that had
                     // not been opened by fire.
                     session.expect(
                         "the barriers to be off",
                         [&] { return door.trabas_desbloqueadas == PuertaFinal::trabas_a_desbloquear(); }, 1);
                     take<ZippoLighter>();
                     look({0.3F, hall_floor + 1.65F, 0.1F}, {0, hall_floor + 1.2F, 2}, "fire_lighter_at_the_door");
                     door.accion_general();
                     // Read right after the door is used, so the times below count from the
                     // lighting of the fire.
                     const float start = clock::now();
                     for (const auto& [after, name] : {std::pair{1.9F, "fire_lit"},
                                                       {3.6F, "fire_hall_ablaze"},
                                                       {5.2F, "fire_door_opening"},
                                                       {7.5F, "fire_out_of_the_door"},
                                                       {10.0F, "fire_house_burning"}}) {
                       session.wait(start + after - clock::now());
                       session.shot(name);
                     }
                     session.expect_scene("Creditos", 6);
                   }};

// The game over scene loaded directly, without a house or a death before it, pictured as it draws
// nearer and then followed to the menu.
const TourLeg game_over{"game-over", [](Session& session) {
                          session.load("GameOver");
                          for (const auto& [at, name] : {std::pair{0.5F, "game_over_far"},
                                                         {2.3F, "game_over_nearer"},
                                                         {3.9F, "game_over_upon"},
                                                         {6.5F, "game_over_caption"}}) {
                            // No start is subtracted here, unlike in the legs above: the times are
                            // readings of the clock itself, and so rely on it counting from the
                            // loading of this scene.
                            session.wait(at - clock::now());
                            session.shot(name);
                          }
                          session.expect_scene("EscenaMenu", 5);
                        }};

}  // namespace
}  // namespace encerrado::playtest
