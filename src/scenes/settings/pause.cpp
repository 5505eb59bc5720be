#include "scenes/settings/pause.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "game/audio/sound_pausing.h"
#include "game/effects/camera_filters.h"
#include "game/effects/horror_effect.h"
#include "game/effects/post_processing.h"
#include "game/menu/boton_configuracion.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"
#include "game/player/touch_controls.h"
#include "game/player/ui_canvas.h"
#include "game/psychopath/cues.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/settings/brightness.h"
#include "game/settings/pause_buttons.h"
#include "game/settings/quality_look.h"
#include "game/tools/dynamic_resolution.h"
#include "scenes/house/house_scene.h"
#include "scenes/settings/settings_panel.h"

namespace encerrado::scenes {
namespace {

/// What the camera does for the settings and the pause: the player's brightness, the look of the quality level, and
/// the blur, which it returns.
CameraBlur& add_pause_camera(const PlayerRig& player) {
  Object& eyes = player.camera->object();
  add_camera_settings(eyes, player.normal_look);
  return eyes.add<CameraBlur>();
}

/// The HUD's icons and the names of their keys, which the pause hides and brings back at the opacity that the HUD
/// has while the game runs.
Refs<Graphic> hud_icons(const Hud& hud) {
  Refs<Graphic> icons;
  const auto take = [&](Graphic& graphic) {
    graphic.set_alpha(BotonConfiguracion::hud_opacity);
    icons.emplace_back(graphic);
  };
  for (const Ref<Image>& image : hud.canvas->object().get_all_in_children<Image>()) {
    if (image->sprite && image->color.a > 0) take(*image);
  }
  for (const Ref<Text>& key : hud.canvas->object().get_all_in_children<Text>()) {
    if (key->object().name() == "Key") take(*key);
  }
  return icons;
}

void wire_psychopath(BotonConfiguracion& pause, const Psicopata& him) {
  pause.animator = him.get<Animator>();
  pause.navAgent = him.get<NavAgent>();
  // The senses and the steps, which act in every frame. His states stay as they are: switching one off and on again
  // would start it afresh.
  pause.enemyAiScripts = {him.object().get_in_children<VistaPsicopata>(), him.get<Pasos>()};
}

struct PausePanel {
  Ref<Object> veil;
  Ref<BotonResumir> resume;
};

PausePanel add_pause_panel(Object& canvas, BotonConfiguracion& pause) {
  const PanelFrame frame = add_panel_frame(canvas, "Pause screen", {"Paused", "Пауза"}, 4);
  Object& panel = *frame.panel;
  auto& resume = add_button(panel, {"Resume", "Продолжить"}, frame.row(0)).object().add<BotonResumir>();
  resume.pauseManager = pause;
  add_button(panel, {"Settings", "Настройки"}, frame.row(1)).object().add<BotonOptions>();
  add_button(panel, {"Look sensitivity", "Чувствительность"}, frame.row(2)).object().add<SensitivityOptions>();
  add_button(panel, {"Main menu", "Главное меню"}, frame.row(3)).object().add<BotonMenu>();
  return {frame.veil, resume};
}

}  // namespace

void add_pause(HouseScene& scene) {
  // The game's sounds stand still while time does, as its timelines, animations and agents do. The listener stays on,
  // so that the panels' clicks are heard.
  Object::create("Sound pausing").add<GameSpeedAudioController>();
  Object& canvas = add_canvas("Pause", order::panels).object();

  UI_Canvas& panels = *scene.hud.parts;
  auto& pause = panels.configuracion->add<BotonConfiguracion>();
  pause.blur = add_pause_camera(scene.player);
  pause.Corazon_Y_Respiracion = scene.player.horror->audioSource->object();
  pause.imagesHUD = hud_icons(scene.hud);
  pause.playerController = scene.player.walk;
  pause.playerLookpad = scene.player.look;
  if (scene.psicopata) wire_psychopath(pause, *scene.psicopata);

  const PausePanel main = add_pause_panel(canvas, pause);
  panels.cartel_configuracion = main.veil;
  Ref<PressButton> back_from_settings;
  panels.panel_settings =
      add_settings_panel(canvas, {.brightness = scene.player.camera->get<BrightnessManager>(),
                                  .add_back = [&](Object& back) { back_from_settings = back.add<BotonBack>(); },
                                  .resolution = scene.player.camera->object().add<DynamicResolution>()});
  Ref<PressButton> back_from_sensitivity;
  panels.sensitivity_settings = add_sensitivity_panel(
      canvas, *scene.hud.look_pad, [&](Object& back) { back_from_sensitivity = back.add<BotonBackInSensi>(); });

  auto& keys = canvas.add<PauseBackKey>();
  keys.pause = pause;
  keys.resume = main.resume;
  keys.back_from_settings = back_from_settings;
  keys.back_from_sensitivity = back_from_sensitivity;
}

}  // namespace encerrado::scenes
