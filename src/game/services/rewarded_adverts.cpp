/*
 * Handles two separate rewarded-advert components: an offer that can be turned down, and a tester
 * that loads an advert with one call and shows it with another. The tester holds at most one
 * advert, from its loading until it is dismissed or a new request drops it.
 */
#include "game/services/rewarded_adverts.h"

#include "engine/core/core.h"
#include "engine/platform/adverts.h"
#include "engine/platform/configuration.h"

namespace encerrado {

void NewDayRewarded::OnWatchAdButtonClicked() {
  log::info("Реклама не загружена!");
}

void NewDayRewarded::OnDeclineButtonClicked() {
  nuevoCanvas->set_active(false);
  // Sets game time back to normal speed, so a clock that was stopped for the offer runs again.
  clock::set_scale(1);
}

void RewardedAdTestScript::RequestRewardedAd() {
  log::info("RewardedAd is loading...");
  // Set before loading, and whatever age the player has given.
  advert_service().set_age_restricted(true);
  rewardedAd.reset();
  advert_service().load({.kind = Advert::Kind::rewarded,
                         .unit = configuration::text("adverts.rewarded_unit"),
                         .owner = this,
                         .loaded = [this](std::shared_ptr<Advert> advert) { keep(std::move(advert)); },
                         .failed = [](const std::string& message) { log::info("Failed to load: {}", message); }});
  log::info("Rewarded Ad is requested");
}

void RewardedAdTestScript::keep(std::shared_ptr<Advert> advert) {
  rewardedAd = std::move(advert);
  rewardedAd->rewarded.add([](int amount, const std::string& type) {
    log::info("HandleRewarded event received: amount = {}, type = {}", amount, type);
  });
  // Letting go of the advert on dismissal means each is shown for one viewing; `ShowRewardedAd`
  // then reports not ready until another request has loaded.
  rewardedAd->dismissed.add(*this, [this] {
    log::info("HandleAdDismissed event received");
    rewardedAd.reset();
  });
  log::info("Ad Loaded Successfully");
}

void RewardedAdTestScript::ShowRewardedAd() {
  if (!rewardedAd) return log::info("RewardedAd is not ready yet");
  rewardedAd->show();
}

}  // namespace encerrado
