// How the bot keeps out of his hands: it walks away from him, by the way that does not pass him, to the room that he
// is farthest from, again and again until he gives up the chase. It walks faster than he runs, except on the hardest
// difficulty. While it is patient it keeps well clear of him; once it has run from him often enough on the way to one
// thing, it runs only when it hears him coming for the player.

#include "bot.h"
#include "engine/navigation/nav_mesh.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "scenes/house/room.h"

namespace encerrado::playtest {
namespace {

/// Farther than this, a chase is his business and not yet the bot's.
constexpr float danger_distance = 14;
/// How long the bot may take to get away before it calls itself stuck: on the harder difficulties he may keep up for
/// a good while.
constexpr float longest_escape = 180;
/// Nearer than this, even a patrol is too close.
constexpr float too_close = 3.5F;
/// A floor lies this far above the one below it.
constexpr float storey = 2.5F;
/// He runs for a place this near the player: he is coming for them.
constexpr float coming_near = 6;
/// Once he has given up, the bot lies low until he is this far, or for so long.
constexpr float clear_distance = 18;
constexpr float lying_low = 40;
/// A refuge nearer than this is no refuge.
constexpr float first_stretch = 3;
/// A way that comes this near him passes him.
constexpr float passing = 2.5F;
/// His chase against the player's walk, on the easiest difficulty; it only ranks the refuges.
constexpr float his_pace_share = 0.75F;
/// Seconds between two choices of refuge while he is still after the player.
constexpr float replan_every = 2;

Ref<Psicopata> him() {
  return find<Psicopata>();
}

/// Awake, on his feet and free to come.
Ref<Psicopata> roaming() {
  const Ref psychopath = him();
  if (!psychopath || !psychopath->object().active() || psychopath->desmayado || psychopath->inmovil ||
      psychopath->en_reposo)
    return {};
  return psychopath;
}

}  // namespace

bool Bot::hunted() {
  const Ref psychopath = roaming();
  if (!psychopath) return false;
  const float away = distance(psychopath->object().position(), feet());
  const Ref sight = find<VistaPsicopata>();
  const bool after_the_player = psychopath->persiguiendo ||
                                psychopath->estado_actual == psychopath->get<EstadoPersecucion>() ||
                                (sight && sight->see);
  return away < too_close || (after_the_player && away < danger_distance);
}

bool Bot::coming_for_the_player() {
  const Ref psychopath = roaming();
  if (!psychopath) return false;
  const Vec3 his_place = psychopath->object().position();
  const float away = distance(his_place, feet());
  // Through a floor, he is no nearer than the stairs.
  if (away < too_close && std::abs(his_place.y - feet().y) < storey) return true;
  // His running steps, and where they head: for where the player stands or was seen, or for a noise that they made.
  return away < danger_distance && psychopath->estado_actual == psychopath->get<EstadoPersecucion>() &&
         distance(psychopath->destino_actual, feet()) < coming_near;
}

void Bot::get_away() {
  const FlagFor away{getting_away_, true};

  NavMesh& his_ways = *find_named("Navigation")->get<NavMesh>();
  std::vector<Vec3> barred;
  for (const float deadline = clock::real_now() + longest_escape; hunted();) {
    if (clock::real_now() > deadline) throw Stuck{"to get away from him"};
    const Vec3 his_place = him()->object().position();
    // The refuge that the bot reaches with most time to spare before him, by a way that does not pass him.
    std::optional<Vec3> best;
    float best_margin = -INFINITY;
    for (const scenes::RoomPlan& plan : scenes::room_plans()) {
      const Vec3 refuge = scenes::Room{&plan}.floor_point();
      if (std::ranges::find(barred, refuge) != barred.end()) continue;
      const NavPath way = scout_.path(feet(), refuge);
      if (!way.complete || way.length() < first_stretch) continue;
      if (std::ranges::any_of(way.corners, [&](Vec3 corner) { return distance(corner, his_place) < passing; }))
        continue;
      const NavPath his_way = his_ways.path(his_place, refuge);
      // Where he cannot go at all is the best refuge of all.
      const float his_length = his_way.complete ? his_way.length() : 100.0F;
      const float margin = his_length / his_pace_share - way.length();
      if (margin > best_margin) {
        best_margin = margin;
        best = refuge;
      }
    }
    if (!best) {
      // Cornered: a step away from him, and look again.
      step_to(feet() + normalized(horizontal(feet() - his_place)) * 1.5F, 0.5F);
      continue;
    }
    const float replan_at = clock::real_now() + replan_every;
    try {
      walk_to(*best, [&] { return !hunted() || clock::real_now() > replan_at; });
    } catch (const Died&) {
      throw;
    } catch (const Stuck&) {
      barred.push_back(*best);  // another next time round
    }
  }
  controls.walk(Vec2{0});
  for (const float until = clock::real_now() + lying_low; clock::real_now() < until && !hunted();) {
    const Ref psychopath = him();
    if (!psychopath || distance(psychopath->object().position(), feet()) > clear_distance) break;
    live_a_frame();
  }
}

}  // namespace encerrado::playtest
