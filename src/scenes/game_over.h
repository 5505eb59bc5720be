#pragma once

namespace encerrado::scenes {

/// "GameOver": a short bad ending. In a cellar passage a bulb stutters; each time it comes back on he stands nearer,
/// and the last time he is upon the player. Then "Game Over", and the menu.
void build_game_over_scene();

}  // namespace encerrado::scenes
