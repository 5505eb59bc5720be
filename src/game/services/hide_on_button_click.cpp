#include "game/services/hide_on_button_click.h"

#include "engine/platform/preferences.h"
#include "engine/ui/controls.h"
#include "game/services/interstitial_ad_manager.h"

namespace encerrado {
namespace {

constexpr std::string_view HideKey = "ObjectHidden";

}  // namespace

void HideOnButtonClick::on_start() {
  acceptButton->clicked.add(*this, &HideOnButtonClick::HideObject);
  declineButton->clicked.add(*this, &HideOnButtonClick::HideObject);
  targetObject->set_active(!preferences::get_flag(HideKey));
}

void HideOnButtonClick::HideObject() {
  preferences::set_flag(HideKey, true);
  preferences::save();
  targetObject->set_active(false);
  if (std::exchange(adTriggered, true)) return;
  // A delayed call, because this component may be on the panel that it has just hidden.
  after(1, [] {
    if (const Ref<InterstitialAdManager> adverts = InterstitialAdManager::Instance())
      adverts->RequestAndShowInterstitial();
  });
}

}  // namespace encerrado
