#pragma once

#include "engine/core/object.h"

namespace encerrado {

class PostProcessing;

/// Fits a camera's look to the quality level: low leaves the grain out, medium keeps the look as the scene made it,
/// and high adds a glow about the lamps and a sharper picture. The engine does the rest of the difference: low draws
/// fewer pixels and casts shorter shadows, high smooths the edges.
class QualityLook : public Component {
public:
  Ref<PostProcessing> look;

  void on_frame() override;

private:
  void apply(int level) const;

  int applied_ = -1;
};

}  // namespace encerrado
