#pragma once

#include "engine/core/core.h"
#include "engine/render/material.h"

namespace encerrado {

/// Dresses the psychopath in the house in the skin that was chosen in the menu.
class dorv_target_m : public Component {
public:
  /// By skin, for the first and the second slot of its object's renderer.
  Materials materials;
  Materials eyeMaterials;

  void ChangeMaterial(int index);

  void on_start() override;
};

}  // namespace encerrado
