#pragma once

#include "art/modelling/model.h"
#include "engine/audio/audio_clip.h"
#include "game/house/pickups.h"
#include "game/player/objeto.h"
#include "scenes/player/hud.h"

namespace encerrado::scenes {

/// What makes one kind of pick-up: the hand model that stands for it, and whose design it shares; its name; and the
/// sound of its landing.
struct Pickup {
  std::string_view hand_model;
  Words name;
  std::string_view landing;
};

/// Where a pick-up of those looks comes to rest on a spot: centred on it, and on its side if it is long and thin,
/// with its flattest face down.
Pose resting_on(const Pose& spot, const art::Model& looks);

/// Lies at rest where it is put, waiting to be taken.
Object& lay_pickup(const Hud& hud, const Pickup& pickup, const Pose& where);

/// One of the spawner's groups: what it moves, and where to.
struct SpawnGroup {
  Refs<Object> ObjectSpawner::* things;
  Refs<Object> ObjectSpawner::* points;
};

/// Out of the run until the house's spawner puts it on one of `places`, drawn for it, and shows it.
void leave_to_spawner(ObjectSpawner& spawner, SpawnGroup group, Object& thing, const std::vector<Pose>& places);

template <class T>
T& lay(const Hud& hud, const Pickup& pickup, const Pose& where) {
  T& component = lay_pickup(hud, pickup, where).template add<T>();
  component.sonidoCaida = load_sound(pickup.landing);
  return component;
}

}  // namespace encerrado::scenes
