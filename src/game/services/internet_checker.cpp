/*
 * Checks the connection in an endless loop and reacts to each result. A check first asks the
 * platform, then tries the configured addresses until one answers. Success closes the panel;
 * failure depends on the scene: nothing in two of them, a pause and the panel in the house, the
 * panel alone elsewhere.
 */
#include "game/services/internet_checker.h"

#include "engine/core/core.h"
#include "engine/platform/configuration.h"
#include "engine/platform/web.h"
#include "engine/ui/controls.h"
#include "game/menu/boton_configuracion.h"

namespace encerrado {
namespace {

constexpr float probe_timeout = 10;

void pause_the_house() {
  log::info("Потеря интернета в игровой сцене. Активирую паузу и показываю панель...");
  if (const Ref<BotonConfiguracion> pause = find<BotonConfiguracion>()) return pause->ActivarPausa();
  log::error("Не удалось найти скрипт 'BotonConfiguracion' в сцене 'EscenaJuego'!");
}

}  // namespace

Internet_Checker::Internet_Checker() : checkUrls{configuration::texts("network.probes")} {}

void Internet_Checker::on_create() {
  keep_first_across_scenes(Instance, *this);
}

// With a UI reference missing, the component switches itself off and the checking loop never
// starts.
void Internet_Checker::on_start() {
  if (!noInternetPanel || !statusReportText || !okButton) {
    log::error("ОШИБКА: Не все UI элементы назначены!");
    return set_enabled(false);
  }
  okButton->clicked.add(*this, &Internet_Checker::ClosePanelManually);
  noInternetPanel->set_active(false);
  start(check_periodically());
}

Sequence Internet_Checker::check_periodically() {
  while (true) {
    // The wait begins only when the check has ended, so slow probes stretch the period: three that
    // each time out after 10 seconds put 210 seconds, not 180, between two starts.
    co_await check();
    co_await real_seconds(checkInterval);
  }
}

Sequence Internet_Checker::check() {
  if (!web::reachable()) co_return connection_lost();
  // Loops over a copy, since `checkUrls` is public and could change while a probe is awaited. An
  // empty list counts as a lost connection.
  for (const std::string& url : std::vector{checkUrls}) {
    const web::Request probe = web::get(url, {.timeout = probe_timeout, .discard_body = true});
    co_await probe.finished();
    if (probe.succeeded()) co_return connection_found();
  }
  connection_lost();
}

void Internet_Checker::connection_found() {
  log::info("Интернет соединение доступно.");
  ClosePanelManually();
}

void Internet_Checker::connection_lost() {
  log::warning("Интернет соединение потеряно!");
  const std::string scene{stage::current()};
  if (scene == "EscenaPatio" || scene == "GameOver") {
    return log::info("Потеря интернета в сцене '{}', но никаких действий не требуется.", scene);
  }
  if (scene == "EscenaJuego") pause_the_house();
  // A panel that is already up keeps its running countdown instead of starting over at every
  // failed check.
  if (!noInternetPanel || noInternetPanel->active_self()) return;
  countdown_.stop();
  countdown_ = start(count_down());
}

Sequence Internet_Checker::count_down() {
  noInternetPanel->set_active(true);
  for (float left = panelDisplayDuration; left > 0; left -= clock::real_delta()) {
    statusReportText->text = std::to_string(static_cast<int>(std::ceil(left)));
    // With the defaults of 20 and 5 seconds, the button can be pressed once `left` has fallen to
    // 15.
    okButton->interactable = panelDisplayDuration - left >= buttonActivationDelay;
    co_await next_frame();
  }
  noInternetPanel->set_active(false);
}

// Serves the button and a restored connection alike. The countdown must stop too, or it would go
// on running behind the hidden panel.
void Internet_Checker::ClosePanelManually() {
  set_active(noInternetPanel, false);
  countdown_.stop();
}

}  // namespace encerrado
