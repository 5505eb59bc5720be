#pragma once

#include <utility>

#include "controls.h"
#include "game/player/cartera.h"
#include "scout.h"

namespace encerrado {
class Ladder;
class LadderMovement;
}  // namespace encerrado

namespace encerrado::playtest {

/// The player died on the way.
class Died : public Stuck {
public:
  Died() : Stuck{"to stay alive"} {}
};

/// Sets a flag for a while, and puts back what it was however the while ends.
class FlagFor {
public:
  FlagFor(bool& flag, bool value) : flag_{flag}, was_{std::exchange(flag, value)} {}
  FlagFor(const FlagFor&) = delete;
  FlagFor& operator=(const FlagFor&) = delete;
  ~FlagFor() { flag_ = was_; }

private:
  bool& flag_;
  bool was_;
};

/// He is after the player and near: whatever the bot was doing waits until it has got away. It is no `Stuck`, so that
/// nothing that tries another way takes it for a failure of its own.
class Hunted : public std::runtime_error {
public:
  Hunted() : std::runtime_error{"he is after the player"} {}
};

/// Plays the house as a person would. It reads the scene to decide, and acts through its `Controls` alone.
/// Each action lets the game run until it is done, and throws `Stuck` if it cannot be.
class Bot {
public:
  explicit Bot(Session& session) : session{session}, controls{session} {}

  Session& session;
  Controls controls;
  /// While set, his coming for the player breaks off what the bot does with `Hunted`. Errands set it when he hunts.
  bool wary = false;
  /// While set as well, so does coming near him at all; errands clear it once they have waited long enough.
  bool cautious = false;

  /// From launch, or from the menu that an ending came back to, until the player stands in the house and can move.
  /// The run's difficulty and extra locks are chosen in the menu, as the options say.
  void start_run();
  /// The same, but with the menu's code for the side story typed in before Play, until it has loaded.
  void start_side_story();
  void wait_for_control(float limit = 60);
  static bool has_control();
  static Vec3 feet();
  static Vec3 eye();

  /// Opens the doors and crouches under the ceilings on the way. It stops early once `arrived` holds.
  void walk_to(Vec3 goal, const std::function<bool()>& arrived = {});
  /// In a straight line, whatever is in the way.
  void step_to(Vec3 goal, float limit = 4);
  bool can_walk_to(Vec3 goal) { return scout_.path(feet(), goal).complete; }
  void set_crouched(bool crouched);
  /// From beside one end of the ladder: faces along `facing`, walks onto it and holds forward (up) or back (down)
  /// until it lets go at the other end.
  void climb(const LadderMovement& ladder, Vec3 facing, bool up);
  /// From beside one end of the ladder whose screen goes black: uses it and waits to be put at the other end.
  void climb(const Ladder& ladder);

  void look_at(Vec3 point);
  /// One frame's turn towards the point; returns the degrees that are left.
  float glance_towards(Vec3 point);

  bool can_reach(const Object& target) { return scout_.stance_for(target, feet()).has_value(); }
  /// Goes to where the target can be reached, and aims at it.
  void approach(const Object& target);
  void use(const Object& target);
  void take(const Objeto& item);
  void drop();

  /// Whether he chases anything and is near enough to catch them, or is all but upon them: what a patient
  /// bot keeps clear of.
  static bool hunted();
  /// Whether he runs for where the player is, or was seen, or made a noise, or is all but upon them: what the bot
  /// runs from however long it has waited.
  static bool coming_for_the_player();
  /// Keeps out of his reach until he gives up: each time to the place that he is farthest from and that the way to
  /// does not pass him. A death on the way is `Died`, as ever.
  void get_away();

private:
  /// The terms and the age question, if they are asked, a code if one is given, then the folder's choices and its Play.
  void play_from_menu(std::string_view code = {});
  bool follow(const NavPath& path, const std::function<bool()>& arrived);
  void steer(Vec3 waypoint);
  void clear_the_way(Vec3 waypoint);
  bool aims_at(const Object& target) const;
  void live_a_frame();

  Scout scout_;
  bool getting_away_ = false;
};

}  // namespace encerrado::playtest
