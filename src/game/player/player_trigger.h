#pragma once

#include "engine/physics/collider.h"
#include "game/tags.h"

namespace encerrado {

/// Base of the trigger volumes that care for the player alone.
class PlayerTrigger : public Component {
public:
  virtual void on_player_enter(Collider& /*player*/) {}
  virtual void on_player_exit(Collider& /*player*/) {}

  void on_trigger_enter(Collider& other) final {
    if (other.has_tag(tag::Jugador)) on_player_enter(other);
  }
  void on_trigger_exit(Collider& other) final {
    if (other.has_tag(tag::Jugador)) on_player_exit(other);
  }
};

}  // namespace encerrado
