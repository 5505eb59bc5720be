#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace encerrado {

/// The one connection to the game service. An unlock while signed out is lost.
/// Callers test for it first: `if (GoogleIntegration::Instance) GoogleIntegration::Instance->UnlockSurvivor();`
class GoogleIntegration : public Component {
public:
  static inline Ref<GoogleIntegration> Instance;

  void on_create() override;
  void on_start() override;
  void on_focus_changed(bool focused) override;

  void SignIn();
  /// The achievements screen, or another try at signing in.
  void ShowUI();
  void UnlockAchievement(const std::string& achievementID);

  void UnlockGoToSleep() { unlock("go_to_sleep"); }
  void UnlockInvisible() { unlock("invisible"); }
  void UnlockShootFirst() { unlock("shoot_first"); }
  void UnlockDarkEnding() { unlock("dark_ending"); }
  void UnlockRunesOfVictory() { unlock("runes_of_victory"); }
  void UnlockMasterOfPuzzles() { unlock("master_of_puzzles"); }
  void UnlockSurvivor() { unlock("survivor"); }
  void UnlockFearless() { unlock("fearless"); }
  void UnlockIsThereSomethingHere() { unlock("is_there_something_here"); }
  void UnlockDontTouchTheKnife() { unlock("dont_touch_the_knife"); }
  void UnlockOopsAwkwardMoment() { unlock("oops_awkward_moment"); }
  void Unlock25Frame() { unlock("frame_25"); }
  void UnlockThroughHisEyese() { unlock("through_his_eyes"); }
  void UnlockLookAnymore() { unlock("look_anymore"); }
  void UnlockSecret() { unlock("secret"); }

private:
  void unlock(std::string_view key);
};

}  // namespace encerrado
