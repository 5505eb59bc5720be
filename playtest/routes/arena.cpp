#include "scenes/house/arena.h"

#include "bot.h"
#include "commands.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "errands.h"
#include "game/arena/dorv_arena.h"
#include "game/arena/fight_end.h"
#include "game/arena/rocks.h"
#include "game/arena/thrown_knives.h"
#include "game/flow/puerta_final.h"
#include "game/layers.h"
#include "game/player/camara.h"
#include "game/player/cartera.h"
#include "game/player/fp_controller.h"
#include "game/player/player_damage.h"
#include "game/player/vista.h"

namespace encerrado::playtest {
namespace {

/// Long enough for every draw, short of the days running out.
constexpr float errands_limit = 1800;
constexpr float fight_limit = 600;

/// How the bot keeps away from him: it runs when he is this close, and throws from within this.
constexpr float too_close = 6.5F;
constexpr float throwing_range = 9.5F;
/// The rock's speed as it leaves the hand, from the throw's push and the thrown rock's weight.
constexpr float rock_speed = RockManager::throw_impulse / 1.2F;
constexpr float gravity = 9.81F;
/// Degrees off the aim at which a throw still goes.
constexpr float aim_tolerance = 3;

bool shown(const Ref<Object>& object) {
  return object && object->active();
}

bool arena_open() {
  return PuertaFinal::puertaFinal && shown(PuertaFinal::puertaFinal->finalArena);
}

/// Takes the knife, undoes the final door's barriers and goes through it, into the arena.
void into_the_arena(Bot& bot, std::vector<Errand> more = {}) {
  bot.start_run();
  std::vector<Errand> errands = knife_door_errands();
  std::ranges::move(more, std::back_inserter(errands));
  run_errands(bot, with_house(std::move(errands)), arena_open, errands_limit);
  bot.session.shot("arena_entered");
  bot.wait_for_control(15);
  bot.session.shot("arena_control");
}

/// Fights him as a player who has learned how: away from his reach, aside from his throws, a rock whenever he is open
/// to one, and the knife while he is down.
class Fighter {
public:
  explicit Fighter(Bot& bot) : bot_{bot}, boss_{*find<DorvArena>()} {}

  /// Until the end of the fight has shown.
  void win() {
    const Ref<DorvDeadArena> downed = find<DorvDeadArena>(Inactive::include);
    for (const float deadline = clock::now() + fight_limit; !downed->abierto;) {
      if (clock::now() > deadline) throw Stuck{fmt::format("to win the fight, with {} hits", boss_.rockHitCount)};
      if (find<PlayerDamage>()->isDead) throw Died{};
      if (!Bot::has_control()) {
        bot_.controls.rest();
        bot_.session.frame();
        continue;
      }
      step(*downed);
    }
    bot_.controls.rest();
  }

private:
  Vec3 him() const { return boss_.position(); }
  static Vec3 chest(Vec3 feet) { return feet + Vec3{0, 1.25F, 0}; }
  float away() const { return length(horizontal(him() - Bot::feet())); }

  bool open_to_a_rock() const {
    return boss_.timer >= boss_.idleTime && !boss_.isAttacking && !boss_.isFarAttacking && !boss_.recovering() &&
           !boss_.isPlayerDead;
  }

  /// Where to look for the rock to meet him: ahead of him by its flight, and above by its fall.
  Vec3 lead() const {
    const Vec3 target = chest(him());
    const float flight = distance(Bot::eye(), target) / rock_speed;
    const Vec3 ahead = boss_.agent ? boss_.agent->velocity() * flight : Vec3{0};
    return target + ahead + Vec3{0, gravity * flight * flight / 2, 0};
  }

  bool in_sight_of_him() const {
    return !physics::linecast(Bot::eye(), chest(him()), {layer::Estatico, layer::EstaticoLigeroAlSonido},
                              Triggers::ignore);
  }

  /// One frame of walking towards `goal` by the way-finding, looking where it goes.
  void head_for(Vec3 goal) {
    const NavPath way = scout_.path(Bot::feet(), goal);
    Vec3 next = goal;
    for (const Vec3& corner : way.corners) {
      next = corner;
      if (length(horizontal(corner - Bot::feet())) > 0.3F) break;
    }
    Vec3 along = horizontal(next - Bot::feet());
    // Up against a wall with nowhere to go along it: round him, at right angles to his way.
    if (length(along) < 0.3F) along = cross(axis::up, horizontal(him() - Bot::feet())) * side_;
    if (length(along) > 0.01F) along = normalized(along);
    const Vec3 local = inverse(find<FP_Controller>()->object().rotation()) * along;
    // Along one axis is the fastest way: a step that is also sideways is slowed, and a stick pushed aslant more so.
    bot_.controls.walk(along_an_axis(Vec2{local.x, local.z}));
    bot_.glance_towards(Bot::eye() + along * 5.0F);
    bot_.session.frame();
    // Pressed against something, it tries the other side.
    if (length(horizontal(Bot::feet() - last_feet_)) > 0.3F) {
      last_feet_ = Bot::feet();
      moved_at_ = clock::now();
    } else if (clock::now() - moved_at_ > 0.4F) {
      side_ = -side_;
      side_until_ = clock::now() + 1;
      moved_at_ = clock::now();
    }
  }

