#pragma once

#include <memory>

#include "engine/core/object.h"

// Two rewarded-advert components that grant nothing. The one that does is `ExtraDayManager`.
namespace encerrado {

class Advert;

/// An older offer of an extra day, which never loads its advert and so can only be declined.
class NewDayRewarded : public Component {
public:
  Ref<Object> nuevoCanvas;

  void OnWatchAdButtonClicked();
  void OnDeclineButtonClicked();
};

/// For trying rewarded adverts out from two buttons. It logs what happens.
class RewardedAdTestScript : public Component {
public:
  void RequestRewardedAd();
  void ShowRewardedAd();

private:
  void keep(std::shared_ptr<Advert> advert);

  std::shared_ptr<Advert> rewardedAd;
};

}  // namespace encerrado
