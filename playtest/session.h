#pragma once

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"

namespace encerrado::playtest {

inline constexpr std::array difficulty_names{"Extrema", "Dificil", "Normal", "Facil", "Ghost"};

struct Options {
  /// An index of `difficulty_names`; without one the menu's choice stands.
  std::optional<int> difficulty;
  bool extra_locks = false;
  /// Keeps the psychopath's sight switched off.
  bool unhunted = false;
  bool touch = false;
  std::string language = "en";
  std::uint64_t seed = 1;
  /// Empty for a new temporary one.
  std::string data_folder;
  /// Where pictures go; empty for none.
  std::string shots;
  /// Draws every frame in a hidden window, as the game does; `Graphics` can be told to stop.
  bool draws_every_frame = false;
  PixelSize size{1280, 720};
};

/// The game did not come to what was expected of it.
class Stuck : public std::runtime_error {
public:
  /// Adds where the player is.
  explicit Stuck(std::string_view wanted);
};

/// One launch of the shipped game, stepped by hand with a fixed frame time.
class Session {
public:
  static constexpr float frame_time = 1.0F / 60;

  explicit Session(Options options);

  const Options& options() const { return options_; }
  /// Goes straight to a scene, with the options' difficulty, as no player can.
  void load(std::string_view scene);
  /// Starts where the game starts, at the menu, with nothing set.
  void launch();

  void frame();
  void wait(float seconds);
  /// Called after every frame, whoever asked for it: for a watch that must not miss one.
  std::function<void()> after_each_frame;
  /// Whether `done` came true within `limit` seconds.
  bool wait_until(const std::function<bool()>& done, float limit);
  /// The same, but `Stuck` if it did not.
  void expect(std::string_view what, const std::function<bool()>& done, float limit);
  void expect_scene(std::string_view scene, float limit);
  /// The credits within `limit` seconds, as after a way out of the house, and from them the menu once they have rolled.
  void expect_credits(float limit);

  /// Saves NAME.png, if pictures were asked for.
  void shot(std::string_view name);

  /// In the order in which they were loaded.
  const std::vector<std::string>& scenes() const { return scenes_; }
  int deaths() const { return deaths_; }
  int shots() const { return shots_; }
  /// Over every object's pose and switch now, and every ten seconds of the run before: one seed, one hash.
  std::string state_hash() const;

private:
  void watch_player();

  Options options_;
  files::TemporaryFolder scratch_;
  World world_;
  std::vector<std::string> scenes_;
  int deaths_ = 0;
  int shots_ = 0;
  int frames_ = 0;
  std::uint64_t trace_ = 0;
  bool dead_ = false;
};

}  // namespace encerrado::playtest
