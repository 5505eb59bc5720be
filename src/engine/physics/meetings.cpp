/*
 * Turns the confirmations of a step into enter, stay and exit events, with one entry for each
 * unordered pair of colliders.
 */
#include "engine/physics/meetings.h"

namespace encerrado::detail {

void Meetings::confirm(const Meeting& meeting) {
  Entry& entry = pairs_[key_of(*meeting.first, *meeting.second)];
  if (!std::exchange(entry.confirmed, true)) entry.meeting = meeting;
}

void Meetings::forget(const Collider& collider) {
  std::erase_if(pairs_, [serial = collider.serial()](const auto& pair) {
    return pair.first.first == serial || pair.first.second == serial;
  });
}

std::vector<MeetingEvent> Meetings::settle() {
  std::vector<MeetingEvent> events;
  events.reserve(pairs_.size());
  for (auto pair = pairs_.begin(); pair != pairs_.end();) {
    Entry& entry = pair->second;
    const bool moved = entry.meeting.first->proxy().changed || entry.meeting.second->proxy().changed;
    // A pair in which neither side moved counts as confirmed, so things at rest stay together.
    // This reads the proxies' changed flags, so it has to run before those are cleared.
    if (std::exchange(entry.confirmed, false) || !moved) {
      events.push_back({std::exchange(entry.announced, true) ? Moment::stay : Moment::enter, entry.meeting});
      ++pair;
    } else {
      events.push_back({Moment::exit, entry.meeting});
      pair = pairs_.erase(pair);
    }
  }
  return events;
}

}  // namespace encerrado::detail
