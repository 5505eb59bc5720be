#include "art/pickups/pickups.h"

#include <map>

#include "art/pickups/bottles.h"

namespace encerrado::art {
namespace {

PickupDesign bottle_of_kind(int kind) {
  return {.design = [kind](Modeller m) { bottle(m, kind); }, .grip = {0, 0.09F, 0}, .grip_radius = 0.036F};
}

const std::map<std::string_view, PickupDesign>& designs() {
  static const std::map<std::string_view, PickupDesign> all{
      {"botella_1", bottle_of_kind(0)},
      {"botella_2", bottle_of_kind(1)},
      {"botella_3", bottle_of_kind(2)},
      {"botella_4", {.design = [](Modeller m) { bottle(m, 3); }, .grip = {0, 0.07F, 0}, .grip_radius = 0.045F}},
  };
  return all;
}

}  // namespace

const PickupDesign* pickup_design(std::string_view hand_model) {
  const auto found = designs().find(hand_model);
  return found == designs().end() ? nullptr : &found->second;
}

}  // namespace encerrado::art
