/*
 * Stores the privacy answer as the number of its enum value, 0 or 1.
 */
#include "game/settings/privacy_choice.h"

#include "game/flow/centro_de_datos.h"

namespace encerrado {

void store_privacy_choice(PrivacyChoice choice) {
  CentroDeDatos::GuardarInt("a", static_cast<int>(choice));
}

}  // namespace encerrado
