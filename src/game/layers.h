#pragma once

#include "engine/core/layer.h"

namespace encerrado::layer {

inline const Layer Elemento{"Elemento"};                              ///< can be aimed at; the player walks through it
inline const Layer ElementoConColision{"ElementoConColision"};        ///< can be aimed at, and is in the way
inline const Layer RealTimeLight{"RealTimeLight"};                    ///< an element that has not been usable yet
inline const Layer Hueso{"Hueso"};                                    ///< the psychopath's body parts
inline const Layer Estatico{"Estatico"};                              ///< walls
inline const Layer EstaticoLigeroAlSonido{"EstaticoLigeroAlSonido"};  ///< furniture: stops sight, but not sound
inline const Layer PisoAgente{"PisoAgente"};                          ///< floors and stairs
inline const Layer PisoAgenteFantasma{"PisoAgenteFantasma"};          ///< floors that only the player reaches
inline const Layer Techo{"Techo"};                                    ///< ceilings
inline const Layer Escalera{"Escalera"};                              ///< stairs, for the sound of steps
inline const Layer SoloConElPsicopata{"SoloConElPsicopata"};          ///< stops the psychopath's sight and nothing else
inline const Layer Jugador{"Jugador"};                                ///< the player's body
inline const Layer Psicopata{"Psicopata"};                            ///< the psychopath's upright body
inline const Layer CuerpoFisico{"CuerpoFisico"};                      ///< a loose prop at rest
inline const Layer Fantasma{"Fantasma"};                              ///< a fallen prop, which the player walks through
inline const Layer Zona{"Zona"};                                      ///< trigger volumes, which no ray looks for
inline const Layer Manos{"Manos"};                                    ///< what the player holds, drawn over the world
inline const Layer Pantalla{"Pantalla"};                              ///< what a screen's own camera sees, and no other

}  // namespace encerrado::layer