  /// The wanted way, put on the nearest axis unless it lies well between two.
  static Vec2 along_an_axis(Vec2 way) {
    constexpr float nearly = 0.38F;  // the sine of some 22 degrees
    if (std::abs(way.x) < nearly) return {0, way.y > 0 ? 1.0F : -1.0F};
    if (std::abs(way.y) < nearly) return {way.x > 0 ? 1.0F : -1.0F, 0};
    return way;
  }

  bool can_throw() const {
    return holding<Rock>() && away() < throwing_range && away() > 3.2F && open_to_a_rock() && in_sight_of_him();
  }

  /// Stands, aims and throws, if he is still open to it once the aim is on him.
  void throw_at_him() {
    bot_.controls.walk(Vec2{0});
    for (int frames = 0; frames < 40 && can_throw() && aim_error(lead()) > aim_tolerance; ++frames) {
      bot_.glance_towards(lead());
      bot_.session.frame();
    }
    if (can_throw() && aim_error(lead()) <= aim_tolerance) bot_.controls.throw_rock();
  }

  /// Off to one side of his line, changing sides now and then so that a knife thrown at where the bot will be misses.
  Vec3 sideways() {
    if (clock::now() > side_until_) {
      side_ = jinks_.happens(0.5F) ? -side_ : side_;
      side_until_ = clock::now() + jinks_.range(0.5F, 1.1F);
    }
    const Vec3 across = normalized(cross(axis::up, horizontal(him() - Bot::feet())));
    for (int tries = 0; tries < 2; ++tries, side_ = -side_) {
      const Vec3 wanted = Bot::feet() + across * side_ * 2.5F;
      if (scout_.path(Bot::feet(), wanted).complete) return wanted;
    }
    return Bot::feet() + normalized(horizontal(scenes::arena_centre - Bot::feet())) * 2.5F;
  }

  /// A spot of the hall away from him, to which the way does not pass him: about the hall's middle, so that the
  /// bot circles rather than runs into a corner.
  Vec3 refuge() {
    const Vec3 middle = scenes::arena_centre;
    Vec3 best = Bot::feet();
    float best_score = -INFINITY;
    for (int turn = 0; turn < 360; turn += 20) {
      const Vec3 spot = middle + turn_about(axis::up, static_cast<float>(turn)) * axis::forward * 7.0F;
      const Vec3 way = horizontal(spot - Bot::feet());
      if (length(way) < 0.5F) continue;
      // How near to him the straight way comes.
      const float along = std::clamp(dot(horizontal(him() - Bot::feet()), normalized(way)), 0.0F, length(way));
      const float passes = length(horizontal(Bot::feet() + normalized(way) * along - him()));
      if (passes < std::min(2.5F, away() * 0.9F) || !scout_.path(Bot::feet(), spot).complete) continue;
      const float score = length(horizontal(spot - him())) - 0.6F * length(way);
      if (score > best_score) {
        best_score = score;
        best = spot;
      }
    }
    if (best_score > -INFINITY) return best;
    // Nowhere about the middle: straight away from him, or aside.
    const Vec3 from_him = horizontal(Bot::feet() - him());
    const Vec3 away_from_him = Bot::feet() + (length(from_him) > 0.01F ? normalized(from_him) : axis::forward) * 3.0F;
    return scout_.path(Bot::feet(), away_from_him).complete ? away_from_him : sideways();
  }

  Vec3 out_of_his_reach() {
    const Vec3 from_him = horizontal(Bot::feet() - him());
    const Vec3 straight = length(from_him) > 0.01F ? normalized(from_him) : axis::forward;
    for (const float turn : {0.0F, 35.0F, -35.0F, 70.0F, -70.0F}) {
      const Vec3 spot = Bot::feet() + turn_about(axis::up, turn) * straight * 3.5F;
      if (scout_.path(Bot::feet(), spot).complete) return spot;
    }
    return refuge();
  }

  Ref<Rock> nearest_rock() const {
    Ref<Rock> nearest;
    float best = INFINITY;
    for (const Ref<Rock>& rock : find_all<Rock>()) {
      // One that the bot reaches well before he does.
      const Vec3 at = rock->position();
      const float far = length(horizontal(at - Bot::feet()));
      const float his = length(horizontal(at - him()));
      if (his < 4 || his < far + 1.5F || at.y < him().y - 1) continue;
      if (far < best) {
        best = far;
        nearest = rock;
      }
    }
    return nearest;
  }

