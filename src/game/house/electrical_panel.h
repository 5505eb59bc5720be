#pragma once

#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "game/cooldown.h"
#include "game/house/pickups.h"

// The electrical panel whose three tubes power the lifts and the garage's door, its lever, and the tubes themselves.
namespace encerrado {

class AudioSource;
class Renderer;
class UI_CManager;

/// One of the three tubes. Each fits its own socket of the panel alone.
class Tubes : public Objeto {
public:
  enum class Tipo { Tipo_1, Tipo_2, Tipo_3 };

  Tipo tipo = Tipo::Tipo_1;

  HandModel hand_model() const override;
};

/// The panel with three empty sockets. A tube in the hand goes into its own socket, whose wire flickers and lights;
/// with all three in, the panel is powered for good. It takes at most one use every `actionCooldown` seconds.
class ElectricalPanel : public Elemento {
public:
  bool actionCompleted = false;
  /// The tube models in the sockets, hidden until installed.
  Ref<Object> fakeTube1, fakeTube2, fakeTube3;
  /// The wires that light up, one for each socket.
  Ref<Object> wire1, wire2, wire3;
  /// The tube pick-ups in the house, destroyed as they are installed.
  Ref<Object> realTube1, realTube2, realTube3;
  bool tube1Installed = false;
  bool tube2Installed = false;
  bool tube3Installed = false;
  Sound insertSound;
  Ref<UI_CManager> uiManager;
  std::string noTubeTextEspañol = "No tienes la tube necesaria.";
  std::string noTubeTextEnglish = "You don't have the required tube.";
  static constexpr float actionCooldown = 3;
  Cooldown cooldown;

  /// All three sockets are filled.
  bool AllTubesInstalled() const;
  /// Empties every socket and brings back the tubes that are still in the house.
  void ResetAction();

  void accion_general() override;
  void on_create() override;
  void on_frame() override;

private:
  struct Socket {
    Ref<Object>& hand;
    Ref<Object>& fake;
    Ref<Object>& wire;
    Ref<Object>& real;
    bool& installed;
  };
  std::array<Socket, 3> sockets();
  /// Five flickers, then half a second of rising light, in the wire's own hue.
  Sequence glow(Ref<Object> wire);

  Ref<AudioSource> audioSource;
};

/// The lever beside the panel. It flips once, and only once the three tubes are in; nothing reads it.
class SwitchInteraction : public Elemento {
public:
  /// The panel's socket models.
  Ref<Object> fakeTube1, fakeTube2, fakeTube3;
  Sound switchFlipSound;
  Ref<Object> switchObject;
  bool isSwitchFlipped = false;
  float switchRotationAngle = -55;

  void accion_general() override;
  void on_create() override;

private:
  Ref<AudioSource> audioSource;
};

}  // namespace encerrado
