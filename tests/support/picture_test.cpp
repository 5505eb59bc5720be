/*
 * Sets up a small hidden window with a camera, and reads what the engine draws as whole pictures
 * or single pixels, with helpers to compare them.
 */
#include "support/picture_test.h"

#include "engine/platform/window.h"
#include "engine/render/graphics.h"

namespace encerrado {

PictureTest::PictureTest() {
  install<Window>(Window::Options{.size = picture_size, .hidden = true});
  // Frames that merely pass time are not drawn. A picture is made when `picture` asks for a
  // screenshot.
  install<Graphics>().draws_every_frame = false;
  camera = Object::create("Camera").set_tag("MainCamera").add<Camera>();
}

Bitmap PictureTest::picture() {
  wake();
  return the<Graphics>().screenshot();
}

Color PictureTest::seen_at(Vec3 point) {
  // A point off the screen gives the nearest edge pixel: in a width of 160, x stops at 159.
  const glm::ivec2 pixel = glm::clamp(Vec2{camera->to_screen(point)}, Vec2{0}, picture_size.vec() - 1.0F);
  // Screen heights count upwards and bitmap rows downwards, so y = 0 reads row 89 of 90.
  return picture().at(pixel.x, picture_size.height - 1 - pixel.y);
}

MeshRenderer& PictureTest::card(Vec3 position, Color color, float size) {
  return make<MeshRenderer>(position, Mesh::quad(Vec2{size}), Material::unlit(nullptr, color));
}

testing::Matcher<Color> LooksLike(Color expected, float tolerance) {
  // Alpha is ignored, and the tolerance is a distance in colour space, not a limit for each
  // channel.
  return testing::ResultOf([](const Color& color) { return color.rgb(); }, IsNear(expected.rgb(), tolerance));
}

float difference(const Bitmap& a, const Bitmap& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(a.rgba[i] - b.rgba.at(i));
  // With equal alpha, black against white adds 255 * 3 for each pixel and gives 1.
  return static_cast<float>(sum / (255.0 * 3 * a.width * a.height));
}

void PrintTo(const Color& color, std::ostream* stream) {
  *stream << fmt::format("{} at {:.2f}", color.rgb(), color.a);
}

}  // namespace encerrado
