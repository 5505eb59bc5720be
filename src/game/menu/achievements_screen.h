#pragma once

#include "engine/core/core.h"

namespace encerrado {

/// The game's own achievements screen, which the local game service asks for: every achievement, each with a mark
/// once it is unlocked.
class AchievementsScreen : public Component {
public:
  Ref<Object> panel;
  /// In the order of the achievement list.
  Refs<Object> marks;

  void on_start() override;

  void Mostrar();
  void Ocultar() { set_active(panel, false); }
};

}  // namespace encerrado
