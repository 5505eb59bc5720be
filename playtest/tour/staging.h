#pragma once

#include "game/flow/jugador.h"
#include "game/player/cartera.h"
#include "scenes/house/room.h"
#include "session.h"

// Ways to set a picture up, which no player has.
namespace encerrado {
class Psicopata;
}

namespace encerrado::playtest {

/// Loads the house and waits until the player is awake. The psychopath is blind.
void enter_house(Session& session);
/// Puts the player's eye at `eye`, looking at `target`, with their own steering switched off.
void hold_view(Vec3 eye, Vec3 target);
/// The same, and lets a few frames pass.
void view_from(Session& session, Vec3 eye, Vec3 target);
/// The same, and a picture once the drawn view has caught up with the jump.
void shoot_from(Session& session, Vec3 eye, Vec3 target, std::string_view name);
/// A picture once what has just come up on the screen, a panel or a message, has faded in.
void shoot_when_shown(Session& session, std::string_view name);
/// How high the eyes are of whoever stands on `floor`, or crawls there under a lower ceiling.
float eye_height_at(Vec3 floor);

/// Takes each picture when its time has come, counted from `start` on the game's clock.
void shots_from(Session& session, float start, std::initializer_list<std::pair<float, std::string_view>> shots);

/// Sends the psychopath to his den and hides him there, out of the pictures; he is given back for bringing back.
Psicopata& out_of_the_pictures();
/// No scare springs out from now on.
void no_scares();
/// The rooms whose walls, floor and ceiling hold the point: two where it stands in a doorway.
std::vector<scenes::Room> rooms_holding(Vec3 point);

/// Puts a new one in the player's hand, dropping what was there.
template <class Tool>
void take() {
  if (Cartera::cartera && Cartera::cartera->contiene_algo()) {
    Cartera::cartera->obtener_contenido()->accion_secundaria(false);
  }
  Object::create("Tool").set_position(find<Jugador>()->position()).add<Tool>().accion_general();
}

/// Uses each of them with the tool in hand, from where the eye is.
template <class Tool, class Lock>
void undo_all(Session& session) {
  take<Tool>();
  session.wait(0.1F);
  for (const Ref<Lock>& lock : find_all<Lock>()) lock->accion_general();
}

}  // namespace encerrado::playtest
