#pragma once

#include <string_view>

#include "art/modelling/model.h"

namespace encerrado::art {

/// How a pick-up looks: the same in the world and in the hand.
struct PickupDesign {
  Design design;
  /// Where on it the hand closes, and about how thick it is there.
  Vec3 grip;
  float grip_radius;
  /// Turns it in the hand, from standing upright.
  Vec3 held_euler{0};
  /// Moves the hand and all, from where a hand holds a small thing up to look at it; for what is large or heavy.
  Vec3 held_offset{0};
};

/// By the name of the hand model that stands for it, as the hand models are named; null for one not yet modelled.
const PickupDesign* pickup_design(std::string_view hand_model);

}  // namespace encerrado::art
