#pragma once

#include "engine/core/core.h"

namespace encerrado {

/// A hook that holds a key out of reach until it is shot down.
class Gancho : public Component {
public:
  /// Hidden when it falls.
  Ref<Object> Box;
  /// The key that can be taken, and the one that is seen hanging.
  Ref<Object> key;
  Ref<Object> key_fake;
  bool esta_roto = false;

  void destruir();
};

}  // namespace encerrado
