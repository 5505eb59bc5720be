/*
 * Reads two stored flags at start: agreed hides the panel, declined quits, and neither shows the
 * panel and waits for a button. Both answers go through `record`, which saves before the panel
 * closes or the game quits.
 */
#include "game/menu/terms_agreement.h"

#include "engine/core/stage.h"
#include "engine/platform/preferences.h"
#include "engine/ui/controls.h"
#include "game/settings/preference_keys.h"

namespace encerrado {
namespace {

// The flags are written as a pair, so a new answer clears the opposite one.
void record(bool agreed) {
  preferences::set_int(preference_keys::HasAgreedToTerms, agreed ? 1 : 0);
  preferences::set_int(preference_keys::HasDeclinedToTerms, agreed ? 0 : 1);
  preferences::save();
}

}  // namespace

void TermsAgreement::on_start() {
  // Tested first, so an agreement wins if both flags are 1.
  if (preferences::get_int(preference_keys::HasAgreedToTerms) == 1) {
    set_active(agreementPanel, false);
    log::info("User has already agreed to the terms.");
  } else if (preferences::get_int(preference_keys::HasDeclinedToTerms) == 1) {
    log::info("User has declined the terms. Exiting the game.");
    stage::quit();
  } else {
    set_active(agreementPanel, true);
  }
  if (agreeButton) agreeButton->clicked.add(*this, &TermsAgreement::agree);
  if (declineButton) declineButton->clicked.add(*this, &TermsAgreement::decline);
}

void TermsAgreement::agree() {
  record(true);
  log::info("User agreed to the terms.");
  set_active(agreementPanel, false);
}

void TermsAgreement::decline() {
  record(false);
  log::info("User declined the terms.");
  stage::quit();
}

}  // namespace encerrado
