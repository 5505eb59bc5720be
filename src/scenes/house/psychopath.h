#pragma once

#include "scenes/house/house_scene.h"

namespace encerrado::scenes {

/// The psychopath, asleep by his mattress in the cellar: his figure, his legs on the house's navigation, his three
/// states, his eyes, his voice and his steps. It fills `scene.psicopata`.
void add_psychopath(HouseScene& scene);

}  // namespace encerrado::scenes
