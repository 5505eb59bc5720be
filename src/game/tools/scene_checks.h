#pragma once

#include "engine/core/object.h"

// Checks of a scene that write to the log.
namespace encerrado {

class SerializedObjectChecker : public Component {
public:
  /// Names each object that misses a part: a renderer's mesh, a material, or a material's shader.
  static void CheckSerializedObjectErrors();
};

/// Names each object whose mesh lacks a fourth texture coordinate for each vertex.
class FindObjectWithError : public Component {
public:
  void on_start() override;
};

/// Switches an object on at the start, and complains if it has none.
class NullEX : public Component {
public:
  Ref<Object> myObject;

  void on_start() override;
};

}  // namespace encerrado
