/*
 * Runs a World for each test in fixed steps of a sixtieth of a second, gathers its log and fails
 * the test on errors left untaken. A launch starts in a building state, which the first `wake`
 * ends; running frames or loading a scene wakes it too.
 */
#include "support/world_test.h"

#include "engine/core/registry.h"

namespace encerrado {
namespace {

MATCHER_P2(IsWithin, tolerance, expected, fmt::format("is within {} of {}", tolerance, Vec3{expected})) {
  return distance(arg, expected) <= tolerance;
}

}  // namespace

WorldTest::WorldTest() {
  // Set before the launch, so that lines logged while the world starts are gathered as well.
  log::redirect([this](log::Level level, std::string_view line) {
    if (level != log::Level::normal) (level == log::Level::error ? errors_ : warnings_).emplace_back(line);
  });
  relaunch();
}

WorldTest::~WorldTest() {
  // The world goes first, while its last lines can still be caught. The redirect captures `this`,
  // so it has to be dropped before the object is gone.
  world_.reset();
  log::redirect({});
  EXPECT_THAT(errors_, testing::IsEmpty()) << "errors were logged";
}

void WorldTest::relaunch(std::uint64_t seed) {
  world_.emplace(World::Options{.seed = seed});
  install<DataFolder>(data_folder_.path());
  the<detail::Registry>().begin_building();
  building_ = true;
}

void WorldTest::wake() {
  // The exchange lets this happen once for each launch, and further calls do nothing.
  if (std::exchange(building_, false)) the<detail::Registry>().end_building(true);
}

void WorldTest::run_frames(int count) {
  wake();
  for (int i = 0; i < count; ++i) World::current().advance(frame_time);
}

void WorldTest::run_for(float seconds) {
  // Rounds to whole frames: 0.2 s gives 12.
  run_frames(static_cast<int>(std::lround(seconds / frame_time)));
}

bool WorldTest::run_until(const std::function<bool()>& done, float limit) {
  wake();
  // `done` is tested before the deadline, so a condition that already holds passes without running
  // a frame.
  for (const float deadline = clock::real_now() + limit; !done(); run_frames(1)) {
    if (clock::real_now() >= deadline) return false;
  }
  return true;
}

void WorldTest::load_scene(std::string_view name) {
  wake();
  stage::load(name);
  World::current().load_requested_scene();
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
  return IsWithin(tolerance, expected);
}

}  // namespace encerrado

void glm::PrintTo(const vec3& vector, std::ostream* stream) {
  *stream << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
