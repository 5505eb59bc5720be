#pragma once

#include "engine/audio/audio_clip.h"
#include "game/cooldown.h"
#include "game/player/elemento.h"
#include "game/player/player_trigger.h"
#include "game/text/ui_cmanager.h"

namespace encerrado {

class AudioSource;

/// A message that a scene writes, for the scene's `UI_CManager`.
struct SceneMessage {
  std::string statusClosedEnglish = "Text in English";
  std::string statusClosedEspañol = "Texto en español";
  std::shared_ptr<Sprite> statusImage;

  void show(float hold = 1) const;
};

/// Shows its message before its first frame.
class StartTextImageDisplay : public Component, public SceneMessage {
public:
  void on_start() override { show(); }
};

/// Shows its message whenever the player enters.
class TriggerTextDisplay : public PlayerTrigger, public SceneMessage {
public:
  void on_player_enter(Collider& /*player*/) override { show(); }
};

/// Shows its message seven seconds after it starts, and when the player enters.
class TextImageDisplay : public PlayerTrigger, public SceneMessage, public MessageSource {
public:
  bool shouldStart = true;
  bool triggerOnce = true;
  float textDisplayDuration = 1;

  void on_start() override;
  void on_player_enter(Collider& player) override;

private:
  bool hasTriggered = false;
};

/// Something that answers a use with a line and a sound.
class TextInteraction : public Elemento {
public:
  Ref<UI_CManager> uiManager;
  Ref<AudioSource> audioSource;
  Sound actionSound;
  float interactionCooldown = 3;
  float textDisplayDuration = 1;
  std::string actionTextEnglish = "Action completed successfully";
  std::string actionTextEspañol = "Acción realizada con éxito";

  void accion_general() override;
  void on_start() override;

private:
  Cooldown cooldown_;
};

}  // namespace encerrado
