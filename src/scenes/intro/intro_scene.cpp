/*
 * Builds the objects of the intro and hands them to Exterior, which gets references to both
 * stages. The first canvas holds the opening video with its caption, skip button and progress bar;
 * the second holds the screen of the looping house video, a still, the fade, the prompt and the
 * ring. Each video player draws into a texture that its screen shows. Most of the second stage
 * starts inactive, transparent or scaled to nothing, so that it does not show over the first.
 */
#include "scenes/intro/intro_scene.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "engine/video/video_player.h"
#include "game/effects/video_players.h"
#include "game/flow/exterior.h"
#include "scenes/managers.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {
namespace {

/// A screen for a video: the whole canvas, with black bars where the proportions differ.
Image& add_screen(Object& parent, std::string name, std::shared_ptr<Texture> texture) {
  Image& screen = add_widget(parent, std::move(name)).add<Image>();
  screen.set_texture(std::move(texture));
  screen.fit = Image::Fit::inside;
  return screen;
}

std::shared_ptr<Texture> video_texture() {
  // Black to begin with, so that a screen is dark until its player draws a picture. Each call
  // makes a new texture: a player and its screen must be given the same pointer, and the two
  // videos different ones.
  return std::make_shared<Texture>(Bitmap{4, 4, colors::black}, Sampling::flat());
}

/// Still until the house is asked for; then it shows, and turns for as long as the house takes.
Object& add_loader(Object& parent) {
  Object& loader = add_widget(parent, "Loader", Layout::at(anchor::bottom_right, {-70, 70}, {72, 72}));
  loader.add<Image>(ui_sprite("spinner"), palette::bone);
  // Hidden by a scale of zero, while the object itself stays active with its Animator.
  AnimationClip idle = AnimationClip{"Idle"}.scale("", {{0, Vec3{0}}});
  // The scale key undoes the zero of Idle. One turn takes 1.2 seconds, or 300 degrees a second;
  // the linear ease keeps that speed even, and -360 looks the same as 0, so the loop has no
  // visible seam.
  AnimationClip turning = AnimationClip{"Cargar"}
                              .scale("", {{0, Vec3{1}}})
                              .turn("", {{0, {0, 0, 0}}, {1.2F, {0, 0, -360}, Ease::linear}})
                              .looping();
  loader.add<Animator>(AnimatorController{idle, turning}.start_in("Idle"));
  return loader;
}

}  // namespace

void build_intro_scene() {
  add_managers();
  Object::create("Ears").add<AudioListener>();
  // Made before the rest because the video's error handler refers to it; its fields are filled at
  // the end, when all that they point to exists.
  Exterior& intro = Object::create("Exterior").add<Exterior>();

  // The first video, with its caption and the way past it.
  Object& first = add_canvas("Intro", order::captions).object();
  add_curtain(first, "Black");
  Object& video = add_widget(first, "Video");
  auto& player = video.add<UltraFastVideoPlayer>();
  player.videoPlayer = video.add<VideoPlayer>();
  // A video that cannot be played is skipped, rather than leaving the screen black until the player does.
  player.videoPlayer->error_received.add(intro, [&intro](const std::string& /*failure*/) {
    // An error that comes once saltado is set does nothing, so the skip is not run a second time.
    if (!intro.saltado) intro.OnSkipButtonPressed();
  });
  // Set before the screen is made, as the screen takes this same pointer.
  player.renderTexture = video_texture();
  player.audioSource = video.add<AudioSource>();
  add_screen(video, "Screen", player.renderTexture);
  Text& caption =
      add_label(first, {"Outside the town. One night, years ago.", "За городом. Однажды ночью, много лет назад."},
                Layout::at(anchor::top_left, {40, -40}, {900, 50}), 30, palette::ash);
  caption.alignment = anchor::left;
  caption.style = FontStyle::italic;
  fade_in_when_shown(caption.object(), 2);

  Object& skip = add_widget(first, "Skip", Layout::at(anchor::bottom_right, {-40, 40}, {240, 64}));
  Image& plate = add_image(skip, "button", Layout::fill());
  plate.border = 12;
  plate.takes_pointer = true;
  add_label(skip, {"Skip", "Пропустить"}, Layout::fill({14, 2}), 26).style = FontStyle::bold;
  skip.add<UI_Saltar>();
  // How far it has run towards moving on by itself.
  Image& bar =
      add_widget(first, "Progress", Layout::stretch({0, 0}, {1, 0})).add<Image>(palette::blood.with_alpha(0.6F));
  // The layout stretches along the bottom edge from {0, 0} to {1, 0} and so has no height of its
  // own. These 4 units are its height, and the pivot at the bottom makes them rise from the edge
  // instead of straddling it.
  bar.get<Widget>()->layout.size.y = 4;
  bar.get<Widget>()->layout.pivot = anchor::bottom;
  bar.fill_amount = 0;
  // The curve goes from 0 to 1 in Exterior::skip_timer at an even rate, so the bar is half full at
  // half that time and full as it runs out.
  bar.object()
      .add<TimelineDirector>(Timeline{}.drive(bar.object(),
                                              Curve<float>{{0, 0}, {Exterior::skip_timer, 1, Ease::linear}},
                                              [held = Ref<Image>{&bar}](float share) { held->fill_amount = share; }))
      .play_on_enable = true;

  // The house waiting, under the fades.
  Object& second = add_canvas("House waiting", order::fade).object();
  Object& second_player = Object::create("Second video");
  auto& house_video = second_player.add<VideoPlayer>();
  house_video.clip = {"videos/intro_house.mp4"};
  house_video.looping = true;
  // The player must not begin by itself under the first video; its object is also made inactive
  // below, once it is set up.
  house_video.play_on_awake = false;
  house_video.target_texture = video_texture();
  house_video.audio_output = second_player.add<AudioSource>();
  second_player.set_active(false);
  Image& house_screen = add_screen(second, "House", house_video.target_texture);
  house_screen.object().set_active(false);

  // Children are drawn in the order in which they are made: the still covers the house video, the
  // fade covers both, and the prompt and the ring stay readable over the fade.
  Object& still = add_widget(second, "Loading").set_active(false);
  Image& face = add_image(still, "intro_still", Layout::fill());
  face.fit = Image::Fit::cover;
  Image& fade = add_curtain(second, "Fade");
  fade.object().set_active(false);
  Text& prompt = add_label(second, {"Click or tap to wake up", "Нажмите, чтобы проснуться"},
                           Layout::at(anchor::centre, {0, 0}, {1000, 80}), 40);
  // Hidden by its alpha and not by being inactive, so whatever shows it has to raise the alpha.
  prompt.set_alpha(0);
  Object& loader = add_loader(second);

  intro.cargador = loader;
  intro.botonSaltar = skip;
  intro.canvas = first;
  intro.deactive = caption.object();
  intro.loading = still;
  intro.loading_bar = bar.object();
  // This is the object that carries the player, while newVideoPlayer below is given the
  // VideoPlayer component.
  intro.videoPlayer = video;
  intro.audioSource = player.audioSource;
  intro.secondAudioSource = house_video.audio_output;
  intro.newVideoImage = house_screen;
  intro.newVideoPlayer = house_video;
  intro.fadeImage = fade;
  intro.loadingImage = face;
  intro.skipText = prompt;
}

}  // namespace encerrado::scenes
