#pragma once

#include "art/modelling/modeller.h"

// What the hammer breaks, and the blowpipe's darts. Each stands on its modeller's origin, its front towards +z.
namespace encerrado::art {

/// A copper water heater on wall brackets, with its valve, at whose mouth `heater_valve` the steam comes out.
void water_heater(Modeller m);
inline constexpr Vec3 heater_valve{0.2F, 0.55F, 0.36F};

/// A mirror's frame, on the wall at its middle; its glass is `mirror_shards` pieces.
void mirror_frame(Modeller m);
inline constexpr int mirror_shards = 6;
/// One piece of the glass, about its own middle, which `mirror_shard_at` gives within the frame.
void mirror_shard(Modeller m, int piece);
Vec3 mirror_shard_at(int piece);

/// A blowpipe's dart, point up.
void dart(Modeller m);

}  // namespace encerrado::art
