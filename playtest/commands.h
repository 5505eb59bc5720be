#pragma once

#include "result.h"
#include "session.h"

namespace encerrado::playtest {

class Bot;

/// A named piece of play. Defining one adds it to its kind's list, which is kept by name.
template <class Kind, class Player>
struct Listed {
  Listed(std::string name, void (*play)(Player&)) : name{std::move(name)}, play{play} {
    all().insert(std::ranges::upper_bound(all(), this->name, {}, &Listed::name), this);
  }

  static std::vector<const Listed*>& all() {
    static std::vector<const Listed*> list;
    return list;
  }
  static std::vector<std::string> names() {
    std::vector<std::string> known;
    for (const Listed* entry : all()) known.push_back(entry->name);
    return known;
  }

  std::string name;
  void (*play)(Player&);
};

/// Played by the bot from launch: `const Route first_day{"first-day", play};`
using Route = Listed<struct RouteKind, Bot>;
/// Some pictures of the tour, in a launch of their own. It may stage them in any way.
using TourLeg = Listed<struct TourKind, Session>;

Result run_route(const std::string& name, const Options& options);
Result run_monkey(const std::string& scene, float minutes, const Options& options);
/// Every leg, if none is named.
Result run_tour(const std::vector<std::string>& legs, const Options& options);
Result run_census();
/// A fixed walk through the house, drawn at 1280 by 720, beside the least that a frame can cost.
Result run_bench(const Options& options);

}  // namespace encerrado::playtest
