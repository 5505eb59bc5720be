#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"

namespace encerrado {

/// A fresh launch of the real engine, without a window, on an empty data folder. As in a scene, what the test makes
/// at first is wired whole: no hook runs until `wake`, or until time first passes.
/// A test fails if it leaves a logged error that it has not taken.
class WorldTest : public testing::Test {
public:
  static constexpr float frame_time = 1.0F / 60;

  WorldTest();
  ~WorldTest() override;

  /// Runs `on_create` and `on_enable` of all that was made so far.
  void wake();
  void run_frames(int count);
  void run_for(float seconds);
  /// Returns whether `done` came true within `limit` seconds.
  bool run_until(const std::function<bool()>& done, float limit);
  /// Replaces all that was made with a scene of `stage::scenes`.
  void load_scene(std::string_view name);
  /// Quits and launches again on the same data folder.
  void relaunch(std::uint64_t seed = 1);

  /// A new object at `position` with one component.
  template <class T, class... Args>
  static T& make(Vec3 position = Vec3{0}, Args&&... args) {
    return Object::create(class_name(typeid(T))).set_position(position).add<T>(std::forward<Args>(args)...);
  }

  /// The lines of that level since they were last taken.
  std::vector<std::string> take_errors() { return std::exchange(errors_, {}); }
  std::vector<std::string> take_warnings() { return std::exchange(warnings_, {}); }

private:
  files::TemporaryFolder data_folder_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  std::optional<World> world_;
  bool building_ = false;
};

/// `EXPECT_THAT(object.position(), IsNear(Vec3{1, 0, 2}))`
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 0.001F);

}  // namespace encerrado

namespace glm {
void PrintTo(const vec3& vector, std::ostream* stream);
}
