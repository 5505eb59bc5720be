#pragma once

#include "game/player/ui_canvas.h"
#include "scenes/widgets/widgets.h"

namespace encerrado {
class Controlador;
class FP_Button;
class FP_Joystick;
class FP_Lookpad;
class TextoManager;
class UI_CManager;
}  // namespace encerrado

namespace encerrado::scenes {

/// All that is drawn over the house. It shows the touch controls or the keys, as the game is being played.
struct Hud {
  /// The controls and what they aim at. Close-ups and deaths disable it.
  Ref<Canvas> canvas;
  /// Over the black screen and the eyelids, and never disabled.
  Ref<Canvas> captions;
  Ref<UI_Canvas> parts;
  Ref<Controlador> controlador;
  Ref<FP_Joystick> joystick;
  Ref<FP_Lookpad> look_pad;
  /// The touch kit's run and jump buttons, and the fire button as a place to aim from; none with a keyboard.
  Ref<FP_Button> run;
  Ref<FP_Button> jump;
  Ref<FP_Button> fire;
  /// Hidden while the player is crouched under something and cannot stand up.
  Ref<Object> drop_button;
  Ref<Object> use_button;
  Ref<UI_CManager> messages;
  Ref<TextoManager> names;
  Ref<Object> black_screen;
  /// Transparent until a wound, or a hard landing.
  Ref<Image> wounds;
  Ref<Image> fall;
  /// An eye that fills while he peers through the slats at a hidden player. Hidden until then.
  Ref<Image> peering;
  /// The night on which he is blind: what it is, and what it is for. Hidden unless the set-up shows them.
  Ref<Object> blind_notice;
  Ref<Object> practice_notice;

  /// Names the object when the player aims at it.
  void name(Object& object, const Words& words) const;
};

Hud build_hud();

}  // namespace encerrado::scenes
