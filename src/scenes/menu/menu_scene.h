#pragma once

#include "engine/core/object.h"

namespace encerrado {
class AudioSource;
class EstadoMenu;
class MenuCameraTransform;
}  // namespace encerrado

namespace encerrado::scenes {

void build_menu_scene();

/// The lit room behind the panels, with the psychopath in it, and the camera that glides between its views.
struct MenuRoom {
  Ref<MenuCameraTransform> camera;
  /// Wears the chosen skin.
  Ref<Object> psychopath_body;
  /// Shown once it was bought.
  Ref<Object> lantern;
  Ref<AudioSource> music;
};

MenuRoom build_menu_room();

}  // namespace encerrado::scenes
