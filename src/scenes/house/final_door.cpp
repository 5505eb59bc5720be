#include "game/flow/puerta_final.h"
#include "scenes/house/house_scene.h"

namespace encerrado::scenes {

void add_final_door(HouseScene& scene) {
  scene.puerta_final = scene.house.door("Final").leaf->add<PuertaFinal>();
}

}  // namespace encerrado::scenes
