#pragma once

#include "scenes/house/house_scene.h"

namespace encerrado::scenes {

/// What gives the player away and what frightens them: creaking boards, pictures that fall, things that clatter, the
/// zones that steer the patrol and send him to a wardrobe, the corridor's camera, the screamers and the apparitions,
/// and the cues of where he is. Wired to `scene.psicopata` where it is there.
void add_hunt(HouseScene& scene);

}  // namespace encerrado::scenes
