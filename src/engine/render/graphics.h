#pragma once

#include <memory>

#include "engine/core/system.h"
#include "engine/render/bitmap.h"

namespace encerrado {

class RenderTarget;

/// What the last picture took.
struct FrameReport {
  /// Milliseconds spent finding and submitting what to draw.
  double cpu_ms = 0;
  /// Milliseconds spent waiting for the device to finish the picture before and show it.
  double gpu_ms = 0;
  int draw_calls = 0;
  int triangles = 0;
  /// How many pixels the camera on the screen drew.
  PixelSize scene_size;
};

/// Draws the cameras and then the overlay into the window. Install it right after the `Window`.
///
/// A picture is shown in the next frame, once that frame has found what its camera sees: the device finishes it
/// while the game works out the next.
class Graphics : public System {
public:
  Graphics();
  ~Graphics() override;

  /// Cleared by a run that wants nothing but the odd screenshot.
  bool draws_every_frame = true;

  /// Draws the world as it is now and returns the picture.
  Bitmap screenshot();
  const FrameReport& last_frame() const { return report_; }
  /// How many pictures have been drawn so far, on the screen or for a screenshot.
  long pictures_drawn() const { return pictures_drawn_; }

  void run(Phase phase) override;
  void on_scene_built() override;

private:
  struct Parts;

  void draw(RenderTarget& window);
  /// Waits for the picture that was drawn last, if it is not yet shown, and shows it.
  void show_last_picture();

  std::unique_ptr<Parts> parts_;
  FrameReport report_;
  long pictures_drawn_ = 0;
  bool warm_ = false;
  bool picture_waits_ = false;
};

}  // namespace encerrado
