#pragma once

#include "engine/core/object.h"

namespace encerrado {

/// Makes one achievement of three puzzles, which may be solved in different runs of one launch.
/// Only the first one lasts, so the puzzles of a later run must reach it through `Instance`.
class AchievementTracker : public Component {
public:
  static inline Ref<AchievementTracker> Instance;

  bool isPianoSolved = false;
  bool isPadlockSolved = false;
  bool isHoleSolved = false;

  void on_create() override;

  void MarkPianoSolved() { mark(isPianoSolved); }
  void MarkPadlockSolved() { mark(isPadlockSolved); }
  void MarkHoleSolved() { mark(isHoleSolved); }
  void CheckForAchievement() const;

private:
  void mark(bool& solved) const;
  static void AwardAchievement();
};

/// Unlocks its achievement when an event of the scene calls it.
class DontLookAchievementTrigger : public Component {
public:
  void Unlock();
};

}  // namespace encerrado
