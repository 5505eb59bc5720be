/*
 * Furnishes a room around a shrine on the east wall, whose pieces share one origin and so move
 * with it together.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_secret_room(Decorator& room) {
  const Modeller shrine = room.wall(east, 0.5F);
  table(shrine.at({0, 0, 0.38F}).with(mahogany), {1.7F, table_height, 0.62F});
  framed(shrine.at({0, 1.85F, 0}).with(gilt), "portrait_mother", {0.95F, 1.2F});
  for (const float x : {-0.72F, 0.74F}) candles(shrine.at({x, table_height, 0.24F}), 4);
  shrine.with(velvet).cushion({0, table_height + 0.04F, 0.42F}, {0.34F, 0.08F, 0.3F});
  // Shares the cushion's x and z, so the two have to be moved together.
  room.reserve("ring", shrine.at({0, table_height + 0.09F, 0.42F}));
  curtains(shrine.at({0, 0.2F, 0}).with(velvet), {2.6F, 2.6F});

  dress_form(room.floor(6.6F, 1.45F, 220));
  vase(room.nightstand(room.wall(south, 6.4F), mahogany));
  stool(room.floor(5.3F, -0.55F));
  // The height grows with x, so the three hang at 1.72, 1.79 and 1.86, in a rising line.
  for (const float x : {5.2F, 5.9F, 6.6F}) framed(room.wall(south, x, 1.2F + x * 0.1F), "photograph", {0.36F, 0.36F});
  spill(room.floor(6, 0.5F), "chalk_circle", {2, 2});
  room.cobwebs();
}

}  // namespace encerrado::scenes
