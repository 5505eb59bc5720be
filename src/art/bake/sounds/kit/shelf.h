#pragma once

#include <string>

#include "art/bake/cookbook.h"
#include "art/bake/sounds/kit/wave.h"

namespace encerrado::art::sounds {

/// Writes sounds into the cookbook. Each is brought to a common loudness, times its own `loudness`, and kept clear of
/// full scale.
class Shelf {
public:
  explicit Shelf(Cookbook& book) : book_{book} {}

  void sound(const std::string& name, const std::function<Wave()>& make, double loudness = 1);
  /// NAME_1 to NAME_count, each with other draws.
  void takes(const std::string& name, int count, const std::function<Wave()>& make, double loudness = 1);
  /// `make` is told the length. What it makes beyond that, a room's ring for one, is folded onto the start.
  void loop(const std::string& name, double seconds, const std::function<Wave(double)>& make, double loudness = 1);

  void piece(const std::string& name, const std::function<Stereo()>& make, double loudness = 1);
  /// `pitch` is that at which the game plays it, and at which it is to sound as it was made.
  void looping_piece(const std::string& name, double seconds, const std::function<Stereo(double)>& make,
                     double loudness = 1, double pitch = 1);

private:
  using Channels = std::vector<Wave>;

  void add(const std::string& name, std::function<Channels()> make, double loop_seconds, double loudness, double pitch);

  Cookbook& book_;
};

/// A steady layer for a loop of that length. `make` is asked for a little more, and the ends are faded into each other.
Wave bed(double seconds, const std::function<Wave(double)>& make);

}  // namespace encerrado::art::sounds
