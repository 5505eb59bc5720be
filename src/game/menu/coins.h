#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace encerrado {

class AudioSource;
class Button;
class Text;

/// The player's coins, kept in the preferences. Nothing in the game earns any.
class CoinManager : public Component {
public:
  int coins = 150;
  Ref<Text> coinText;

  void on_start() override;

  int GetCoins() const { return coins; }
  /// Nothing changes when there are too few.
  bool SpendCoins(int amount);
  void AddCoins(int amount);

private:
  void store();
  void show();
};

/// Buys the special object that then stands in the house.
class CoinButtonHandler : public Component {
public:
  static constexpr int activationCost = 100;

  Ref<Object> specialObject;
  Ref<Object> panelToDisable;
  Ref<Button> actionButton;
  Ref<CoinManager> coinManager;
  Sound successSound;
  Sound errorSound;
  Ref<AudioSource> audioSource;
  bool specialObjectActivated = false;

  void on_enable() override;
  void on_start() override;

  void CheckAndActivateSpecialObject();

private:
  void play(const Sound& sound);
};

/// In the house: shows the special object once it was bought.
class SpecialObjectManager : public Component {
public:
  Ref<Object> specialObject;

  void on_start() override;
};

/// A number that counts up by a hundred; it touches no balance.
class MoneyCounter : public Component {
public:
  void on_start() override;
  void AddMoney();

private:
  Ref<Text> _moneyCounter;
};

}  // namespace encerrado
