/*
 * Plays by dice: each roll picks a walk, a thing to use, a key, a click or a change of scene,
 * until the game's clock reaches the limit. Between actions it checks that the player and the
 * items have not fallen out of the world and that control has come back in time, while a hook run
 * after each frame notes when there last was control. An interaction that fails is shrugged off,
 * but a failed check ends the run, and the result is filled in either way.
 */
#include "bot.h"
#include "commands.h"
#include "engine/ui/controls.h"
#include "game/flow/jugador.h"
#include "game/side/sprite_player.h"
#include "game/tags.h"
#include "routes/side_story.h"

namespace encerrado::playtest {
namespace {

/// The longest stretch without control is a death, the knife's cutscene and the waking after it, or a bad ending.
constexpr float longest_cutscene = 45;
constexpr float lowest_floor = -12;

/// Presses anything at any time, and checks that the game is still there.
class Monkey {
public:
  Monkey(Session& session, std::string home) : session_{session}, bot_{session}, home_{std::move(home)} {}
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;
  // The hook holds this object's address, so it must go before the object does; copying is barred
  // for the same reason.
  ~Monkey() { session_.after_each_frame = {}; }

  void play(float seconds) {
    session_.after_each_frame = [this] { note_control(); };
    session_.load(home_);
    // The limit is a reading of the clock, tested between actions only, so the last action may run
    // past it.
    while (clock::real_now() < seconds) {
      try {
        act();
      } catch (const Died&) {
        session_.wait(1);
      }
      // Outside the try, so that a failed check ends the run; it is made after a death too.
      check();
    }
  }

private:
  void act() {
    Controls& controls = bot_.controls;
    // The bounds add up: a roll of 30 to 47 visits something, 48 to 71 taps a key. From 99 on, one
    // time in five gets through to the change of scene and the rest click a control.
    const int roll = random_.whole(0, 100);
    if (roll < 30) return wander();
    if (roll < 48) return visit_something();
    // E fills two of the five places, so it comes up more often than the others.
    if (roll < 72) return controls.tap(random_.pick(std::array{Key::E, Key::E, Key::Q, Key::C, Key::space}));
    if (roll < 74) return controls.tap(Key::escape);
    if (roll < 80) return controls.click_at(Vec2{random_.value(), random_.value()} * screen().size().vec());
    if (roll < 99 || !random_.happens(0.2F)) return click_a_control();
    controls.rest();
    session_.load(random_.happens(0.7F) ? home_ : random_.pick(stage::scenes()).name);
  }

  void wander() {
    // The second range is centred on 0.25 rather than 0, so the walks drift one way instead of
    // cancelling out.
    const Vec2 way{random_.range(-1, 1), random_.range(-0.5F, 1)};
    const Vec2 turn{random_.range(-3, 3), random_.range(-1, 1)};
    for (int frames = random_.whole(10, 120); frames > 0; --frames) {
      bot_.controls.walk(way);
      bot_.controls.turn(turn);
      session_.frame();
    }
    bot_.controls.rest();
  }

  /// Random steps alone would never leave the bedroom.
  void visit_something() {
    if (find<PlayerInteractor>()) return visit_something_in_the_side_story();
    const Refs<Elemento> things = find_all<Elemento>();
    // Waiting lets the clock move on; without a frame here the loop in play could spin for as long
    // as there is nothing to do.
    if (things.empty() || !Bot::has_control()) return session_.wait(0.5F);
    const Ref thing = random_.pick(things);
    try {
      if (thing->accion != Elemento::Accion::SinAccion && bot_.can_reach(thing->object())) bot_.use(thing->object());
    } catch (const Stuck&) {
      bot_.controls.rest();  // a monkey is allowed to fail
    } catch (const std::logic_error&) {
      bot_.controls.rest();  // the scene went away under it
    }
  }

  void visit_something_in_the_side_story() {
    std::vector<std::string> things;
    for (const Ref<Collider>& volume : find_all<Collider>()) {
      if (interactable_on(volume->object())) things.push_back(volume->object().name());
    }
    if (things.empty()) return session_.wait(0.5F);
    try {
      side::use(bot_, random_.pick(things));
      // Otherwise the text is left as it is, for the next random action to meet.
      if (random_.happens(0.7F)) side::read_through(bot_);
    } catch (const Stuck&) {
      bot_.controls.rest();
    } catch (const std::logic_error&) {
      bot_.controls.rest();
    }
  }

  void click_a_control() {
    std::vector<Vec2> places;
    for (const Ref<Control>& control : find_all<Control>()) {
      if (const auto place = Controls::reachable(control->object().name())) places.push_back(*place);
    }
    if (places.empty()) return session_.frame();
    bot_.controls.click_at(random_.pick(places));
  }

  void check() {
    const auto require_in_world = [](const Object& object) {
      // Written as a negation so that a height that is not a number fails as well.
      if (!(object.position().y > lowest_floor)) throw Stuck{object.name() + " to stay in the world"};
    };
    for (const auto tag : {tag::Jugador, tag::Player}) {
      if (const Ref player = find_tagged(tag)) require_in_world(*player);
    }
    for (const Ref<Objeto>& item : find_all<Objeto>()) require_in_world(item->object());

    // With control last noted at 100 seconds, the first check after 145 fails.
    if (clock::real_now() - last_control_ > longest_cutscene) throw Stuck{"to get control back"};
  }

  /// After every frame, since one action (a walk across the house) can last longer than any cutscene.
  void note_control() {
    // A scene without a Jugador counts as under control, and so does one that offers something to
    // click.
    const bool can_act = !find<Jugador>() || Bot::has_control() || the<InputDevices>().something_to_click;
    if (can_act) last_control_ = clock::real_now();
  }

  Session& session_;
  Bot bot_;
  std::string home_;
  // Reads the session, so it must stay declared after it.
  Random random_{session_.options().seed};
  float last_control_ = 0;
};

}  // namespace

Result run_monkey(const std::string& scene, float minutes, const Options& options) {
  Session session{options};
  Result result;
  try {
    // The monkey is a temporary, gone with its hook before the session's figures are read below.
    Monkey{session, scene}.play(minutes * 60);
  } catch (const Stuck& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    result.succeeded = false;
  }
  return result.flag("reached", result.succeeded)
      .list("scenes", session.scenes())
      .number("deaths", session.deaths())
      .number("game_seconds", clock::real_now());
}

}  // namespace encerrado::playtest
