/*
 * Plays the intro as one long sequence, Saltar, that a timer or a press can start. It swaps the
 * first video for the second, runs three fades one after another, shows the prompt and waits for a
 * tap before loading the house. Fades that must finish first are awaited, while those that may
 * overlap are started on their own. The flag saltado tells the timer that the skip has already
 * happened.
 */
#include "game/flow/exterior.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/search.h"
#include "engine/core/stage.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"

namespace encerrado {

void Exterior::on_start() {
  set_active(cargador, true);
  set_active(&skipText->object(), false);
  // Replaces whatever the scene set: 10 seconds, or 19 on the first run. The preference is saved
  // at once, so that the next start counts as a later one.
  fadeDuration = later_fade;
  if (!preferences::has("FirstTime")) {
    preferences::set_int("FirstTime", 1);
    preferences::save();
    fadeDuration = first_fade;
  }
  start(timer());
}

Sequence Exterior::timer() {
  co_await seconds(skip_timer);
  // A skip does not cancel the timer, so it checks here whether there is still anything to do.
  if (!saltado) start(Saltar());
}

void Exterior::OnSkipButtonPressed() {
  audioSource->volume = 0;
  secondAudioSource->volume = 0;
  start(Saltar());
}

Sequence Exterior::Saltar() {
  set_active(deactive, false);
  // Set before the first wait, so the timer sees it however long the fades take.
  saltado = true;
  set_active(botonSaltar, false);
  set_active(canvas, false);
  set_active(loading, true);
  set_active(loading_bar, false);
  set_active(videoPlayer, false);
  audioSource->stop();
  secondAudioSource->stop();
  StartNewVideo();
  fadeImage->object().set_active(true);
  fadeImage->set_alpha(0);

  // Each fade waits for the one before. With the default transition of 5 seconds the prompt comes
  // after 10 + 10 + 5 = 25 seconds, or 19 + 19 + 5 = 43 on the first run.
  co_await FadeToTransparent();
  co_await FadeLoadingOut();
  co_await FadeToBlack();

  start(FadeAudio(audioSource));
  start(FadeAudio(secondAudioSource));
  skipText->object().set_active(true);
  // Not awaited, so a tap counts while the prompt is still fading in and the sound is fading out.
  start(FadeInText(skipText));
  co_await until([] { return input::primary_pressed(); });

  start(TransitionToScene());
  if (const Ref animator = cargador->get<Animator>()) animator->play("Cargar");
}

void Exterior::StartNewVideo() {
  newVideoImage->object().set_active(true);
  newVideoPlayer->object().set_active(true);
  newVideoPlayer->play();
}

Sequence Exterior::FadeToTransparent() {
  const float duration = fadeDuration;
  co_await tween(duration, [this](float t) { fadeImage->set_alpha(1 - t); });
}

Sequence Exterior::FadeLoadingOut() {
  const float duration = fadeDuration;
  co_await tween(duration, [this](float t) { loadingImage->set_alpha(1 - t); });
  set_active(loading, false);
}

Sequence Exterior::FadeToBlack() {
  fadeImage->object().set_active(true);
  // Replaces the colour as well as the alpha, so the fade ends in black whatever the image showed
  // before.
  fadeImage->color = Color{0, 0, 0, 0};
  co_await tween(sceneTransitionDuration, [this](float t) { fadeImage->set_alpha(t); });
}

Sequence Exterior::FadeAudio(Ref<AudioSource> source) {
  // The starting volume is kept, because the fade overwrites the one it would otherwise scale:
  // from 0.8, the halfway point is 0.4.
  const float from = source->volume;
  co_await tween(soundFadeDuration, [source, from](float t) { source->volume = from * (1 - t); });
  source->volume = 0;
}

Sequence Exterior::FadeInText(Ref<Text> text) {
  co_await tween(fadeDuration, [text](float t) { text->set_alpha(t); });
}

Sequence Exterior::FadeOutText(Ref<Text> text) {
  co_await tween(textFadeDuration, [text](float t) { text->set_alpha(1 - t); });
}

Sequence Exterior::TransitionToScene() {
  co_await FadeOutText(skipText);
  skipText->object().set_active(false);
  // With the default text fade of 1.5 seconds, loading starts 2.5 seconds after the tap.
  co_await seconds(1);
  stage::load_in_background("EscenaJuego");
}

void UI_Saltar::on_create() {
  exterior = find<Exterior>();
}

void UI_Saltar::on_pointer_down(const PointerEvent& /*event*/) {
  // Runs as a sequence of the intro, not of the button, since Saltar hides botonSaltar at its
  // start. Unlike OnSkipButtonPressed, this path leaves the volumes alone.
  exterior->start(exterior->Saltar());
}

}  // namespace encerrado
