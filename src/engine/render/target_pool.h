#pragma once

#include <memory>
#include <vector>

#include "engine/render/render_target.h"

namespace encerrado::detail {

/// Keeps render targets from one frame to the next.
class TargetPool {
public:
  std::shared_ptr<RenderTarget> take(PixelSize size, TargetFormat format);
  /// Once a frame: frees those that nobody has asked for lately, such as the sizes that a window was dragged through.
  void age();

private:
  struct Entry {
    std::shared_ptr<RenderTarget> target;
    int idle_frames = 0;
  };

  std::vector<Entry> entries_;
};

}  // namespace encerrado::detail
