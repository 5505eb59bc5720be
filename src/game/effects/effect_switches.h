#pragma once

#include "engine/render/environment.h"
#include "game/effects/camera_filters.h"

namespace encerrado {

/// Switches a brightness filter off at the start.
class OldFilterSetActive : public Component {
public:
  Ref<BrightnessFilter> filter;

  void on_start() override { filter->set_enabled(false); }
};

/// For the buttons that open and leave the settings.
class EffectsFalseTrue : public Component {
public:
  Ref<Object> effects;

  void Settings() const { effects->set_active(true); }
  void Resume() const { effects->set_active(false); }
};

class _Fog : public Component {
public:
  static void Example() { environment().fog.enabled = true; }
};

}  // namespace encerrado
