#pragma once

#include <memory>

#include "engine/core/object.h"

namespace encerrado {

class Advert;
class Button;
class NavAgent;
class Text;

/// After a death on the last day, offers one more day for watching an advert. Any other outcome is the bad ending.
/// It must not be on one of its own panels.
class ExtraDayManager : public Component {
public:
  static inline Ref<ExtraDayManager> Instance;

  Ref<Object> extraDayPanel;
  Ref<Object> noInternetPanel;
  Ref<Object> adFailedPanel;
  Ref<Button> watchAdButton;
  Ref<Button> declineButton;
  Ref<Button> okNoInternetButton;
  Ref<Button> okAdFailedButton;
  /// The offer's status line.
  Ref<Text> messageText;

  void on_create() override;

  void OfferExtraDayChoice();
  void ShowRewardedAd();
  void GrantExtraDay();
  void DeclineExtraDay() { EndGame(); }
  void EndGame();
  void EndGameWithoutUI();

private:
  static Sequence CheckInternet(std::function<void(bool connected)> callback);
  void request_advert();
  void HandleAdLoaded(std::shared_ptr<Advert> advert);
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdDismissed();
  void close_offer();
  void show_only(const Ref<Object>& panel);

  std::shared_ptr<Advert> rewardedAd;
  Refs<NavAgent> enemies;
  Task checking_;
  bool isChoiceActive = false;
  bool extraDayAlreadyUsed = false;
  bool rewardGranted = false;
};

}  // namespace encerrado
