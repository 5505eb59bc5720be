/*
 * Polls keys in each frame, or takes a pointer press, and acts at once on a camera, an object or
 * the scene's renderers; the bake alone is put off, to the end of the frame. Points and children
 * are chosen by index: teleport tests it against the list, and CamerasSwitcher wraps it round.
 */
#include "game/tools/shortcuts.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/render/render_target.h"

namespace encerrado {

void GoPro::on_start() {
  fishEyeEffect = mainCamera->get<FishEye>();
  if (!fishEyeEffect) log::error("GoPro: the camera has no FishEye filter");
}

void GoPro::on_frame() {
  if (!input::pressed(Key::T)) return;
  // The exact comparison works because the value was assigned from these same fields; any other
  // value goes to defaultFov first.
  mainCamera->field_of_view = mainCamera->field_of_view == defaultFov ? toggledFov : defaultFov;
  if (fishEyeEffect) fishEyeEffect->set_enabled(!fishEyeEffect->enabled());
}

void ShaderBaker::on_start() {
  dilateMat->set("_BackgroundColor", backgroundColor);
}

void ShaderBaker::on_frame() {
  if (!input::pressed(Key::M)) return;
  start([this]() -> Sequence {
    co_await end_of_frame();
    bake();
  });
}

void ShaderBaker::bake() const {
  const std::shared_ptr<Mesh> mesh = objectToBake->get<MeshRenderer>()->mesh;
  if (!mesh) throw std::logic_error{objectToBake->path() + " has no mesh"};
  const auto layout = RenderTarget::temporary(textureDim);
  const auto dilated = RenderTarget::temporary(textureDim);
  // Stretches texture coordinates from 0..1 to the clip range -1..1: 0.25 * 2 - 1 = -0.5.
  const Mat4 unit_square = compose({-1, -1, 0}, no_rotation, {2, 2, 0});
  layout->clear(backgroundColor);
  draw_mesh(*mesh, unit_square, *uvMaterial, *layout);
  // The spread reads one target while it writes the other, hence the two.
  blit(*layout, *dilated, *dilateMat);
  the<DataFolder>().save("Textures/" + objectToBake->name() + ".png",
                         dilated->read().encode_png(Bitmap::Channels::rgb));
}

void TeleportTest::on_frame() {
  // A key's place here is the index of its point: digit 9 is index 2, and is logged as point 3.
  constexpr std::array keys{Key::digit_7, Key::digit_8, Key::digit_9, Key::digit_4, Key::digit_5, Key::digit_6};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (input::pressed(keys[i])) teleport(i);
  }
}

void TeleportTest::teleport(std::size_t index) const {
  if (index >= teleportPoints.size() || !teleportPoints[index]) {
    log::warning("Точка телепортации не установлена или индекс вне диапазона!");
    return;
  }
  object().set_position(teleportPoints[index]->position());
  log::info("Телепортировались на точку {}", index + 1);
}

void CamerasSwitcher::on_frame() {
  // Without children the modulo below would divide by zero.
  if (!input::pressed(Key::right_mouse_button) || object().children().empty()) return;
  index = (index + 1) % static_cast<int>(object().children().size());
  show_chosen();
}

void CamerasSwitcher::show_chosen() const {
  for (int i = 0; i < std::ssize(object().children()); ++i) object().child(i)->set_active(i == index);
}

void DesactivarElementos::on_start() {
  // Taken once, so a press does not touch meshes added later.
  render = find_all<MeshRenderer>();
}

void DesactivarElementos::on_pointer_down(const PointerEvent& /*event*/) {
  for (const Ref<MeshRenderer>& renderer : render) {
    if (!renderer) continue;
    if (tipo == Tipo::Tipo1) {
      renderer->set_enabled(!renderer->enabled());
    } else {
      // Nothing here keeps the old materials, so a second press does not bring them back.
      renderer->materials.clear();
    }
  }
}

}  // namespace encerrado
