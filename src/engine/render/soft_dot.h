#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace encerrado {

/// White, opaque in the middle and fading to nothing at the rim: a particle, a halo or a shadow.
const std::shared_ptr<Texture>& soft_dot();

}  // namespace encerrado
