#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_inputs.h"

// The light that is not in a lightmap.
namespace encerrado::detail {

/// The baked light at a point, from the probes of the live set around it; outside any, the environment's stray light.
LightCube light_at(Vec3 point);

/// The lights that are not baked and matter most to an eye.
Lamps lamps_for(const Frustum& frustum, Vec3 eye);
bool reaches(const Lamps& lamps, const Bounds& box);

}  // namespace encerrado::detail
