#pragma once

#include "game/player/elemento.h"

namespace encerrado {

/// The panel with three sockets for the tubes that power the lifts.
class ElectricalPanel : public Elemento {
public:
  bool tube1Installed = false;
  bool tube2Installed = false;
  bool tube3Installed = false;

  /// All three sockets are filled.
  bool AllTubesInstalled() const;
};

}  // namespace encerrado
