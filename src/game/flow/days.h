#pragma once

#include <vector>

#include "engine/core/core.h"

namespace encerrado {

class Puerta;

/// The day caption. Each time it is enabled it names the day and makes that day's changes to the house.
class UI_Hora : public Component {
public:
  struct DayObjects {
    Refs<Object> activateObjects;
    Refs<Object> deactivateObjects;
  };

  /// With the day, from 0.
  static inline Event<int> OnNightChange;
  /// Makes the next caption read "Extra Day".
  static inline Lasting<bool> IsExtraDayDisplay;

  std::vector<DayObjects> dayObjects{6};

  static void ManageObjects(const Refs<Object>& activateObjects, const Refs<Object>& deactivateObjects);

  void on_enable() override;
};

/// Closes the doors at each new day.
class DoorManager : public Component {
public:
  Refs<Puerta> puertas;

  void HandleNightChange(int night);
  void CloseAllDoors();

  void on_enable() override { UI_Hora::OnNightChange.add(*this, &DoorManager::HandleNightChange); }
  void on_disable() override { UI_Hora::OnNightChange.remove(*this); }

private:
  int currentNight = -1;
};

/// Records that the knife was taken. The day that the player sees is `EstadoEscena::hora`, not this one's.
class DayManager : public Component {
public:
  static inline Ref<DayManager> Instance;
  static inline Event<int> OnDayChanged;

  int currentDay = 0;
  bool knifePicked = false;

  void KnifePicked();
  void AdvanceDay();
  void PlayerDied();
  int GetCurrentDay() const { return currentDay; }

  void on_create() override { keep_first(Instance, *this); }
};

}  // namespace encerrado
