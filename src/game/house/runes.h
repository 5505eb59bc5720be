#pragma once

#include <string>
#include <vector>

#include "game/player/elemento.h"

// The fourteen runes hidden about the house, and the count of them that lasts from one launch to the next.
namespace encerrado {

class AudioSource;
class Text;
class UI_CManager;

/// Counts the runes collected, in this launch and every earlier one. One lives for the whole launch; the counter that
/// each later scene builds hands its text, sound, glitch and display to that one before it goes, so that a second run
/// glitches, sounds and counts as the first did.
class RuneCounter : public Component {
public:
  static inline Ref<RuneCounter> instance;

  Ref<Text> runeCounterText;
  Ref<AudioSource> soundEffect;
  Ref<Component> analogGlitch;
  int runeCount = 0;
  static constexpr int totalRunes = 14;
  /// In the order of collection.
  std::vector<std::string> collectedRunes;
  std::string actionTextEspañol = "Acción realizada con éxito";
  std::string actionTextEnglish = "Action completed successfully";
  Ref<UI_CManager> uiManager;

  static void AddRune(const std::string& runeId);
  static bool IsRuneCollected(const std::string& runeId);
  static bool IsRuneSaved(const std::string& runeId);
  static bool AreAllRunesCollected() { return instance && instance->runeCount > totalRunes - 1; }

  void on_create() override;
  void on_start() override;

private:
  void show_count() const;
  Sequence glitch();
};

/// A rune. Used in any way, it is collected and gone; a rune collected in an earlier run is gone from the start.
class Runes : public Elemento {
public:
  std::string runeId;

  void accion_general() override { collect(); }
  void accion_secundaria(bool /*expulsarHaciaAdelante*/) override { collect(); }
  void on_start() override;

private:
  void collect();
};

}  // namespace encerrado
