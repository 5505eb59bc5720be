#pragma once

#include "scenes/house/house_scene.h"

namespace encerrado::scenes {

/// What lies about the house for anybody to take: the empty bottles, which make a noise where they land.
void lay_loose_things(HouseScene& scene);

}  // namespace encerrado::scenes
