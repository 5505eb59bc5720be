/*
 * Lends out render targets by size and format, making one only when no idle one matches, and drops
 * those long unused.
 */
#include "engine/render/target_pool.h"

namespace encerrado::detail {

std::shared_ptr<RenderTarget> TargetPool::take(PixelSize size, TargetFormat format) {
  for (Entry& entry : entries_) {
    // A count above one means that a borrower still holds it; letting go of the pointer is what
    // returns a target.
    if (entry.target.use_count() > 1 || entry.target->size() != size || entry.target->format() != format) continue;
    entry.idle_frames = 0;
    return entry.target;
  }
  return entries_.emplace_back(std::make_shared<RenderTarget>(size, format)).target;
}

void TargetPool::age() {
  constexpr int longest_idle = 10;
  for (Entry& entry : entries_) ++entry.idle_frames;
  // A target last taken at 0 survives ten calls and goes at the eleventh. Only the pool's share is
  // dropped, so a borrower's target lives on.
  std::erase_if(entries_, [](const Entry& entry) { return entry.idle_frames > longest_idle; });
}

}  // namespace encerrado::detail
