#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "game/player/elemento.h"

// The combination padlock on the pantry's doors: three wheels turned close up until they show the code that the house
// writes up.
namespace encerrado {

class AchievementTracker;
class AudioSource;
class Canvas;
class ClipPlayer;
class WorldText;

namespace combination {

/// One digit wheel. A press on its left half turns it a tenth of the way back and counts up; on its right half, on
/// and down.
class LockWheel : public Component {
public:
  Event<int> OnWheelTurned;
  int currentValue = 0;
  bool isRotating = false;
  int lastValue = 0;
  std::string wheelID;
  Sound turnSound;
  Ref<AudioSource> audioSource;

  int CurrentValue() const { return currentValue; }

  void on_start() override;
  void on_collider_pressed() override;

private:
  Sequence RotateWheel(int direction);
};

/// Opens both of its doors once its wheels show the code drawn for the run, and then drops off.
class Padlock : public Elemento {
public:
  static constexpr int digits = 3;

  Refs<LockWheel> wheels;
  std::array<int, digits> correctCombination{};
  Ref<Object> lockCamera, mainCamera;
  Ref<Object> firstDoor, secondDoor;
  Ref<Object> _padlock;
  std::string animationClipName;
  Sound unlockSound;
  Ref<AudioSource> audioSource;
  std::vector<int> currentCombination;
  Refs<WorldText> combinationTexts;
  Ref<Canvas> canvasToDisable;
  Ref<Object> canvasToEnable;
  Ref<ClipPlayer> _lock;
  Ref<encerrado::AchievementTracker> AchievementTracker;

  void accion_general() override;
  void ExitPanel();
  void OnWheelTurned(int wheelIndex, int value);

  void on_create() override;
  void on_destroy() override;

  /// Three digits, neither all alike nor a run up or down: 974 codes, each as likely.
  static std::array<int, digits> draw_code();
  static bool acceptable(const std::array<int, digits>& code);

private:
  void Unlock();
  Sequence UnlockAfterDelay();
  Sequence FallAfter(float delay);
  Sequence HideAfter(float delay);
};

}  // namespace combination
}  // namespace encerrado
