/*
 * Steps the game one fixed frame at a time and notes what happens on the way. The waits and
 * expectations all come down to `frame`, which advances the world, folds the objects into the
 * trace at intervals, counts deaths and then calls the caller's hook. The constructor installs
 * folder, screen, input and scene list first; `load` or `launch` then brings in a scene. An
 * expectation that runs out of time ends in `Stuck`.
 */
#include "session.h"

#include <bit>

#include "engine/input/input_devices.h"
#include "engine/platform/region.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/player/player_damage.h"
#include "game/psychopath/vista_psicopata.h"
#include "scenes/managers.h"
#include "scenes/scenes.h"

namespace encerrado::playtest {
namespace {

// Without a player, as at the menu, the scene's name alone is given.
std::string whereabouts() {
  const Ref player = find<Jugador>();
  return player ? fmt::format("{} in {}", player->position(), stage::current()) : stage::current();
}

}  // namespace

Stuck::Stuck(std::string_view wanted)
    : std::runtime_error{
          fmt::format("stuck at {} after {:.1f} s; wanted {}", whereabouts(), clock::real_now(), wanted)} {}

// The seed is read from `options_`, not from the parameter, which has been moved from by then.
// This needs `options_` to be declared before `world_`.
Session::Session(Options options) : options_{std::move(options)}, world_{{.seed = options_.seed}} {
  install<DataFolder>(options_.data_folder.empty() ? scratch_.path() : options_.data_folder);
  screen().headless_size = options_.size;
  // Window and graphics exist only when something is to be drawn; `shot` relies on this and
  // returns early when no pictures were asked for.
  if (!options_.shots.empty() || options_.draws_every_frame) {
    install<Window>(Window::Options{.size = options_.size, .hidden = true});
    install<Graphics>().draws_every_frame = options_.draws_every_frame;
  }
  the<InputDevices>().touch_mode = options_.touch;
  the<Region>().code = options_.language == "es" ? "RU" : "GB";
  stage::set_scenes(scenes::shipped());
  // Added before any scene is loaded, so that the first one is in the list too.
  world_.scene_loaded.add([this](const std::string& scene) { scenes_.push_back(scene); });
}

void Session::load(std::string_view scene) {
  // Written before the scene loads, so that it starts with them.
  if (options_.difficulty) {
    build_whole(scenes::add_managers);
    scenes::run_settings().EstablecerOpciones(*options_.difficulty, options_.extra_locks, true, "");
  }
  clock::set_scale(1);
  stage::load(scene);
  world_.load_requested_scene();
}

void Session::launch() {
  clock::set_scale(1);
  stage::load(0);
  world_.load_requested_scene();
}

namespace {

constexpr int frames_between_traces = 600;

// Each step feeds the last hash in again, so order counts: the same objects listed in another
// order give another hash.
std::uint64_t mixed(std::uint64_t hash, std::uint32_t bits) {
  return Random{hash ^ bits}.bits();
}

std::uint64_t hash_of_every_object(std::uint64_t hash) {
  for (const Ref<Object>& object : all_objects()) {
    hash = mixed(hash, object->active() ? 1 : 0);
    const auto [at, turn] = object->pose();
    for (const float number : {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w})
      hash = mixed(hash, std::bit_cast<std::uint32_t>(number));
  }
  return hash;
}

}  // namespace

// Starts from the trace but does not change it, so asking has no effect on later hashes.
std::string Session::state_hash() const {
  return fmt::format("{:016x}", hash_of_every_object(trace_));
}

void Session::frame() {
  world_.advance(frame_time);
  // First at frame 600, then every 600 frames.
  if (++frames_ % frames_between_traces == 0) trace_ = hash_of_every_object(trace_);
  watch_player();
  if (after_each_frame) after_each_frame();
}

void Session::watch_player() {
  const Ref player = find<Jugador>();
  // The arena's wounds kill without the house's death.
  const Ref wounds = find<PlayerDamage>();
  // Counts the change from alive to dead, not the frames spent dead: a player who lies there for
  // 200 frames adds one.
  const bool was_dead = std::exchange(dead_, (player && player->muerto) || (wounds && wounds->isDead));
  if (dead_ && !was_dead) ++deaths_;
  if (!options_.unhunted) return;
  // Repeated after each frame, since a scene loaded later brings its own sight.
  if (const Ref sight = find<VistaPsicopata>()) sight->object().set_active(false);
}

void Session::wait(float seconds) {
  // Rounded to whole frames: 0.05 s is three. A negative time runs none, so callers may pass the
  // rest of a time that is already over.
  for (long left = std::lround(seconds / frame_time); left > 0; --left) frame();
}

bool Session::wait_until(const std::function<bool()>& done, float limit) {
  // `done` is asked before the first frame and again after the last: a limit of 1 s allows 60
  // frames and 61 looks, and a limit of 0 still asks once.
  for (long left = std::lround(limit / frame_time); !done(); --left) {
    if (left <= 0) return false;
    frame();
  }
  return true;
}

void Session::expect(std::string_view what, const std::function<bool()>& done, float limit) {
  if (!wait_until(done, limit)) throw Stuck{what};
}

void Session::expect_scene(std::string_view scene, float limit) {
  expect(fmt::format("the scene {}", scene), [scene] { return stage::current() == scene; }, limit);
}

void Session::expect_credits(float limit) {
  expect_scene("Creditos", limit);
  // As long as their rows take to roll, and the title after them.
  constexpr float rolled = 90;
  expect_scene("EscenaMenu", rolled);
}

void Session::shot(std::string_view name) {
  if (options_.shots.empty()) return;
  the<Graphics>().screenshot().save_png(fmt::format("{}/{}.png", options_.shots, name), Bitmap::Channels::rgb);
  ++shots_;
}

}  // namespace encerrado::playtest
