#include "commands.h"
#include "engine/platform/adverts.h"
#include "engine/platform/files.h"
#include "engine/ui/text.h"
#include "game/services/advert_card.h"
#include "game/services/internet_checker.h"
#include "game/services/save_failure_notice.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// What the services show over the house: an advert's card, the panel of a lost connection, and a save that failed.
const TourLeg notices{
    "notices", [](Session& session) {
      enter_house(session);
      for (const Advert::Kind kind : {Advert::Kind::interstitial, Advert::Kind::rewarded}) {
        std::shared_ptr<Advert> shown;
        advert_service().load({.kind = kind,
                               .unit = "local-tour",
                               .owner = AdvertCard::Instance.get(),
                               .loaded =
                                   [&](std::shared_ptr<Advert> advert) {
                                     shown = std::move(advert);
                                     shown->show();
                                   },
                               .failed = [](const std::string&) {}});
        session.expect("the card", [] { return AdvertCard::Instance->card->active(); }, 3);
        session.wait(0.3F);
        session.shot(kind == Advert::Kind::rewarded ? "advert_rewarded" : "advert_interstitial");
        the<LocalAdverts>().close_card();
        session.wait(0.2F);
      }
      // As a lost connection would show it, a few seconds into its countdown.
      Internet_Checker& checker = *Internet_Checker::Instance;
      checker.noInternetPanel->set_active(true);
      checker.statusReportText->text = "17";
      session.wait(0.3F);
      session.shot("no_connection");
      checker.ClosePanelManually();
      // As a full disk would show it.
      auto& folder = the<DataFolder>();
      folder.save_failed({folder.file("preferences.toml"), std::make_error_code(std::errc::no_space_on_device)});
      session.wait(0.3F);
      session.shot("not_saved");
    }};

}  // namespace
}  // namespace encerrado::playtest
