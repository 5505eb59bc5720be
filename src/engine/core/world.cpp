#include "engine/core/world.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/core/registry.h"
#include "engine/core/scheduler.h"
#include "engine/core/stage_manager.h"
#include "engine/core/template.h"

namespace encerrado {
namespace {

using detail::Registry;
using detail::Scheduler;
using detail::StageManager;

/// A slower frame slows the game down, so that a hitch cannot throw anything through a wall.
constexpr float longest_frame = 0.1F;

World* current_world = nullptr;

void bury_doomed() {
  the<Registry>().bury_doomed();
  the<Scheduler>().sweep();
}

void destroy_objects(bool also_kept) {
  for (const auto& object : the<Registry>().objects()) {
    if (also_kept || !object->kept_across_scenes()) object->destroy();
  }
  bury_doomed();
}

}  // namespace

void detail::adopt_system(std::unique_ptr<System> system, void (*forget)()) {
  World::current().systems_.push_back({std::move(system), forget});
}

World::World(Options options) : options_{options} {
  if (current_world) throw FatalError{"a world already exists"};
  keep_memory_lean();
  current_world = this;
  clock::detail::state = {};
  chance() = Random{options.seed};
  detail::reset_lasting_values();
  install<Registry>();
  install<Scheduler>();
  install<StageManager>();
}

World::~World() {
  the<StageManager>().preparing = {};
  destroy_objects(true);
  while (!systems_.empty()) {
    Installed last = std::move(systems_.back());
    systems_.pop_back();
    last.system.reset();
    last.forget();
  }
  current_world = nullptr;
}

World& World::current() {
  if (!current_world) throw FatalError{"the engine was used before a world was made"};
  return *current_world;
}

void World::advance(float real_seconds) {
  auto& registry = the<Registry>();
  auto& scheduler = the<Scheduler>();
  tick_clock(real_seconds);
  for (const Phase phase : {Phase::input, Phase::pointer, Phase::services}) run(phase);
  const bool playing = !suspended_;
  if (playing) {
    registry.start_newcomers();
    run_physics_steps();
    registry.start_newcomers();
    registry.call_frame();
    scheduler.resume_due(Scheduler::Moment::frame);
    for (const Phase phase : {Phase::navigation, Phase::animation, Phase::timelines, Phase::posing}) run(phase);
    registry.call_late_frame();
  }
  for (const Phase phase : {Phase::particles, Phase::video, Phase::audio, Phase::drawing}) run(phase);
  if (playing) scheduler.resume_due(Scheduler::Moment::end_of_frame);
  bury_doomed();
  load_requested_scene();
}

void World::tick_clock(float real_seconds) const {
  auto& time = clock::detail::state;
  ++time.frame;
  time.real_delta = real_seconds;
  time.real_now += real_seconds;
  time.delta = suspended_ ? 0 : std::min(real_seconds, longest_frame) * time.scale;
  time.now += time.delta;
  time.unsimulated += time.delta;
}

void World::run_physics_steps() {
  auto& time = clock::detail::state;
  while (time.unsimulated >= time.physics_step) {
    time.unsimulated -= time.physics_step;
    ++time.step;
    time.in_physics_step = true;
    the<Registry>().call_physics_step();
    run(Phase::physics);
    the<Scheduler>().resume_due(Scheduler::Moment::physics_step);
    time.in_physics_step = false;
  }
}

void World::load_requested_scene() {
  auto& stage = the<StageManager>();
  const std::optional<int> index = stage.take_request(options_.lockstep);
  if (!index) return;
  const SceneDefinition& scene = stage.scenes[static_cast<std::size_t>(*index)];

  destroy_objects(false);
  tell_systems(&System::on_scene_cleared);
  stage.current = scene.name;
  stage.current_index = scene.build_index;
  build_whole([&] {
    scene.build();
    tell_systems(&System::on_scene_built);
  });
  bury_doomed();  // second copies of the managers that were kept
  notify([&](Component& component) { component.on_scene_loaded(scene.name); });
  scene_loaded(scene.name);
  // The old scene's memory is free now but kept by the allocator, and a few reloads would add it up.
  return_free_memory();
}

void keep_memory_lean() {
#if defined(__GLIBC__)
  // glibc gives each new thread a pool of its own, up to eight a core, and keeps what each has held: the threads that
  // decode pictures and sounds would hold tens of megabytes between them. Two pools serve them as fast.
  mallopt(M_ARENA_MAX, 2);
  // Left to itself, glibc raises the size from which a block gets pages of its own to that of the largest freed so
  // far, and then keeps every freed picture, buffer and decoded clip in a pool where the next scene cannot reuse it.
  // Fixed, such blocks go back to the system when they are freed. The pool's own top is given back only once 32 MiB
  // lie free, and after each scene change: given back sooner, a heavy frame takes the same pages back at a cost.
  constexpr int pages_of_their_own_from = 128 * 1024;
  constexpr int given_back_from = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, pages_of_their_own_from);
  mallopt(M_TRIM_THRESHOLD, given_back_from);
#endif
}

void return_free_memory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

bool World::quitting() const {
  return the<StageManager>().quitting;
}

void World::notify(const std::function<void(Component&)>& hook) {
  the<Registry>().notify_live(hook);
}

void World::run(Phase phase) {
  // By index: one system may be the first to ask for another.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->run(phase);  // NOLINT(modernize-loop-convert)
}

void World::tell_systems(void (System::*notice)()) {
  for (std::size_t i = 0; i < systems_.size(); ++i) (*systems_[i].system.*notice)();  // NOLINT(modernize-loop-convert)
}

}  // namespace encerrado
