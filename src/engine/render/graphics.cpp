#include "engine/render/graphics.h"

#include <chrono>
#include <optional>

#include "engine/core/search.h"
#include "engine/core/world.h"
#include "engine/platform/window.h"
#include "engine/render/baked_lighting.h"
#include "engine/render/overlay.h"
#include "engine/render/quality.h"
#include "engine/render/scene_pass.h"

namespace encerrado {
namespace {

using Clock = std::chrono::steady_clock;
using detail::Device;

double milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>{duration}.count();
}

/// Of every set, active or not, so that switching one on is no hitch.
void load_baked_light() {
  for (const auto& lighting : find_all<BakedLighting>(Inactive::include)) lighting->set();
}

void run_image_steps(const Camera& camera, std::shared_ptr<RenderTarget> picture, RenderTarget& output) {
  Refs<ImageStep> steps = camera.object().get_all<ImageStep>();
  std::erase_if(steps, [](const Ref<ImageStep>& step) { return !step->live() || !step->changes_image(); });
  if (steps.empty()) return blit(*picture, output);

  // Only the last step works at the output's size.
  for (const Ref<ImageStep>& step : steps) {
    const auto next = step == steps.back() ? nullptr : RenderTarget::temporary(picture->size());
    step->contain([&] { step->render_image(*picture, next ? *next : output); });
    picture = next;
  }
}

}  // namespace

struct Graphics::Parts {
  /// The camera on the screen has a pass of its own, since it looks before the cameras that draw into pictures.
  detail::ScenePass shown_scene;
  detail::ScenePass scene;
  Painter painter;
  /// The scene's pictures, decoded while the rest of it is built and until its first frame is drawn.
  std::optional<Texture::Prepared> decoding;

  /// Draws what the pass has looked for through the camera, and returns the size at which the scene was drawn.
  PixelSize draw(const Camera& camera, detail::ScenePass& scene, RenderTarget& window) {
    const Quality& settings = quality();
    RenderTarget& output = camera.target ? *camera.target : window;
    const PixelSize size =
        output.size().scaled(camera.target ? Vec2{1} : settings.dynamic_scale * settings.render_scale);
    const int samples = camera.target ? output.format().samples : settings.samples;
    const auto picture = RenderTarget::temporary(size, {.depth = true, .samples = samples});
    scene.draw(*picture);
    run_image_steps(camera, picture, output);
    the<Device>().view = {};
    return size;
  }

  /// A software driver compiles a shader anew for each kind of target, so these are the kinds that a frame uses.
  void warm_up(RenderTarget& window) {
    constexpr PixelSize tiny{12, 12};
    const auto picture = RenderTarget::temporary(tiny, {.depth = true, .samples = quality().samples});
    const auto next = RenderTarget::temporary(tiny);
    scene.warm_up(*picture);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, tiny.width, tiny.height);
    for (const auto& step : find_all<ImageStep>(Inactive::include)) {
      for (RenderTarget* destination : {next.get(), &window}) {
        step->contain([&] { step->warm_up(*picture, *destination); });
      }
    }
    glDisable(GL_SCISSOR_TEST);
  }
};

Graphics::Graphics() : parts_{std::make_unique<Parts>()} {}

Graphics::~Graphics() = default;

void Graphics::on_scene_built() {
  warm_ = false;
  if (draws_every_frame) parts_->decoding.emplace(true);
  load_baked_light();
}

void Graphics::run(Phase phase) {
  if (phase != Phase::drawing) return;
  if (!draws_every_frame) return show_last_picture();
  const auto began = Clock::now();
  report_.gpu_ms = 0;
  const auto window = RenderTarget::of_window(screen().size());
  // Through the first frame, overlay and all.
  std::optional<Texture::Prepared> decoded;
  const bool first = !std::exchange(warm_, true);
  if (first) {
    show_last_picture();  // the warm-up draws into a corner of the window
    decoded.emplace();
    parts_->warm_up(*window);
  }
  draw(*window);
  decoded.reset();
  parts_->decoding.reset();
  // The device finishes the picture through the next frame, until that frame has found what it sees.
  glFlush();
  picture_waits_ = true;
  report_.cpu_ms = milliseconds(Clock::now() - began) - report_.gpu_ms;
  // The first frame of a scene compiles and uploads all it needs, and frees most of what that took.
  if (first) return_free_memory();
}

void Graphics::show_last_picture() {
  if (!std::exchange(picture_waits_, false)) return;
  const auto began = Clock::now();
  installed<Window>()->present();
  report_.gpu_ms += milliseconds(Clock::now() - began);
}

Bitmap Graphics::screenshot() {
  const auto window = RenderTarget::of_window(screen().size());
  draw(*window);
  Bitmap picture = window->read();
  for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
  return picture;
}

void Graphics::draw(RenderTarget& window) {
  auto& device = the<Device>();
  device.draw_calls = device.triangles = 0;
  device.pool.age();
  load_baked_light();

  const Ref<Camera> shown = Camera::on_screen();
  if (shown) parts_->shown_scene.look(*shown);
  show_last_picture();
  for_each_live<Camera>([&](const Camera& camera) {
    if (!camera.target || shown == &camera) return;
    parts_->scene.look(camera);
    parts_->draw(camera, parts_->scene, window);
  });
  if (shown) {
    report_.scene_size = parts_->draw(*shown, parts_->shown_scene, window);
    if (shown->target) blit(*shown->target, window);
  } else {
    window.clear(colors::black);
  }
  parts_->painter.paint(window, the<Overlay>().drawing);
  report_.draw_calls = device.draw_calls;
  report_.triangles = device.triangles;
  ++pictures_drawn_;
}

}  // namespace encerrado
