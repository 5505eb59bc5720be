/*
 * Shows the current day and passes it on to the house. Enabling the caption reads the day from
 * EstadoEscena, switches that day's objects and then raises OnNightChange, which DoorManager
 * listens to while it is enabled. DayManager keeps a separate day count of its own and announces
 * it through OnDayChanged.
 */
#include "game/flow/days.h"

#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "game/flow/estado_escena.h"
#include "game/house/doors.h"
#include "game/services/interstitial_ad_manager.h"
#include "game/text/manager_idioma.h"

namespace encerrado {

void UI_Hora::on_enable() {
  const Ref texto = get<Text>();
  // Reading the flag also clears it, so it holds for one caption. The extra day returns here: no
  // objects are switched, no event is raised and no advert is requested.
  if (std::exchange(*IsExtraDayDisplay, false)) {
    texto->text = translated_or_english("Extra Day", "Дополнительный день");
    texto->color = {0.1F, 0.9F, 0.9F, 1};
    return;
  }
  if (!EstadoEscena::estadoEscena) return log::warning("EstadoEscena не инициализирована!");
  if (!texto) return log::error("Компонент Text не найден на объекте!");
  if (!ManagerIdioma::managerIdioma) log::warning("ManagerIdioma не найден. Используется язык по умолчанию.");

  const int hora = EstadoEscena::estadoEscena->hora;
  const bool last = hora == EstadoEscena::last_day;
  // The day counts from 0 but is shown from 1: 0 reads "Day 1", 4 reads "Day 5", and 5 has a
  // caption of its own.
  texto->text = last ? translated_or_english("The Last Day", "Последний день")
                     : translated_or_english(fmt::format("Day {0}", hora + 1), fmt::format("День {0}", hora + 1));
  texto->color = last ? Color{0.8F, 0, 0, 1} : colors::white;

  if (hora >= 0 && hora < std::ssize(dayObjects)) {
    const DayObjects& today = dayObjects[static_cast<std::size_t>(hora)];
    ManageObjects(today.activateObjects, today.deactivateObjects);
  } else {
    log::warning("Не удалось обработать объекты для дня {0}. Проверьте массив dayObjects.", hora);
  }
  // Raised after the objects have been switched, and also for a day that has no entry in
  // dayObjects.
  OnNightChange(hora);

  const Ref adverts = InterstitialAdManager::Instance();
  // In the numbers the player sees, these are days 2, 3 and 5 and the last day.
  if (adverts && (hora == 1 || hora == 2 || hora == 4 || last)) adverts->RequestAndShowInterstitial();
}

void UI_Hora::ManageObjects(const Refs<Object>& activateObjects, const Refs<Object>& deactivateObjects) {
  set_active(activateObjects, true);
  set_active(deactivateObjects, false);
}

void DoorManager::HandleNightChange(int night) {
  // currentNight starts at -1, so the first night counts as a change as well. The same night
  // announced twice closes nothing the second time.
  if (std::exchange(currentNight, night) != night) CloseAllDoors();
}

void DoorManager::CloseAllDoors() {
  for (const Ref<Puerta>& puerta : puertas) {
    if (puerta && puerta->esta_abierta) puerta->accion_general();
  }
}

void DayManager::KnifePicked() {
  knifePicked = true;
  // Written out at once, so the flag is stored before listeners hear of the new day.
  preferences::set_flag("KnifePicked", true);
  preferences::save();
  OnDayChanged(currentDay = EstadoEscena::last_day);
}

void DayManager::AdvanceDay() {
  // On the last day the count stays as it is and no event is raised.
  if (currentDay < EstadoEscena::last_day) OnDayChanged(++currentDay);
}

void DayManager::PlayerDied() {
  if (!knifePicked) currentDay = EstadoEscena::last_day;
  OnDayChanged(currentDay);
}

}  // namespace encerrado
