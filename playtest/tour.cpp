#include "commands.h"
#include "engine/platform/preferences.h"
#include "game/scripted/scene_utilities.h"

namespace encerrado::playtest {

Result run_tour(const std::vector<std::string>& legs, const Options& options) {
  Result result;
  int pictures = 0;
  for (const TourLeg* leg : TourLeg::all()) {
    if (!legs.empty() && std::ranges::find(legs, leg->name) == legs.end()) continue;
    Session session{options};
    // The pictures are of a player who has been here before; the waking's leg shows the first run's hint.
    preferences::set_int(OneTimeActivation::ActivationKey, 1);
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
