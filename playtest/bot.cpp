/*
 * Drives the player by reading the scene and feeding input through the controls, one frame at a
 * time. For a walk, walk_to gets a path from the scout, follow takes its corners in turn, and for
 * each frame clear_the_way handles doors and low ceilings before steer turns, pushes and runs the
 * frame. Frames run through live_a_frame can end in Died or Hunted; those run straight through
 * session.wait or session.expect skip that check. Helpers that merely stop trying return quietly,
 * so their callers test the outcome and throw Stuck.
 */
#include "bot.h"

#include "engine/physics/character_controller.h"
#include "engine/ui/controls.h"
#include "game/flow/jugador.h"
#include "game/house/doors.h"
#include "game/house/passages.h"
#include "game/menu/administrador_codigo.h"
#include "game/menu/estado_menu.h"
#include "game/player/camara.h"
#include "game/player/climbing.h"
#include "game/player/controlador.h"
#include "game/player/fp_controller.h"
#include "game/player/vista.h"
#include "intro.h"

namespace encerrado::playtest {
namespace {

// Measured across the ground only, so height has to be checked apart, as follow does at its end.
constexpr float at_waypoint = 0.16F;
constexpr float fastest_turn = 14;  ///< degrees a frame
// Real seconds that follow allows without getting nearer to a corner before it gives up the path.
constexpr float stall_seconds = 1.5F;
constexpr int tries = 5;

FP_Controller& legs() {
  return *find<FP_Controller>();
}

float distance_across(Vec3 a, Vec3 b) {
  return length(horizontal(b - a));
}

}  // namespace

void Bot::start_run() {
  if (stage::current() != "EscenaMenu") session.launch();
  play_from_menu();
  if (stage::current() == "EscenaPatio") go_through_intro(*this);
  wait_for_control();
}

void Bot::start_side_story() {
  if (stage::current() != "EscenaMenu") session.launch();
  play_from_menu(AdministradorCodigo::hidden_scene_code());
  session.expect_scene("MiniGame", 5);
}

// Expects to be in the menu already. Each choice is read back after its click, so a click that did
// not take throws here instead of starting a run with the wrong settings.
void Bot::play_from_menu(std::string_view code) {
  session.expect_scene("EscenaMenu", 5);
  session.wait(0.2F);
  // The menu's advert goes by itself, even over the first start's questions.
  session.expect("the advert to go", [] { return !World::current().suspended(); }, 10);
  for (const std::string_view question : {"I agree", "13 or older"}) {
    if (Controls::reachable(question)) controls.click(question);
  }
  if (!code.empty()) {
    controls.click("Code");
    controls.click("Type the code");
    controls.type(std::string{code});
    controls.click("Accept");
  }
  controls.click("Play");
  const Ref<EstadoMenu> menu = find<EstadoMenu>();
  session.expect("the folder to open", [&] { return menu->carpeta->active(); }, 3);
  // The wanted difficulty is an index into the dropdown's options, and nothing is clicked when the
  // menu already shows it.
  if (const std::optional<int> wanted = session.options().difficulty; wanted && menu->Dificultad() != *wanted) {
    const Ref<Dropdown> difficulty = menu->dificultadCheck;
    controls.click(difficulty->object().name());
    controls.click(difficulty->options.at(static_cast<std::size_t>(*wanted)));
    if (menu->Dificultad() != *wanted) throw Stuck{fmt::format("the difficulty {}", difficulty_names.at(*wanted))};
  }
  // When the toggle cannot be changed, the run goes on with whatever the menu has, without an
  // error.
  const Ref<Toggle> extra = menu->bloqueosAdicionalesCheck;
  if (extra->is_on() != session.options().extra_locks && extra->interactable) {
    controls.click(extra->object().name());
    if (extra->is_on() != session.options().extra_locks) throw Stuck{"to set the extra locks"};
  }
  controls.click("Start");
  // An empty scene name does not count as having left.
  session.expect("to leave the menu", [] { return !stage::current().empty() && stage::current() != "EscenaMenu"; }, 5);
}

bool Bot::has_control() {
  const Ref walker = find<FP_Controller>();
  return walker && walker->live() && walker->canControl && clock::scale() > 0 && !World::current().suspended() &&
         Controlador::controlador && Controlador::controlador->live();
}

void Bot::wait_for_control(float limit) {
  controls.rest();
  session.expect("to have control", has_control, limit);
}

Vec3 Bot::feet() {
  const Bounds body = legs().controller->bounds();
  return {body.centre().x, body.min.y, body.centre().z};
}

Vec3 Bot::eye() {
  return find<Camara>()->position();
}

// Death is tested before the hunt, so a frame that has both ends in Died. While getting_away_ is
// set, Hunted is held back and the escape can use the same walking.
void Bot::live_a_frame() {
  session.frame();
  const Ref player = find<Jugador>();
  if (player && player->muerto) {
    controls.rest();
    throw Died{};
  }
  if (wary && !getting_away_ && (cautious ? hunted() : coming_for_the_player())) {
    controls.walk(Vec2{0});
    throw Hunted{};
  }
}

// The control is a toggle, so the present state is compared first. Where there is no room to
// stand, the bot stays crouched without an error and a later call may succeed.
void Bot::set_crouched(bool crouched) {
  if (legs().crouch == crouched || !legs().CanStand()) return;
  controls.walk(Vec2{0});
  controls.toggle_crouch();
  session.wait(0.3F);
}

// Asks for 45% of the angle left on each axis, up to the cap: 20 degrees left asks for 9, while 60
// would ask for 27 and gets 14. It runs no frame itself, and what it returns is the angle before
// this turn.
float Bot::glance_towards(Vec3 point) {
  const Vec3 wanted = to_euler(look_rotation(point - eye()));
  const Vec3 now = find<Camara>()->object().euler();
  const Vec2 left{angle_difference(now.y, wanted.y), -angle_difference(now.x, wanted.x)};
  controls.turn(glm::clamp(left * 0.45F, -fastest_turn, fastest_turn));
  return length(left);
}

void Bot::climb(const LadderMovement& ladder, Vec3 facing, bool up) {
  look_at(eye() + normalized(horizontal(facing)) * 5.0F);
  const Vec2 along{0, up ? 1.0F : -1.0F};
  // Held through both waits below, since the climb needs the push until the ladder lets go.
  controls.walk(along);
  session.expect("to take hold of the ladder", [&] { return ladder.onLadder(); }, 3);
  session.expect("to come to the ladder's end", [&] { return !ladder.onLadder(); }, 5);
  // A step on, off the ladder's line.
  session.wait(0.3F);
  controls.walk(Vec2{0});
  session.wait(0.3F);
}

void Bot::climb(const Ladder& ladder) {
  // Halfway up tells both which end the bot starts from and, later, whether it has been moved to
  // the other.
  const float middle = (Ladder::top.y + Ladder::bottom.y) / 2;
  const bool up = feet().y < middle;
  // Its rungs before the face from below, its handhold over the hatch's rim from above.
  const Vec3 line = up ? Ladder::bottom : Ladder::top;
  const Vec3 rungs = ladder.object().position();
  look_at({rungs.x, line.y + (up ? 0.4F : -0.6F), rungs.z});
  session.expect("the ladder to be usable", [] { return Vista::vista->obtener_elemento() >= 0; }, 3);
  controls.use();
  session.expect(
      up ? "to be put at the ladder's top" : "to be put at the ladder's foot",
      [&] { return (feet().y > middle) == up; }, ladder.TimeOff + 2);
  // Until the screen clears.
  session.wait(0.6F);
}

void Bot::look_at(Vec3 point) {
  controls.walk(Vec2{0});
  // Three frames in a row within 0.4 degrees count as settled. After 90 frames it gives up
  // silently, so a caller that depends on the aim must check it.
  for (int frames = 0, steady = 0; frames < 90 && steady < 3; ++frames) {
    steady = glance_towards(point) < 0.4F ? steady + 1 : 0;
    live_a_frame();
  }
}

void Bot::steer(Vec3 waypoint) {
  const Vec3 way = normalized(horizontal(waypoint - feet()));
  // Looks at a point 5 ahead and a little down rather than at the waypoint, so that the view does
  // not swing as a corner comes close.
  const float left = glance_towards(eye() + way * 5.0F + axis::down * 0.6F);
  // Turned into the body's own axes, so the push heads for the waypoint even while the body still
  // faces elsewhere. At 50 degrees or more it turns on the spot.
  const Vec3 local = inverse(legs().object().rotation()) * way;
  controls.walk(left < 50 ? Vec2{local.x, local.z} : Vec2{0});
  live_a_frame();
}

// Ends quietly on arrival, at the deadline or when control is lost.
void Bot::step_to(Vec3 goal, float limit) {
  for (const float deadline = clock::real_now() + limit; clock::real_now() < deadline && has_control();) {
    if (distance_across(feet(), goal) <= at_waypoint) break;
    steer(goal);
  }
  controls.walk(Vec2{0});
}

void Bot::clear_the_way(Vec3 waypoint) {
  // Crouched over loose boards too, while he hunts and is not yet on the player's heels: they creak under a walking
  // player, and he hears it; but a crouching player is caught.
  const bool creeping = wary && !getting_away_ && Scout::loose_boards_ahead(feet(), waypoint);
  set_crouched(Scout::is_low_between(feet(), waypoint) || creeping);
  const Ref door = Scout::shut_door_between(feet(), waypoint);
  if (!door) return;
  // As a player does, it uses the door as soon as its aim is on it.
  const Vec3 middle = Scout::middle_of(door->object());
  controls.walk(Vec2{0});
  for (int frames = 0; frames < 90 && !aims_at(door->object()) && glance_towards(middle) > 0.4F; ++frames)
    live_a_frame();
  // Without the aim, the next pass of follow's loop tries again; a door that opened meanwhile is
  // not used.
  if (!aims_at(door->object()) || door->esta_abierta) return;
  controls.use();
  session.wait(0.2F);
}

// False means that the path is spent and walk_to should plan another from where the bot now
// stands.
bool Bot::follow(const NavPath& path, const std::function<bool()>& arrived) {
  for (const Vec3& waypoint : path.corners) {
    float nearest = INFINITY;
    for (float progress_at = clock::real_now(); distance_across(feet(), waypoint) > at_waypoint;) {
      if (arrived && arrived()) return true;
      if (!has_control()) {
        // The player may have been moved meanwhile, so the old path is dropped.
        wait_for_control();
        return false;
      }
      // Only a gain of more than 0.05 restarts the stall clock: after 2.00, 1.96 does not count
      // but 1.94 does.
      if (const float left = distance_across(feet(), waypoint); left < nearest - 0.05F) {
        nearest = left;
        progress_at = clock::real_now();
      }
      if (clock::real_now() - progress_at > stall_seconds) return false;
      clear_the_way(waypoint);
      steer(waypoint);
    }
  }
  // Corners are reached by ground distance alone, so this rules out ending on another floor above
  // or below the goal.
  return std::abs(feet().y - path.corners.back().y) < 1;
}

void Bot::walk_to(Vec3 goal, const std::function<bool()>& arrived) {
  Random sidestep;
  for (int attempt = 0; attempt < tries; ++attempt) {
    const NavPath path = scout_.path(feet(), goal);
    if (path.complete && follow(path, arrived)) return controls.walk(Vec2{0});
    // A short step in a random direction, so that the next attempt starts from a different place.
    step_to(feet() + normalized(horizontal(sidestep.inside_sphere())) * 0.7F, 0.6F);
  }
  throw Stuck{fmt::format("to walk to {}", goal)};
}

bool Bot::aims_at(const Object& target) const {
  const Ref aimed = Vista::vista->elemento_en_vista;
  return aimed && &aimed->object() == &target;
}

void Bot::approach(const Object& target) {
  const Ref<const Object> wanted = target;
  // Copied now, so that the error can still name the target if it is gone by then.
  const std::string name = target.path();
  for (int attempt = 0; attempt < tries && wanted; ++attempt) {
    // The attempt's number goes to the scout, so that a failed stance is followed by another.
    const std::optional<Scout::Stance> stance = scout_.stance_for(target, feet(), attempt);
    if (!stance) throw Stuck{fmt::format("a way to {} at {}", name, target.position())};
    // A stance that the mesh offers may still be out of the way's reach: the next one will do.
    if (!can_walk_to(stance->feet)) continue;
    try {
      walk_to(stance->feet);
    } catch (const Died&) {
      // Died is a Stuck, so without this clause a death would pass for one more failed stance.
      // Hunted is not a Stuck and leaves through neither clause.
      throw;
    } catch (const Stuck&) {
      continue;
    }
    set_crouched(stance->crouched);
    session.wait(0.15F);
    look_at(stance->aim);
    if (wanted && aims_at(target)) return;
  }
  throw Stuck{fmt::format("to aim at {}", name)};
}

void Bot::use(const Object& target) {
  approach(target);
  session.expect(
      fmt::format("{} to be usable", target.path()), [] { return Vista::vista->obtener_elemento() >= 0; }, 3);
  controls.use();
}

void Bot::take(const Objeto& item) {
  if (Cartera::cartera->objeto_en_mano == &item) return;
  use(item.object());
  if (Cartera::cartera->objeto_en_mano != &item) throw Stuck{fmt::format("to take {}", item.object().name())};
}

void Bot::drop() {
  controls.drop();
  if (Cartera::cartera->contiene_algo()) throw Stuck{"to drop what is held"};
}

}  // namespace encerrado::playtest
