/*
 * Loads full-screen adverts and shows them on arrival. Requests come from the start, the menu
 * scene, a repeating timer and outside callers; only the timer respects the cooldown. Every
 * request first applies the stored age answer to the advert service.
 */
#include "game/services/interstitial_ad_manager.h"

#include "engine/core/core.h"
#include "engine/platform/adverts.h"
#include "engine/platform/configuration.h"
#include "engine/platform/preferences.h"

namespace encerrado {
namespace {

// In seconds: 1080 / 60 is 18 minutes. It is both the timer's period and the least time since an
// advert was closed.
constexpr float adCooldownTime = 1080;
constexpr std::string_view AgreementKey = "AgreementAccepted";

// Stored in the preferences as numbers 0, 1 and 2, so reordering would change the meaning of saved
// answers.
enum AgeAnswer { unanswered, under_13, at_least_13 };

void restrict_by_age() {
  // Anything but a clear `at_least_13` restricts the adverts, including no answer yet.
  advert_service().set_age_restricted(preferences::get_int(AgreementKey) != at_least_13);
}

void answer_age(AgeAnswer answer) {
  preferences::set_int(AgreementKey, answer);
  restrict_by_age();
}

}  // namespace

Ref<InterstitialAdManager> InterstitialAdManager::Instance() {
  // Falls back to a search for callers that come before `on_create` has set the instance.
  return instance ? instance : find<InterstitialAdManager>();
}

void InterstitialAdManager::on_create() {
  if (keep_first_across_scenes(instance, *this)) every(0, adCooldownTime, [this] { LoadAdEvery18Minutes(); });
}

void InterstitialAdManager::on_start() {
  if (preferences::get_int(AgreementKey) > unanswered) RequestAndShowInterstitial();
}

void InterstitialAdManager::on_scene_loaded(std::string_view scene) {
  if (scene == "EscenaMenu") RequestAndShowInterstitial();
}

void InterstitialAdManager::RequestAndShowInterstitial() {
  restrict_by_age();
  // Drops the advert held so far, so until the new one arrives `ShowInterstitial` has nothing to
  // show.
  interstitial.reset();
  const auto loaded = [this](std::shared_ptr<Advert> advert) {
    interstitial = std::move(advert);
    ShowInterstitial();
  };
  advert_service().load({.kind = Advert::Kind::interstitial,
                         .unit = configuration::text("adverts.interstitial_unit"),
                         .owner = this,
                         .loaded = loaded,
                         .failed = [](const std::string& message) { log::info("Failed to load: {}", message); }});
  log::info("Interstitial is requested");
}

void InterstitialAdManager::ShowInterstitial() {
  if (!interstitial) return log::info("Interstitial is not ready yet");
  interstitial->dismissed.add(*this, [this] {
    log::info("HandleAdDismissed event received");
    interstitial.reset();
    // The cooldown counts from closing, not from showing.
    lastAdShownTime = clock::now();
  });
  interstitial->show();
}

void InterstitialAdManager::LoadAdEvery18Minutes() {
  // Closed at 500, the tick at 1080 sees 580 and skips; the one at 2160 sees 1660 and requests.
  if (clock::now() - lastAdShownTime >= adCooldownTime) return RequestAndShowInterstitial();
  log::info("Ad skipped, because it was shown recently.");
}

void InterstitialAdManager::Soglashenie13Let() {
  answer_age(under_13);
}

void InterstitialAdManager::SoglashenieBolshe13Let() {
  answer_age(at_least_13);
}

void Publicidad::on_create() {
  keep_first_across_scenes(publicidad, *this);
}

}  // namespace encerrado
