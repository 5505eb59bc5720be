#pragma once

namespace encerrado {

/// Says which of the game's layers meet. Every scene with physics calls it while it is built.
void set_collision_rules();

}  // namespace encerrado
