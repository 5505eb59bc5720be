#pragma once

#include "engine/core/object.h"

// Two settings of the frame rate, each under a key of its own: "FPS" and "TargetFPS". Each applies its key when it
// starts, so whichever starts last decides. The shipped scenes hold the "FPS" family alone, so that the two never
// fight; `FPSToggle` is there for a scene that wants a rate that the other scenes do not share.
namespace encerrado {

class Toggle;

/// Applies the stored "FPS" and quality level at launch, and changes the rate. One lives from its first scene to the
/// end.
class GlobalSettingsManager : public Component {
public:
  static inline Ref<GlobalSettingsManager> Instance;

  void on_create() override;

  void SetFPS(int fps);
};

/// Applies the stored "FPS" whenever its first scene loads. One lives from that scene to the end.
class ApplyFPSSettings : public Component {
public:
  static inline Ref<ApplyFPSSettings> instance;

  void on_create() override;
  void on_start() override;
};

/// A toggle that is on for 60 frames a second and off for 30, through `GlobalSettingsManager`.
class FPSManager : public Component {
public:
  Ref<Toggle> fpsToggle;

  void on_start() override;

private:
  void OnToggleChanged(bool on);
};

/// A toggle that is on for 60 frames a second and off for 30, kept under "TargetFPS".
class FPSToggle : public Component {
public:
  Ref<Toggle> fpsToggle;
  int targetFPS = 30;

  void on_start() override;

private:
  void SetTargetFPS(bool on);
};

}  // namespace encerrado
