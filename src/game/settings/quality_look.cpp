/*
 * Fits the look's effects to the quality level, comparing the level in each frame with the one
 * last applied. `applied_` starts at -1, which is no level, so the first frame that has a look
 * sets it.
 */
#include "game/settings/quality_look.h"

#include "engine/render/quality.h"
#include "game/effects/post_processing.h"

namespace encerrado {
namespace {

constexpr int low = 0;
constexpr int high = 2;

}  // namespace

void QualityLook::on_frame() {
  if (look && quality().level() != applied_) apply(applied_ = quality().level());
}

void QualityLook::apply(int level) const {
  look->filmGrain.enabled = level != low;
  look->bloom = {.enabled = level == high, .intensity = 0.7F, .threshold = 0.75F, .downsample = 2, .blurIterations = 3};
  look->lumaSharpen = {.enabled = level == high, .intensity = 0.35F};
}

}  // namespace encerrado
