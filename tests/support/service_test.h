#pragma once

#include "engine/platform/adverts.h"
#include "engine/platform/configuration.h"
#include "engine/ui/ui.h"
#include "support/world_test.h"

namespace encerrado {

/// A world with a canvas, in which something draws the adverts' card.
class ServiceTest : public WorldTest {
public:
  ServiceTest() {
    adverts.card_changed.add([this](const std::optional<LocalAdverts::Card>& card) {
      if (card && !showing_) cards.push_back(*card);
      showing_ = card.has_value();
    });
  }

  Object& panel() { return add_widget(canvas.object(), "Panel"); }
  Button& button() {
    Object& object = panel();
    object.add<Image>();
    return object.add<Button>();
  }

  LocalAdverts& adverts = the<LocalAdverts>();
  Canvas& canvas = add_canvas("Canvas");
  /// Every card that has been shown.
  std::vector<LocalAdverts::Card> cards;

private:
  bool showing_ = false;
};

}  // namespace encerrado
