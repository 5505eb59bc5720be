#pragma once

#include "scenes/house/house_scene.h"

namespace encerrado::scenes {

/// What lies about the house for anybody to take: the empty bottles, which make a noise where they land.
void lay_loose_things(HouseScene& scene);
/// One of each kind of pick-up that the player carries, each in a sensible place and free to take.
void lay_pickups(HouseScene& scene);
/// The diary's pages and the notes, which say so when they are first put down.
void lay_pages(HouseScene& scene);

}  // namespace encerrado::scenes
