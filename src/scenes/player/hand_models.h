#pragma once

#include "engine/core/object.h"

namespace encerrado {
class Animator;
}

namespace encerrado::scenes {

/// Fills the root of the hand models with one child for each, in the order that `ObjetosEnMano` reads them. Each
/// shows the player's hand round the pick-up that it stands for.
void add_hand_models(Object& hands);
/// The animator of one of them, by its name, for the pick-up that plays its states.
Ref<Animator> hand_animator(const Object& hands, std::string_view name);

}  // namespace encerrado::scenes
