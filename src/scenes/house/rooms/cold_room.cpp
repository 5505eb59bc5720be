/*
 * Dresses the cold room around two ceiling rails, with meat, hooks and a body hung along them and
 * blood on the floor below. The z values -12.4 and -14.2 tie these together and are written out in
 * each place, so moving a rail means moving its load too.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_cold_room(Decorator& room) {
  constexpr Lamp cold{.color = Color::hex(0xA8D0F0), .intensity = 1.1F};
  for (const float x : {0.9F, 4.0F}) bare_bulb(room.ceiling(x, -13.2F), cold);
  fan(room.wall(south, 3.6F, 2.2F));

  for (const float z : {-12.4F, -14.2F}) room.ceiling(2.5F, z).with(rust).box({0, -0.04F, 0}, {6.7F, 0.08F, 0.08F});
  // Each hook's x also sets its turn, so no two sides hang alike: 1.9 gives 133 degrees for the
  // meat and 171 for the pool under it.
  for (const Vec2& hook : {Vec2{-0.2F, -12.4F}, Vec2{1.9F, -12.4F}, Vec2{0.4F, -14.2F}, Vec2{2.9F, -14.2F}}) {
    side_of_meat(room.ceiling(hook.x, hook.y, hook.x * 70));
    spill(room.floor(hook.x, hook.y, hook.x * 90), "blood_pool", {0.9F, 0.9F});
  }
  hung_body(room.ceiling(1.6F, -14.2F, 50));
  for (const float x : {0.8F, 4.6F}) meat_hook(room.ceiling(x, -12.4F, x * 40), 0.6F);

  const Modeller counter = room.floor(1.2F, -15.35F);
  slab(counter);
  room.reserve("ice", room.floor(3.6F, -15.3F));
  butchers_block(room.floor(3.6F, -10.6F, 180));
  rack(room.wall(east, -12.2F).with(steel.shaded(0.7F)));
  barrel(room.floor(-0.4F, -10.6F));
  mark(room.wall(west, -13.3F, 1.4F), "blood_splash", {2, 2});
  mark(room.wall(south, 5, 1.4F), "handprints", {0.7F, 0.7F});
}

}  // namespace encerrado::scenes
