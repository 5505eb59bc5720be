#pragma once

namespace encerrado::scenes {

/// "MiniGame": the child in his mother's house, from the glitch that opens it to the glitch that leaves it.
void build_side_scene();

}  // namespace encerrado::scenes
