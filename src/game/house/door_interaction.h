#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "game/cooldown.h"
#include "game/player/elemento.h"

namespace encerrado {

class AudioSource;
class BoxCollider;
class Canvas;
class ClipPlayer;
class ElectricalPanel;
class TimelineDirector;
class UI_CManager;

/// A door opened from a button panel, which is seen close up: with the electrical panel powered, a tap opens it, and
/// without, every tap is refused.
class DoorInteraction : public Elemento {
public:
  /// With the clip player that opens it, and its collider.
  Ref<Object> door;
  Ref<Object> panelCamera;
  Ref<Object> mainCamera;
  Ref<Object> panelButton;
  AnimationClip doorOpenAnimation;
  Ref<Canvas> mainCanvas;
  /// The close-up's interface, with its way out.
  Ref<Object> secondaryCanvas;
  bool isDoorOpened = false;
  bool isDoorLocked = true;
  Sound buttonClickSound;
  Sound doorOpenSound;
  /// Played when a tap is refused.
  Ref<TimelineDirector> buttonTimeline;
  Ref<UI_CManager> uiCManager;
  std::string doorLockedMessageEspañol = "Заперто. Нет питания";
  std::string doorLockedMessageEnglish = "Locked. No power";
  std::string doorOpenMessageEspañol = "Дверь открыта";
  std::string doorOpenMessageEnglish = "The door is open";
  float interactionCooldown = 2;
  Ref<ElectricalPanel> electricalPanel;
  bool isPanelActive = false;

  /// Leaves the close-up.
  void OnClosePanelButtonClicked();
  /// The tap of this frame reached the button.
  void button_pressed() { button_hit_ = true; }

  void accion_general() override;
  void on_create() override;
  void on_frame() override;

private:
  Cooldown cooldown_;
  void handle_tap();
  Sequence locked_message();
  Sequence OpenDoor();
  void show_close_up(bool shown);

  Ref<BoxCollider> buttonCollider;
  Ref<AudioSource> audioSource;
  bool button_hit_ = false;
  Task opening_;
  Task message_;
};

/// On the button panel's button: tells its door that a tap reached it.
class DoorPanelButton : public Component {
public:
  Ref<DoorInteraction> door;

  void on_collider_pressed() override {
    if (door) door->button_pressed();
  }
};

}  // namespace encerrado
