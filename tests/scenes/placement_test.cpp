/*
 * Gathers the resting places of things to take and of runes in a loaded house, then measures the
 * distance between every two of them. What the ObjectSpawner places is represented by its spawn
 * points, so the result does not depend on where this run happened to put it.
 */
#include "game/house/pickups.h"
#include "game/house/runes.h"
#include "game/player/objeto.h"
#include "support/in_the_house.h"

namespace encerrado {
namespace {

using Placement = InTheHouse<>;

/// Two things laid on one spot hide each other from the player's aim, whichever copies a run draws and wherever the
/// spawner puts what it places.
TEST_F(Placement, NoTwoThingsToTakeLieOnOneSpot) {
  const ObjectSpawner& spawner = *find<ObjectSpawner>();
  Refs<Object> spawned;
  Refs<Object> laid;
  for (const auto& [things, points] : {std::pair{&spawner.primeraOctava, &spawner.primeraOctavaSpawnPoints},
                                       std::pair{&spawner.segundaOctava, &spawner.segundaOctavaSpawnPoints},
                                       std::pair{&spawner.primeraColba, &spawner.primeraColbaSpawnPoints},
                                       std::pair{&spawner.segundaColba, &spawner.segundaColbaSpawnPoints},
                                       std::pair{&spawner.terceraColba, &spawner.terceraColbaSpawnPoints},
                                       std::pair{&spawner.secretKey, &spawner.secretKeysPoints}}) {
    spawned.insert(spawned.end(), things->begin(), things->end());
    laid.insert(laid.end(), points->begin(), points->end());
  }
  for (const Ref<Objeto>& thing : find_all<Objeto>(Inactive::include)) {
    // A spawned thing is left out because it may rest on one of the points already in the list and
    // would then clash with its own place. Inactive copies are included, so those that this run
    // did not draw are measured too.
    if (std::ranges::find(spawned, Ref<Object>{thing->object()}) == spawned.end()) laid.push_back(thing->object());
  }
  for (const Ref<Runes>& rune : find_all<Runes>(Inactive::include)) laid.push_back(rune->object());
  for (std::size_t i = 0; i < laid.size(); ++i) {
    // Starting past i compares each pair once and nothing with itself: four places give six
    // comparisons. A point entered in two of the spawner's lists would be zero apart and fail.
    for (std::size_t j = i + 1; j < laid.size(); ++j) {
      const float apart = distance(laid[i]->position(), laid[j]->position());
      EXPECT_GT(apart, 0.12F) << laid[i]->path() << " and " << laid[j]->path() << " at "
                              << fmt::format("{}", laid[i]->position());
    }
  }
}

}  // namespace
}  // namespace encerrado
