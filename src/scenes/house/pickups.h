#pragma once

#include "engine/audio/audio_clip.h"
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

/// Lies at rest where it is put, waiting to be taken.
Object& lay_pickup(const Hud& hud, const Pickup& pickup, const Pose& where);

template <class T>
T& lay(const Hud& hud, const Pickup& pickup, const Pose& where) {
  T& component = lay_pickup(hud, pickup, where).template add<T>();
  component.sonidoCaida = load_sound(pickup.landing);
  return component;
}

}  // namespace encerrado::scenes
