#pragma once

#include "art/modelling/modeller.h"

// Lamps, each with its light. One that hangs has its origin on the ceiling.
namespace encerrado::art {

/// Under an enamel shade.
void pendant_lamp(Modeller m, float drop = 0.6F);
void bare_bulb(Modeller m, const Lamp& light = {.intensity = 1.2F, .range = 8});
void chandelier(Modeller m, float drop = 0.45F);
/// On a wall.
void sconce(Modeller m);
/// On a wall, in a wire guard.
void caged_lamp(Modeller m, Color color = Color::hex(0xFFD8A0));
void table_lamp(Modeller m);
void floor_lamp(Modeller m);
/// With a green shade, for a desk.
void reading_lamp(Modeller m);
void lantern(Modeller m);
void candle(Modeller m, float height = 0.14F);
/// A few stubs in a pool of wax, which give one light between them.
void candles(Modeller m, int count = 3);
void candlestick(Modeller m);

}  // namespace encerrado::art
