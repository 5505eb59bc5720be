#pragma once

#include "art/bake/light/transport.h"
#include "engine/render/bitmap.h"
#include "engine/render/light_bake.h"

namespace encerrado::art {

struct BakedLight {
  detail::LightBake bake;
  Bitmap lightmap;
};

/// The same scene and effort always give the same result.
BakedLight bake_light(const LightScene& scene, const Effort& effort);

}  // namespace encerrado::art
