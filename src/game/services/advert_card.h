#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/platform/adverts.h"

namespace encerrado {

class Button;
class Text;

/// Draws the local provider's advert: a plain card of the game's own over everything, which holds the game while it
/// shows. A rewarded one counts down to its reward; either can be closed at any time, an early close forfeiting the
/// reward. It outlives scenes, and only the first of them draws.
class AdvertCard : public Component {
public:
  static inline Ref<AdvertCard> Instance;

  /// Shown while an advert is.
  Ref<Object> card;
  /// What is left to wait, or that the reward has come.
  Ref<Text> status;
  Ref<Button> closeButton;

  void on_create() override;

  /// What the status line says for the card: in English or in Russian.
  static std::string status_for(const LocalAdverts::Card& shown, bool english);

private:
  void draw(const std::optional<LocalAdverts::Card>& shown);
};

}  // namespace encerrado
