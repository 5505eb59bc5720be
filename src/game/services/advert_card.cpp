/*
 * Mirrors the local provider's advert on screen. Each change of the card reaches `draw`, which
 * shows or hides the panel and words the status line, while the close button only tells the
 * provider to close.
 */
#include "game/services/advert_card.h"

#include <cmath>

#include "engine/core/core.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/text/manager_idioma.h"

namespace encerrado {

void AdvertCard::on_create() {
  // A duplicate leaves here, before it can subscribe and draw as well.
  if (!keep_first_across_scenes(Instance, *this)) return;
  the<LocalAdverts>().card_changed.add(*this, [this](const std::optional<LocalAdverts::Card>& shown) { draw(shown); });
  if (closeButton) closeButton->clicked.add([] { the<LocalAdverts>().close_card(); });
  set_active(card, false);
}

std::string AdvertCard::status_for(const LocalAdverts::Card& shown, bool english) {
  if (shown.kind == Advert::Kind::interstitial)
    return english ? "The game goes on in a moment." : "Игра сейчас продолжится.";
  if (shown.seconds_left <= 0)
    return english ? "Reward received. You may close this." : "Награда получена. Можно закрыть.";
  // Rounded up, so 4.2 seconds read as 5 and 0.1 as 1; zero is already handled above.
  const int seconds = static_cast<int>(std::ceil(shown.seconds_left));
  return english ? fmt::format("Your reward in {} s", seconds) : fmt::format("Награда через {} с", seconds);
}

void AdvertCard::draw(const std::optional<LocalAdverts::Card>& shown) {
  set_active(card, shown.has_value());
  if (!shown || !status) return;
  // Without a language manager the text is English; with one, any language number but 0 gives
  // Russian.
  const Ref<ManagerIdioma> language = ManagerIdioma::managerIdioma;
  status->text = status_for(*shown, !language || language->ObtenerIdioma() == 0);
}

}  // namespace encerrado
