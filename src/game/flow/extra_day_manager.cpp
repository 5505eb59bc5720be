/*
 * Offers the player one more day in return for a rewarded advert, and otherwise leads to the bad
 * ending. An offer freezes the player and the agents, checks the connection and then loads the
 * advert. The callbacks that follow end in either GrantExtraDay or EndGame, and both go through
 * close_offer to release the agents and hide the panels. Two flags steer this: isChoiceActive
 * while an offer is open, and extraDayAlreadyUsed once the day has been given.
 */
#include "game/flow/extra_day_manager.h"

#include "engine/core/core.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/adverts.h"
#include "engine/platform/configuration.h"
#include "engine/platform/web.h"
#include "engine/ui/controls.h"
#include "game/flow/jugador.h"

namespace encerrado {
namespace {

constexpr float probe_timeout = 5;

void set_stopped(const Refs<NavAgent>& agents, bool stopped) {
  for (const Ref<NavAgent>& agent : agents) {
    if (agent) agent->stopped = stopped;
  }
}

}  // namespace

void ExtraDayManager::on_create() {
  // The first one created keeps the place; a later one still connects its own buttons.
  if (!Instance) Instance = this;
  watchAdButton->clicked.add(*this, &ExtraDayManager::ShowRewardedAd);
  declineButton->clicked.add(*this, &ExtraDayManager::DeclineExtraDay);
  okNoInternetButton->clicked.add(*this, &ExtraDayManager::EndGame);
  okAdFailedButton->clicked.add(*this, &ExtraDayManager::EndGame);
  show_only(nullptr);
}

void ExtraDayManager::OfferExtraDayChoice() {
  if (extraDayAlreadyUsed) {
    log::info("Дополнительный день уже был использован. Конец игры.");
    // The day is given once, so a second request goes straight to the ending with no panel.
    return EndGameWithoutUI();
  }
  // A call made while the offer is open changes nothing. The flag is cleared when the offer
  // closes.
  if (std::exchange(isChoiceActive, true)) return;
  if (const Ref<Jugador> player = find<Jugador>()) {
    // Stops the death and respawn already under way, which would otherwise run on behind the
    // offer.
    player->StopAllDeathAndRespawnProcesses();
    player->movimiento_estado(false);
  }
  // Remembered so that close_offer releases the same agents that were stopped here.
  enemies = find_all<NavAgent>();
  set_stopped(enemies, true);
  show_only(extraDayPanel);
  // The handle is kept so that close_offer can stop the check before it answers.
  checking_ =
      start(CheckInternet([this](bool connected) { connected ? request_advert() : show_only(noInternetPanel); }));
}

Sequence ExtraDayManager::CheckInternet(std::function<void(bool)> callback) {
  // The request is a local of the sequence and so lives across the wait. No answer within 5
  // seconds counts as no connection.
  const web::Request probe = web::head(configuration::text("network.extra_day_probe"), {.timeout = probe_timeout});
  co_await probe.finished();
  callback(probe.succeeded());
}

void ExtraDayManager::request_advert() {
  messageText->text = "Загрузка...";
  advert_service().load({.kind = Advert::Kind::rewarded,
                         .unit = configuration::text("adverts.rewarded_unit"),
                         .owner = this,
                         .loaded = [this](std::shared_ptr<Advert> advert) { HandleAdLoaded(std::move(advert)); },
                         .failed = [this](const std::string& message) { HandleAdFailedToLoad(message); }});
}

void ExtraDayManager::HandleAdLoaded(std::shared_ptr<Advert> advert) {
  // Held as a member because the advert is shown later, when the player presses the button. Until
  // then ShowRewardedAd finds null and only changes the message.
  rewardedAd = std::move(advert);
  rewardedAd->rewarded.add(*this, [this](int /*amount*/, const std::string& /*type*/) {
    // Set before the day is granted, so that HandleAdDismissed can tell a paid advert from one
    // closed early.
    rewardGranted = true;
    GrantExtraDay();
  });
  rewardedAd->dismissed.add(*this, &ExtraDayManager::HandleAdDismissed);
  rewardedAd->failed_to_show.add(*this, [this](const std::string& /*message*/) { show_only(adFailedPanel); });
  messageText->text = "Хотите получить дополнительный день?";
}

void ExtraDayManager::HandleAdFailedToLoad(const std::string& message) {
  // The panel stays open with this text, and the game does not end here.
  messageText->text = "Ошибка загрузки рекламы. Попробуйте позже.";
  log::error("Ad failed to load: {}", message);
}

void ExtraDayManager::ShowRewardedAd() {
  if (!rewardedAd) {
    messageText->text = "Реклама ещё не готова, попробуйте снова...";
    return;
  }
  // Cleared for each showing, so that only a reward from this one counts.
  rewardGranted = false;
  rewardedAd->show();
}

void ExtraDayManager::HandleAdDismissed() {
  if (rewardGranted) return log::info("Реклама закрыта ПОСЛЕ получения награды. Все в порядке.");
  log::info("Реклама закрыта без получения награды. Конец игры.");
  EndGame();
}

void ExtraDayManager::GrantExtraDay() {
  // A repeated reward stops here, so the respawn starts once.
  if (std::exchange(extraDayAlreadyUsed, true)) return;
  close_offer();
  if (const Ref<Jugador> player = find<Jugador>()) {
    player->movimiento_estado(true);
    player->StartExtraDayRespawn();
  }
}

void ExtraDayManager::EndGame() {
  close_offer();
  rewardedAd.reset();  // or one that is just opening could still pay, in the middle of the ending
  EndGameWithoutUI();
}

void ExtraDayManager::EndGameWithoutUI() {
  // OfferExtraDayChoice can come here without close_offer, so the flag is cleared here too.
  isChoiceActive = false;
  if (const Ref<Jugador> player = find<Jugador>()) player->TriggerBadEnding();
}

void ExtraDayManager::close_offer() {
  isChoiceActive = false;
  // A late answer from the check would otherwise open a panel again after the offer is over.
  checking_.stop();
  show_only(nullptr);
  set_stopped(enemies, false);
}

void ExtraDayManager::show_only(const Ref<Object>& panel) {
  // Null matches no assigned panel and so hides all three. Each panel is dereferenced, so all of
  // them must be set in the scene.
  for (const Ref<Object>& each : {extraDayPanel, noInternetPanel, adFailedPanel}) each->set_active(each == panel);
}

}  // namespace encerrado