  static float aim_error(Vec3 point) { return angle_between(find<Camara>()->object().forward(), point - Bot::eye()); }

  bool aims_at(const Object& thing) const {
    const Ref aimed = Vista::vista->elemento_en_vista;
    return aimed && &aimed->object() == &thing;
  }

  /// Walks up to the thing and uses it once the aim is on it.
  void go_and_use(const Object& thing, Vec3 look) {
    if (length(horizontal(thing.position() - Bot::feet())) > 1.4F) return head_for(thing.position());
    bot_.controls.walk(Vec2{0});
    bot_.glance_towards(look);
    if (aims_at(thing) && Vista::vista->obtener_elemento() >= 0) return bot_.controls.use();
    bot_.session.frame();
  }

  void step(const DorvDeadArena& downed) {
    if (boss_.isInPreDeadState) return finish_him(downed);
    // His stab reaches twice as far as he lunges from: out of it, the straightest way there is.
    if (boss_.isAttacking && away() < boss_.attackRadius + 0.5F) return head_for(out_of_his_reach());
    if (can_throw()) return throw_at_him();
    const bool knives_coming = boss_.isFarAttacking || !find_all_tagged(tag::Knife).empty();
    if (away() < too_close && !boss_.recovering()) return head_for(refuge());
    if (knives_coming) return head_for(sideways());
    if (holding<Rock>()) return head_for(away() > throwing_range - 1.5F || !in_sight_of_him() ? him() : sideways());
    if (const Ref<Rock> rock = nearest_rock()) return go_and_use(rock->object(), Scout::middle_of(rock->object()));
    head_for(refuge());
  }

  /// The knife from the floor, and the knife to him.
  void finish_him(const DorvDeadArena& downed) {
    if (holding<KnifeArena>()) return go_and_use(downed.object(), Scout::middle_of(downed.object()));
    const Ref<KnifeArena> knife = find<KnifeArena>();
    if (!knife) return head_for(him());
    go_and_use(knife->object(), Scout::middle_of(knife->object()));
  }

  Bot& bot_;
  DorvArena& boss_;
  Scout scout_;
  Random jinks_{7};
  float side_ = 1;
  float side_until_ = 0;
  Vec3 last_feet_{0};
  float moved_at_ = 0;
};

/// Brings the knife into the arena, and beats him with rocks and the knife: the win's panel, then the credits and the
/// menu.
const Route arena_win{"arena-win", [](Bot& bot) {
                        into_the_arena(bot);
                        Fighter{bot}.win();
                        bot.session.wait(1.5F);
                        bot.session.shot("arena_won");
                        bot.controls.click("Strike");
                        bot.session.wait(2.5F);
                        bot.session.shot("arena_win_panel");
                        bot.session.expect_credits(15);
                      }};

/// Brings the knife into the arena and lets him win: his words over black, then the menu.
const Route arena_loss{"arena-loss", [](Bot& bot) {
                         into_the_arena(bot);
                         const Ref<DorvArena> boss = find<DorvArena>();
                         const auto over = [&] { return shown(boss->game_over); };
                         while (!over() && clock::now() < fight_limit * 2) {
                           const Vec3 way = horizontal(boss->position() - Bot::feet());
                           bot.glance_towards(boss->position() + Vec3{0, 1.5F, 0});
                           bot.controls.walk(length(way) > 2 ? Vec2{0, 1} : Vec2{0});
                           bot.session.frame();
                         }
                         bot.controls.rest();
                         if (!over()) throw Stuck{"to be killed in the arena"};
                         bot.session.wait(2);
                         bot.session.shot("arena_lost");
                         bot.session.expect_scene("EscenaMenu", 15);
                       }};

/// Takes the knife and puts the ring on: the final door leads to the bonus scene, and that through the credits to the
/// menu.
const Route bonus{"bonus", [](Bot& bot) {
                    bot.start_run();
                    std::vector<Errand> errands = ring_errands();
                    std::ranges::move(knife_door_errands(), std::back_inserter(errands));
                    // The door names the scene, and is gone with the house once it loads.
                    std::string wanted;
                    const auto left = [&] {
                      if (PuertaFinal::puertaFinal) wanted = PuertaFinal::puertaFinal->secretSceneName;
                      return arena_open() || (!wanted.empty() && stage::current() == wanted);
                    };
                    run_errands(bot, with_house(std::move(errands)), left, errands_limit);
                    if (arena_open()) throw Stuck{fmt::format("the bonus scene \"{}\", not the arena", wanted)};
                    bot.session.wait(1);
                    bot.session.shot("bonus_scene");
                    bot.session.expect_credits(30);
                  }};

}  // namespace
}  // namespace encerrado::playtest
