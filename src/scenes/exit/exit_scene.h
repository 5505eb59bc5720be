#pragma once

namespace encerrado::scenes {

/// "EscenaSalida": out of the garden and up the lane at night, with the lit house falling behind in the fog, a look
/// back, and the end sign under the moon. Then the credits, and the menu.
void build_exit_scene();

}  // namespace encerrado::scenes
