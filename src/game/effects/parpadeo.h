#pragma once

#include "engine/core/object.h"

namespace encerrado {

/// The eyelids: they open on the house and then hand the player control, and they open again after each death.
class Parpadeo : public Component {
public:
  Sequence Parpadeo1();
  /// The caller runs it on a component of its own.
  static Sequence Parpadeo2();
  void ActivarParpadeo(int which);

  void on_start() override;
};

}  // namespace encerrado
