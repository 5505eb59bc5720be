#pragma once

namespace encerrado::scenes {

/// "EscenaFinalSecreta": where the knife and the ring lead. At dawn in the wood behind the house, his mother's grave,
/// where the player has laid her ring and stuck his knife, and a last word. Then the credits, and the menu.
void build_bonus_scene();

}  // namespace encerrado::scenes
