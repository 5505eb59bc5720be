/*
 * Plays one named route in a session of its own and reports how it went. A standard exception from
 * the route is printed, the screen is captured and the result marked as failed; the same fields
 * are then filled in either way.
 */
#include <chrono>

#include "bot.h"
#include "commands.h"
#include "engine/platform/game_service.h"
#include "game/flow/estado_juego.h"

namespace encerrado::playtest {
namespace {

std::string difficulty_of_run() {
  // With no run to ask, the difficulty is reported as empty text.
  const Ref run = EstadoJuego::estadoJuego;
  return run ? difficulty_names.at(static_cast<std::size_t>(run->dificultad)) : "";
}

}  // namespace

Result run_route(const std::string& name, const Options& options) {
  // Taken before the session is built, so that wall_seconds counts its set-up too.
  const auto began = std::chrono::steady_clock::now();
  Session session{options};
  Bot bot{session};
  Result result;
  try {
    (*std::ranges::find(Route::all(), name, &Route::name))->play(bot);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    session.shot("stuck");
    result.succeeded = false;
  }
  const auto& unlocked = the<LocalGameService>().unlocked();
  return result.flag("reached", result.succeeded)
      .list("scenes", session.scenes())
      .text("difficulty", difficulty_of_run())
      .number("deaths", session.deaths())
      .list("achievements", {unlocked.begin(), unlocked.end()})
      .number("game_seconds", clock::now())
      .number("wall_seconds", std::chrono::duration<double>{std::chrono::steady_clock::now() - began}.count())
      .text("state_hash", session.state_hash());
}

}  // namespace encerrado::playtest
