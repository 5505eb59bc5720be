#pragma once

namespace encerrado::scenes {

struct HouseScene;

/// The cabin between the cell and the garage, with its call buttons, panels and the button within, and the service
/// lift between the corridor and the east corridor.
void add_lifts(HouseScene& scene);

}  // namespace encerrado::scenes
