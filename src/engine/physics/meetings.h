#pragma once

#include <map>

#include "engine/physics/proxy.h"

namespace encerrado::detail {

/// Two colliders that overlap or touch. The vectors, which only contacts have, are as `first` feels them.
struct Meeting {
  Ref<Collider> first;
  Ref<Collider> second;
  Vec3 point{0};
  Vec3 normal{0};
  Vec3 relative_velocity{0};
};

enum class Moment { enter, stay, exit };

struct MeetingEvent {
  Moment moment;
  Meeting meeting;
};

/// Follows pairs of colliders from step to step. Only a pair of which one has moved needs to be confirmed.
class Meetings {
public:
  bool has(const Collider& one, const Collider& other) const { return pairs_.contains(key_of(one, other)); }
  /// The first confirmation of a step is the one that is reported.
  void confirm(const Meeting& meeting);
  /// Drops the collider's pairs without an event.
  void forget(const Collider& collider);
  /// What has happened since the last call, in the order of building.
  std::vector<MeetingEvent> settle();

private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;

  struct Entry {
    Meeting meeting;
    bool confirmed = false;
    bool announced = false;
  };

  static Key key_of(const Collider& one, const Collider& other) { return std::minmax({one.serial(), other.serial()}); }

  std::map<Key, Entry> pairs_;
};

}  // namespace encerrado::detail
