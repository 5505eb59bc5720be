#include <bit>
#include <chrono>

#include "bot.h"
#include "commands.h"
#include "engine/platform/game_service.h"
#include "game/flow/estado_juego.h"

namespace encerrado::playtest {
namespace {

/// Over every object's pose and switch.
std::string state_hash() {
  std::uint64_t hash = 0;
  const auto mix = [&](std::uint32_t bits) { hash = Random{hash ^ bits}.bits(); };
  for (const Ref<Object>& object : all_objects()) {
    mix(object->active() ? 1 : 0);
    const auto [at, turn] = object->pose();
    for (const float number : {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w})
      mix(std::bit_cast<std::uint32_t>(number));
  }
  return fmt::format("{:016x}", hash);
}

std::string difficulty_of_run() {
  const Ref run = EstadoJuego::estadoJuego;
  return run ? difficulty_names.at(static_cast<std::size_t>(run->dificultad)) : "";
}

}  // namespace

Result run_route(const std::string& name, const Options& options) {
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
      .text("state_hash", state_hash());
}

}  // namespace encerrado::playtest
