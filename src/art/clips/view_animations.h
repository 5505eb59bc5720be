#pragma once

#include "engine/animation/animator_controller.h"

namespace encerrado::art {

/// What happens to the player's view: "Despertar" (the first waking), "Examinar" (each later one), "Electrocutar",
/// "Pasar", "Fissure", "Fall", "Limp" and "CameraBrea", and on their triggers "Damage", "OnDead" and "GasPlayer"
/// (and "Stand" after it).
AnimatorController view_animations();

}  // namespace encerrado::art
