#pragma once

namespace encerrado::scenes {

/// "Creditos": the lane at night, drifting down towards the lit house while the credits roll; their last row gives
/// the code of the hidden story. Then the menu, or sooner with the back key.
void build_credits_scene();

}  // namespace encerrado::scenes
