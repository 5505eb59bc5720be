#pragma once

namespace encerrado {

class Window;
class World;

/// Plays the world in real time until it quits, sleeping to keep the screen's target frame rate.
void run_main_loop(World& world, Window& window);

}  // namespace encerrado
