#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace encerrado {

class LFC;

class RandomText : public Component {
public:
  Ref<Text> NameText;
  std::vector<std::string> Names;

  /// Shows one of the names.
  void GetName() const;
};

/// Lifts the player's limit on the frame rate, and keeps a smoothed frame time for a debugger to look at.
class ___FpS : public Component {
public:
  float DeltaTime = 0;
  Ref<LFC> LFCO;

  void on_start() override;
  void on_frame() override;
};

/// Owns sequences that must outlive their scene: `CoroutineHelper::Instance().start(...)`.
class CoroutineHelper : public Component {
public:
  static CoroutineHelper& Instance();

private:
  static inline Ref<CoroutineHelper> _instance;
};

/// Marks a mesh as one that could be simplified. It only finds the renderer.
class OptimizeMesh : public Component {
public:
  Ref<MeshRenderer> _renderer;

  void on_start() override { _renderer = get<MeshRenderer>(); }
};

}  // namespace encerrado
