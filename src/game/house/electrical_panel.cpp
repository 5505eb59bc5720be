/*
 * A tube held in the hand is matched to its socket, and installing it shows the socket's model,
 * destroys the pick-up, empties the hand and lights the wire. The installed flags are the panel's
 * state, which AllTubesInstalled reports to whatever needs power. The lever works apart from them:
 * it looks at whether the three socket models are active.
 */
#include "game/house/electrical_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/player/controlador.h"
#include "game/text/manager_idioma.h"
#include "game/text/ui_cmanager.h"

namespace encerrado {
namespace {

/// The flicker is only seen, so it draws from a stream of its own and leaves the run's alone.
Random& flicker() {
  // Being static, the stream runs on from one wire to the next, so their flickers differ, while
  // the fixed seed repeats the same sequence in each run.
  static Random stream{7};
  return stream;
}

}  // namespace

Objeto::HandModel Tubes::hand_model() const {
  switch (tipo) {
    case Tipo::Tipo_1: return {ObjetosEnMano::real_tube_1, hand_state::none};
    case Tipo::Tipo_2: return {ObjetosEnMano::real_tube_2, hand_state::none};
    case Tipo::Tipo_3: return {ObjetosEnMano::real_tube_3, hand_state::none};
  }
  return {};
}

bool ElectricalPanel::AllTubesInstalled() const {
  return tube1Installed && tube2Installed && tube3Installed;
}

std::array<ElectricalPanel::Socket, 3> ElectricalPanel::sockets() {
  // The entries are references to the panel's own members, so writing to a Socket changes the
  // panel. Each row must keep one tube's members together, with the same hand model that
  // Tubes::hand_model gives.
  return {{{ObjetosEnMano::real_tube_1, fakeTube1, wire1, realTube1, tube1Installed},
           {ObjetosEnMano::real_tube_2, fakeTube2, wire2, realTube2, tube2Installed},
           {ObjetosEnMano::real_tube_3, fakeTube3, wire3, realTube3, tube3Installed}}};
}

void ElectricalPanel::on_create() {
  Elemento::on_create();
  audioSource = get<AudioSource>();
}

void ElectricalPanel::on_frame() {
  if (AllTubesInstalled() && !actionCompleted) {
    actionCompleted = true;
    log::info("Все три колбы установлены!");
  }
}

void ElectricalPanel::accion_general() {
  // Taken before anything is checked, so a use with an empty hand costs the wait too: after one at
  // 0 seconds, a tube offered at 2 seconds is ignored.
  if (!cooldown.take(actionCooldown)) return;

  // The tube in the hand is the one whose hand model shows; the pick-ups that lie about do not count.
  auto all = sockets();
  const auto held = std::ranges::find_if(all, [](const Socket& socket) { return ObjetosEnMano::shows(socket.hand); });
  if (held != all.end() && !actionCompleted) {
    // A tube whose socket is already filled does nothing and shows no text. The text is for a hand
    // without a tube, or for a panel already completed.
    if (Socket& socket = *held; !(socket.fake && socket.fake->active()) && !socket.installed) {
      set_active(socket.fake, true);
      socket.installed = true;
      destroy(socket.real);
      if (Controlador::controlador) Controlador::controlador->soltar_objeto();
      start(glow(socket.wire));
      if (audioSource && insertSound) audioSource->play_one_shot(insertSound);
    }
  } else if (uiManager) {
    uiManager->DisplayTextAndImage(translated(noTubeTextEnglish, noTubeTextEspañol), nullptr, 1);
  }
  if (AllTubesInstalled() && !actionCompleted) actionCompleted = true;
}

void ElectricalPanel::ResetAction() {
  for (Socket& socket : sockets()) {
    socket.installed = false;
    set_active(socket.fake, false);
    set_active(socket.real, true);
  }
  // Must be cleared along with the sockets, or accion_general would go on refusing tubes.
  actionCompleted = false;
  if (const Ref lever = get<SwitchInteraction>()) lever->isSwitchFlipped = false;
}

Sequence ElectricalPanel::glow(Ref<Object> wire) {
  const Ref<Renderer> renderer = wire ? wire->get<Renderer>() : Ref<Renderer>{};
  if (!renderer) co_return;
  Material& material = renderer->own_material();
  // Read before the first blink, because at brightness 0 the colour is black and its hue could no
  // longer be recovered.
  const Vec3 hsv = material.color().to_hsv();
  const auto light = [&material, hsv](float brightness) {
    const Color colour = Color::hsv(hsv.x, hsv.y, brightness);
    material.set_color(colour);
    material.set_emission(colour);
  };
  for (int blink = 0; blink < 5; ++blink) {
    light(flicker().range(0.5F, 1.0F));
    co_await seconds(0.05F);
    light(0);
    co_await seconds(0.05F);
  }
  constexpr float rise = 0.5F;
  for (float elapsed = 0; elapsed < rise; elapsed += clock::delta()) {
    // Brightness follows the elapsed share: 0.25 of the 0.5 seconds gives 0.5. The loop ends
    // without reaching exactly 1, so full light is set after it.
    light(std::min(1.0F, elapsed / rise));
    co_await next_frame();
  }
  light(1);
}

void SwitchInteraction::on_create() {
  Elemento::on_create();
  audioSource = get<AudioSource>();
}

void SwitchInteraction::accion_general() {
  // An unassigned model counts as a missing tube and keeps the lever locked.
  const bool all_in = std::ranges::all_of(Refs<Object>{fakeTube1, fakeTube2, fakeTube3},
                                          [](const Ref<Object>& tube) { return tube && tube->active(); });
  if (!all_in) return log::info("Не все колбы активированы. Взаимодействие с переключателем запрещено.");
  if (isSwitchFlipped) return;
  if (switchObject) {
    const Vec3 angles = to_euler(switchObject->rotation());
    // Only the x angle is replaced, by a fixed value and not an added turn; y and z stay as the
    // level placed them.
    switchObject->set_rotation(from_euler({switchRotationAngle, angles.y, angles.z}));
  }
  isSwitchFlipped = true;
  log::info("Переключатель перевёрнут.");
  if (audioSource && switchFlipSound) {
    audioSource->play_one_shot(switchFlipSound);
    log::info("Звук будет проигран.");
  } else {
    log::warning("Источник звука или звук переключателя не назначены.");
  }
}

}  // namespace encerrado
