#include "game/house/electrical_panel.h"

namespace encerrado {

bool ElectricalPanel::AllTubesInstalled() const {
  return tube1Installed && tube2Installed && tube3Installed;
}

}  // namespace encerrado
