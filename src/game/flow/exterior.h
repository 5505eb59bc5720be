#pragma once

#include "engine/core/object.h"
#include "engine/ui/pointer.h"

namespace encerrado {

class AudioSource;
class Image;
class Text;
class VideoPlayer;

/// The intro outside the house: the first video with its sound until it is skipped (or for 136 s), then the second
/// video under a chain of fades, a prompt, and at a tap the house, loaded in the background.
class Exterior : public Component {
public:
  /// Turns while the house loads.
  Ref<Object> cargador;
  Ref<Object> botonSaltar;
  Ref<Object> canvas;
  Ref<Object> deactive;
  Ref<Object> loading;
  Ref<Object> loading_bar;
  Ref<Object> videoPlayer;
  Ref<AudioSource> audioSource;
  Ref<AudioSource> secondAudioSource;
  Ref<Image> newVideoImage;
  Ref<VideoPlayer> newVideoPlayer;
  Ref<Image> fadeImage;
  Ref<Image> loadingImage;
  Ref<Text> skipText;

  float fadeDuration = 5;
  float soundFadeDuration = 4;
  float sceneTransitionDuration = 5;
  float textFadeDuration = 1.5F;
  bool saltado = false;

  /// Without a press the intro skips by itself after this long.
  static constexpr float skip_timer = 136;
  static constexpr float first_fade = 19;
  static constexpr float later_fade = 10;

  Sequence Saltar();
  void OnSkipButtonPressed();
  void StartNewVideo();

  Sequence FadeToTransparent();
  Sequence FadeLoadingOut();
  Sequence FadeToBlack();
  Sequence FadeAudio(Ref<AudioSource> source);
  Sequence FadeInText(Ref<Text> text);
  Sequence FadeOutText(Ref<Text> text);
  Sequence TransitionToScene();

  void on_start() override;

private:
  Sequence timer();
};

/// The skip button: a press goes straight to the intro's skip.
class UI_Saltar : public Component, public PointerTarget {
public:
  Ref<Exterior> exterior;

  void on_create() override;
  void on_pointer_down(const PointerEvent& event) override;
};

}  // namespace encerrado
