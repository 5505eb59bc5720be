// How the bot keeps out of his hands: while he chases, it runs for the refuge where it keeps the longest lead over
// him all the way there, again and again until he gives up. He is measured by the ways that he must walk, so a floor
// between them shields the player as far as the stairs are round. It runs for rooms and for the thresholds between
// them, so that where ways meet in a ring it keeps going round. Rooms with one way out are traps, shut doors cost
// time, and a blind spot left unseen shakes him off. It runs from him, faster than he runs after it. On the night that
// he is blind it does not run from him at all.
// While it is patient it keeps well clear of him; once it has run from him often enough on the way to one thing, it
// runs only when it hears him coming for the player.

#include "bot.h"
#include "engine/navigation/nav_mesh.h"
#include "game/player/fp_controller.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "scenes/house/plan.h"
#include "scenes/house/room.h"

namespace encerrado::playtest {
namespace {

/// Farther than this along his ways, a chase is his business and not yet the bot's.
constexpr float danger_distance = 14;
/// How long the bot may take to get away before it calls itself stuck: on the harder difficulties he may keep up for
/// a good while.
constexpr float longest_escape = 180;
/// Nearer than this, even a patrol is too close.
constexpr float too_close = 3.5F;
/// He runs for a place this near the player: he is coming for them.
constexpr float coming_near = 6;
/// Once he has given up, the bot lies low until he is this far along his ways, or for so long.
constexpr float clear_distance = 18;
constexpr float lying_low = 60;
/// A refuge nearer than this is no refuge.
constexpr float first_stretch = 3;
/// He strikes from as far as this.
constexpr float arms_length = 2;
/// How far he must go to a place that he cannot reach, as a lead.
constexpr float unreachable = 50;
/// What a blind spot on the way is worth to a chased player, in metres of lead.
constexpr float shaking_off = 8;
/// What a room with one way out costs while he chases, in metres of lead.
constexpr float dead_end = 10;
/// What a shut door on the way costs, in metres of the player's walk: it is aimed at, opened and swung.
constexpr float door_delay = 4;
/// Nearer than this and within so wide a cone before him, in line, he is about to see the player.
constexpr float in_view_distance = 10;
constexpr float in_view_cosine = 0.35F;
/// How much more lead, in metres, another refuge must promise for the bot to turn from the one it runs for.
constexpr float change_of_mind = 4;
/// Seconds between two choices of refuge while he is still after the player.
constexpr float replan_every = 2;

Ref<Psicopata> him() {
  return find<Psicopata>();
}

/// Awake, on his feet, free to come, and with eyes to find the player by: on the blind night he is no danger.
Ref<Psicopata> roaming() {
  const Ref psychopath = him();
  if (!psychopath || !psychopath->object().active() || psychopath->desmayado || psychopath->inmovil ||
      psychopath->en_reposo || !find<VistaPsicopata>())
    return {};
  return psychopath;
}

/// Running after something: while he stands and looks round, he is no danger farther off than a few steps.
bool chasing(Psicopata& psychopath) {
  return psychopath.estado_actual == psychopath.get<EstadoPersecucion>();
}

NavMesh& his_ways() {
  return *find_named("Navigation")->get<NavMesh>();
}

/// How far he must go to lay hands on the player: along his ways to the nearest place of them, then an arm's length.
/// A player farther than that from his ways is out of his reach, however near.
float his_way_to(Vec3 his_place, Vec3 player) {
  const NavPath way = his_ways().path(his_place, player);
  if (way.corners.empty()) return distance(his_place, player);
  const float rest = distance(way.corners.back(), player);
  return rest > arms_length ? unreachable : way.length() + rest;
}

/// The lead, in metres of the player's walk, that the player has over him at the end of the way: where he cannot go
/// at all is the best refuge of all. A way on which he gets to a turn, or halfway along a stretch, before the player
/// is one that he cuts across, and counts as far worse than any other.
float lead_on_arrival(const NavPath& way, Vec3 his_place, float pace) {
  constexpr float cut_across = 50;
  float lead = 0;
  bool crossed = false;
  float walked = 0;
  const auto compare = [&](Vec3 point) {
    const NavPath his = his_ways().path(his_place, point);
    const float his_length = his.complete ? his.length() : unreachable;
    lead = his_length / pace - walked;
    crossed = crossed || lead < 0;
  };
  for (std::size_t i = 1; i < way.corners.size(); ++i) {
    const Vec3 from = way.corners[i - 1];
    const Vec3 to = way.corners[i];
    if (Scout::shut_door_along(from, to)) walked += door_delay;
    walked += distance(from, to) / 2;
    compare((from + to) / 2.0F);
    walked += distance(from, to) / 2;
    compare(to);
  }
  return crossed ? lead - cut_across : lead;
}

/// Somewhere to run to, and how many metres of a lead it is worth beyond the way there.
struct Refuge {
  Vec3 at;
  float worth = 0;
};

/// A doorway, an arch or a hole, and no window or grating.
bool walked_through(const scenes::Opening& hole) {
  using enum scenes::Opening::Kind;
  return hole.kind != window && hole.kind != grating;
}

/// The ways through a room's walls on its own floor: with one, he who follows corners the player.
int ways_out(const scenes::RoomPlan& plan) {
  const scenes::Area& area = plan.area;
  const auto on = [](float coordinate, float wall) { return std::abs(coordinate - wall) < 0.3F; };
  return static_cast<int>(std::ranges::count_if(scenes::openings(), [&](const scenes::Opening& hole) {
    const Vec3 at = hole.position;
    if (!walked_through(hole) || std::abs(at.y - plan.floor) > 0.5F) return false;
    const bool along_x = at.x >= area.west - 0.3F && at.x <= area.east + 0.3F;
    const bool along_z = at.z >= area.south - 0.3F && at.z <= area.north + 0.3F;
    return (along_x && (on(at.z, area.south) || on(at.z, area.north))) ||
           (along_z && (on(at.x, area.west) || on(at.x, area.east)));
  }));
}

/// A step beyond each side of every way between rooms: where two ways meet, a player who keeps going round them stays
/// ahead of him, where the middle of a room would be a corner to be caught in.
void add_thresholds(std::vector<Refuge>& all) {
  constexpr float beyond = 1;
  for (const scenes::Opening& hole : scenes::openings()) {
    if (!walked_through(hole)) continue;
    const bool in_a_wall_along_x = hole.towards == scenes::Side::north || hole.towards == scenes::Side::south;
    const Vec3 across = in_a_wall_along_x ? axis::forward : axis::right;
    all.push_back({hole.position + across * beyond});
    all.push_back({hole.position - across * beyond});
  }
}

/// Each room and each threshold, and each blind spot while he chases: a player who leaves one unseen has shaken him
/// off, which is worth a long lead, and a room with no other way out is a trap.
std::vector<Refuge> refuges() {
  const Ref psychopath = him();
  const bool chased = psychopath && chasing(*psychopath);
  std::vector<Refuge> all;
  for (const scenes::RoomPlan& plan : scenes::room_plans()) {
    const bool trap = chased && !plan.player_only && ways_out(plan) < 2;
    all.push_back({scenes::Room{&plan}.floor_point(), trap ? -dead_end : 0});
  }
  add_thresholds(all);
  if (chased) {
    for (const Ref<PuntoCiego>& spot : find_all<PuntoCiego>()) all.push_back({spot->object().position(), shaking_off});
  }
  return all;
}

/// Where he would see the player were he to look a little more their way: near, in front of him and in line.
bool in_his_view(const Psicopata& psychopath) {
  const Ref sight = find<VistaPsicopata>();
  const Vec3 to_player = Bot::feet() - psychopath.object().position();
  if (!sight || length(to_player) > in_view_distance) return false;
  const float facing = dot(normalized(horizontal(psychopath.object().forward())), normalized(horizontal(to_player)));
  return facing > in_view_cosine && sight->lo_ve();
}

}  // namespace

bool Bot::hunted() {
  const Ref psychopath = roaming();
  if (!psychopath) return false;
  const float away = his_way_to(psychopath->object().position(), feet());
  return away < too_close || (chasing(*psychopath) && away < danger_distance) || in_his_view(*psychopath);
}

bool Bot::coming_for_the_player() {
  const Ref psychopath = roaming();
  if (!psychopath) return false;
  const Vec3 his_place = psychopath->object().position();
  const float away = his_way_to(his_place, feet());
  if (away < too_close) return true;
  // His running steps, and where they head: for where the player stands or was seen, or for a noise that they made.
  return away < danger_distance && chasing(*psychopath) && distance(psychopath->destino_actual, feet()) < coming_near;
}

/// Runs for as long as it lives, however the flight ends.
class Running {
public:
  explicit Running(Controls& controls) : controls_{controls} { controls_.run(true); }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  ~Running() { controls_.run(false); }

private:
  Controls& controls_;
};

void Bot::get_away() {
  const FlagFor away{getting_away_, true};
  std::optional<Running> running{controls};

  std::vector<Vec3> barred;
  std::optional<Vec3> heading;
  for (const float deadline = clock::real_now() + longest_escape; hunted();) {
    if (clock::real_now() > deadline) throw Stuck{"to get away from him"};
    const Vec3 his_place = him()->object().position();
    // The refuge that the bot reaches with most time to spare before him, by a way that he cannot cut across.
    const FP_Controller& legs = *find<FP_Controller>();
    const bool runs = legs.canRun && !input::touch_mode();
    const float pace = him()->velocidadPersecucion / (runs ? legs.runSpeed : legs.walkSpeed);
    std::optional<Vec3> best;
    float best_margin = -INFINITY;
    float heading_margin = -INFINITY;
    for (const Refuge& refuge : refuges()) {
      if (std::ranges::find(barred, refuge.at) != barred.end()) continue;
      const NavPath way = scout_.path(feet(), refuge.at);
      if (!way.complete || way.length() < first_stretch) continue;
      const float margin = lead_on_arrival(way, his_place, pace) + refuge.worth;
      if (heading && refuge.at == *heading) heading_margin = margin;
      if (margin > best_margin) {
        best_margin = margin;
        best = refuge.at;
      }
    }
    // Turning back costs the lead that it was run for: the refuge it runs for holds unless another is clearly better.
    if (heading_margin > best_margin - change_of_mind) best = heading;
    heading = best;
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
  running.reset();
  for (const float until = clock::real_now() + lying_low; clock::real_now() < until && !hunted();) {
    const Ref psychopath = him();
    if (!psychopath || his_way_to(psychopath->object().position(), feet()) > clear_distance) break;
    live_a_frame();
  }
}

}  // namespace encerrado::playtest
