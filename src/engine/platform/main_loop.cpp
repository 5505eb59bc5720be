#include "engine/platform/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/input/window_events.h"
#include "engine/platform/screen.h"

namespace encerrado {

void run_main_loop(World& world, Window& window) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<float>;

  Clock::time_point last_frame = Clock::now();
  Clock::time_point due = last_frame;
  while (!world.quitting()) {
    pump_events(window);
    const Clock::time_point now = Clock::now();
    world.advance(Seconds{now - std::exchange(last_frame, now)}.count());

    const int rate = screen().target_frame_rate;
    if (rate <= 0) continue;
    // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
    due = std::max(due + std::chrono::nanoseconds{std::chrono::seconds{1}} / rate, Clock::now());
    std::this_thread::sleep_until(due);
  }
  world.notify([](Component& component) { component.on_quit(); });
}

}  // namespace encerrado
