#include <map>

#include "bot.h"
#include "commands.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/psicopata.h"

namespace encerrado::playtest {
namespace {

constexpr float patrol_seconds = 3600;
/// His waypoints are drawn at random: over three hours of them, one that he can reach and never comes by is a fault.
constexpr float longest_round = 3 * patrol_seconds;
/// Looking round and the odd variation take less than this; standing still any longer is being stuck.
constexpr float longest_pause = 45;
constexpr float near_a_waypoint = 1.2F;

/// The player stands where they woke, and the psychopath is left to himself for an hour at least. He must keep moving,
/// and come by every waypoint that his legs can reach. Played with `--unhunted`, or he ends it.
void watch_him_patrol(Bot& bot) {
  bot.start_run();
  Psicopata& him = *find<Psicopata>();
  NavMesh& mesh = him.nav_mesh_agent->mesh();
  std::map<std::string, Vec3> unvisited;
  for (const Ref<Object>& waypoint : him.EstadoPatrulla->puntos_de_camino) {
    if (mesh.path(him.position(), waypoint->position(), 1).complete) unvisited[waypoint->name()] = waypoint->position();
  }
  if (unvisited.size() < 2) throw Stuck{"waypoints that he can reach"};

  Vec3 last_place = him.position();
  float moved_at = clock::now();
  const float start = clock::now();
  while (clock::now() < start + patrol_seconds || (!unvisited.empty() && clock::now() < start + longest_round)) {
    bot.session.wait(0.5F);
    std::erase_if(unvisited, [&](const auto& waypoint) {
      const Vec3 away = waypoint.second - him.position();
      return length(horizontal(away)) < near_a_waypoint && std::abs(away.y) < 1.5F;
    });
    if (distance(him.position(), last_place) > 1.5F) {
      last_place = him.position();
      moved_at = clock::now();
    }
    if (clock::now() - moved_at > longest_pause) {
      throw Stuck{fmt::format("him to move on from {}", him.position())};
    }
  }
  if (!unvisited.empty()) throw Stuck{fmt::format("him to come by {}", unvisited.begin()->first)};
}

const Route patrol{"patrol", watch_him_patrol};

}  // namespace
}  // namespace encerrado::playtest
