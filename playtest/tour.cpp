#include "commands.h"

namespace encerrado::playtest {

Result run_tour(const std::vector<std::string>& legs, const Options& options) {
  Result result;
  int pictures = 0;
  for (const TourLeg* leg : TourLeg::all()) {
    if (!legs.empty() && std::ranges::find(legs, leg->name) == legs.end()) continue;
    Session session{options};
    try {
      leg->play(session);
    } catch (const std::exception& failure) {
      log::error("{}: {}", leg->name, failure.what());
    }
    pictures += session.shots();
  }
  return result.number("pictures", pictures);
}

}  // namespace encerrado::playtest
