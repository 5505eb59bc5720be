#pragma once

#include "game/player/objeto.h"

namespace encerrado {

class Text;

/// The psychopath's knife. Three touches warn; the fourth takes it.
class Knife : public Objeto {
public:
  Ref<Text> firstText, secondText, thirdText;
  Sound firstSound, secondSound, thirdSound;
  /// Hidden while a warning shows.
  Ref<Object> duringActionText;
  /// The camera effect that flickers with each warning.
  Ref<Component> analogGlitch;
  int interactionCount = 0;

  void accion_general() override;
  void accion_secundaria(bool expulsarHaciaAdelante) override;
  HandModel hand_model() const override;
  void ResetInteractionCount();
  static void SetAlpha(const Ref<Text>& text, float alpha);

  /// A warning that is cut short leaves nothing on the screen.
  void on_disable() override { end_warning(); }

private:
  static constexpr int warnings = 3;

  Sequence warn(Ref<Text> text, Sound sound);
  void end_warning();
  static void enter_rage();

  Task warning_;
  int glitchEffectCount = 0;
};

}  // namespace encerrado
