/*
 * Keeps the coin balance in the preferences and sells the special object for it. CoinButtonHandler
 * takes the price through CoinManager and stores a flag, which SpecialObjectManager reads when it
 * starts. MoneyCounter stands apart: its number lives only in its text.
 */
#include "game/menu/coins.h"

#include <charconv>

#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/settings/preference_keys.h"

namespace encerrado {
void CoinManager::on_start() {
  // The stored balance, or the key's default, replaces the member's initial 150.
  coins = preferences::get_int(preference_keys::Coins, preference_keys::Coins_default);
  show();
}

void CoinManager::show() {
  if (coinText) coinText->text = fmt::format("Coins: {}", coins);
}

void CoinManager::store() {
  preferences::set_int(preference_keys::Coins, coins);
  preferences::save();
  show();
}

// An exact balance is enough: 100 coins pay a price of 100 and leave 0.
bool CoinManager::SpendCoins(int amount) {
  if (coins < amount) return false;
  coins -= amount;
  store();
  return true;
}

void CoinManager::AddCoins(int amount) {
  coins += amount;
  store();
}

void CoinButtonHandler::on_enable() {
  specialObjectActivated = preferences::get_flag(preference_keys::SpecialObjectActivated);
  log::info("Loaded SpecialObjectActivated: {}", specialObjectActivated ? "True" : "False");
  // Works both ways: an object left visible in the scene is hidden while the flag is unset.
  set_active(specialObject, specialObjectActivated);
}

void CoinButtonHandler::on_start() {
  if (actionButton) actionButton->clicked.add(*this, &CoinButtonHandler::CheckAndActivateSpecialObject);
}

void CoinButtonHandler::play(const Sound& sound) {
  if (audioSource && sound) audioSource->play_one_shot(sound);
}

void CoinButtonHandler::CheckAndActivateSpecialObject() {
  if (!coinManager) return log::error("CoinManager не назначен!");
  log::info("Current Coins: {}", coinManager->GetCoins());
  // Uses the same comparison as SpendCoins, with nothing changing the balance in between, so the
  // result of the later call needs no check. 99 coins are refused; 150 leave 50.
  if (coinManager->GetCoins() < activationCost) {
    log::info("Not enough coins, playing error sound.");
    return play(errorSound);
  }
  log::info("Enough coins, activating special object.");
  coinManager->SpendCoins(activationCost);
  if (specialObject) {
    specialObject->set_active(true);
    specialObjectActivated = true;
  }
  set_active(panelToDisable, false);
  preferences::set_flag(preference_keys::SpecialObjectActivated, specialObjectActivated);
  preferences::save();
  play(successSound);
}

void SpecialObjectManager::on_start() {
  if (preferences::get_flag(preference_keys::SpecialObjectActivated)) set_active(specialObject, true);
}

void MoneyCounter::on_start() {
  _moneyCounter = get<Text>();
}

void MoneyCounter::AddMoney() {
  if (!_moneyCounter) return;
  const std::string& shown = _moneyCounter->text;
  long long money = 0;
  // The whole text must be a number, hence the check of `end` as well as `fault`: "250" becomes
  // "350", while "20x" parses as 20 but stops early and so becomes "100".
  const auto [end, fault] = std::from_chars(shown.data(), shown.data() + shown.size(), money);
  // A text that is no number counts from nothing.
  if (fault != std::errc{} || end != shown.data() + shown.size()) money = 0;
  _moneyCounter->text = std::to_string(money + 100);
}

}  // namespace encerrado
