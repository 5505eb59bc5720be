#include "art/modelling/model.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/speakers.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "engine/video/video_player.h"
#include "game/effects/old_screens.h"
#include "game/effects/video_players.h"
#include "game/house/passages.h"
#include "game/layers.h"
#include "scenes/house/close_ups.h"
#include "scenes/house/house_scene.h"
#include "scenes/widgets/widgets.h"

// The living room's television, which plays one of his tapes, drawn at random, on an old tube: the tape's wear and the
// tube's lines are the picture's, and its knobs turn them. The player may switch it off, for good.
namespace encerrado::scenes {
namespace {

/// The set's screen, in its own axes: the middle of the glass and its size.
constexpr Vec3 glass{0.09F, 0.73F, 0.258F};
constexpr Vec2 glass_size{0.54F, 0.44F};
/// The tube draws its picture at this size, and the tape fills it.
constexpr PixelSize tube_size{256, 192};
/// Far below the house, in the dark, where the tube's camera sees the tape and nothing else.
constexpr Vec3 tube_place{60, -80, 60};

/// Runs the tape while the player can see the glass or hear the set, and lets the tube draw a picture only when the
/// tape has a new one for it and the glass is in view, so that the rest of the house pays next to nothing for it: the
/// tape waits, where nobody can tell, for him to come back. Away a while, the tape's file is let go, and the video
/// libraries with it; the glass keeps its last picture, and when he comes back the tape goes on from there.
class TubeWhileNear : public Component {
public:
  Ref<VideoPlayer> tape;
  Ref<Camera> tube;
  Ref<Object> glass;
  Ref<Object> eyes;
  Ref<AudioSource> speaker;
  float reach = 14;
  /// Seconds: he often steps out of reach and straight back.
  float let_go_after = 3;
  /// The set's gain at his ears below which it goes unheard: there the tape, at -15 dBFS, reaches him at about
  /// -49 dBFS, muffled and dulled by a wall, 17 dB or more under the house's own sounds, which are nowhere quieter
  /// than -32 dBFS. In the rooms beside and above the living room the set is two to four times louder than this.
  float faintest_heard = 0.02F;

  void on_frame() override {
    if (!tape || !tape->clip || !tube || !glass || !eyes || !speaker) return;
    const bool near = can_tell();
    if (near && std::exchange(waiting_, false)) {
      if (std::exchange(let_go_, false)) tape->set_time(left_at_);
      tape->play();
    }
    if (!near && tape->is_playing()) {
      tape->pause();
      waiting_ = true;
      away_since_ = clock::now();
    }
    // A tape not yet read is let go at once: the house starts out of its reach.
    const bool away_long = !tape->is_prepared() || clock::now() - away_since_ >= let_go_after;
    if (waiting_ && !let_go_ && away_long) {
      left_at_ = tape->time();
      tape->stop();
      let_go_ = true;
    }
    // A new picture of the tape is due on the glass until the tube has been drawn once with it.
    const Graphics* graphics = installed<Graphics>();
    const long drawn = graphics ? graphics->pictures_drawn() : 0;
    if (std::exchange(shown_, tape->frame()) != tape->frame()) asked_at_.reset();
    const bool due = !asked_at_ || !graphics || drawn == *asked_at_;
    // Nor while the glass is out of the player's view: the first frame that has it in view shows the last picture
    // drawn, and the next the tape's latest.
    const bool looked_at = !graphics || !graphics->draws_every_frame || glass_in_view();
    if (near && looked_at && due && !asked_at_) asked_at_ = drawn;
    tube->set_enabled(near && looked_at && due);
  }

private:
  bool glass_in_view() const {
    const Ref renderer = glass->get<Renderer>();
    return !renderer || renderer->seen_lately();
  }

  /// Whether he sees the glass or hears the set.
  bool can_tell() const {
    const Vec3 at = glass->position();
    const Vec3 from = eyes->position();
    if (distance(at, from) >= reach) return false;
    const LayerMask walls = the<AudioSystem>().muffling_layers;
    const bool in_sight = walls == LayerMask{} || !physics::line_is_blocked(at, from, walls, Triggers::ignore);
    return in_sight || heard_gain(*speaker) >= faintest_heard;
  }

  /// Paused here, and so to be run on here; a tape stopped by anybody else stays stopped.
  bool waiting_ = false;
  float away_since_ = 0;
  /// Its file let go, to be read again from `left_at_`.
  bool let_go_ = false;
  double left_at_ = 0;
  long shown_ = -1;
  /// How many pictures had been drawn when the tube was asked for the tape's latest.
  std::optional<long> asked_at_;
};

/// A channel's number on the set's front, lit in green segments.
struct Channel {
  int number;
  std::string_view tape;
};

constexpr std::array channels{Channel{3, "videos/tape_lane.roll"}, Channel{5, "videos/tape_car.roll"},
                              Channel{9, "videos/tape_him.roll"}};

/// The lit segments of a digit, from the top clockwise and the middle last, as they are seen from before the set.
std::array<bool, 7> segments_of(int digit) {
  constexpr std::array<std::array<bool, 7>, 10> lit{{{1, 1, 1, 1, 1, 1, 0},
                                                     {0, 1, 1, 0, 0, 0, 0},
                                                     {1, 1, 0, 1, 1, 0, 1},
                                                     {1, 1, 1, 1, 0, 0, 1},
                                                     {0, 1, 1, 0, 0, 1, 1},
                                                     {1, 0, 1, 1, 0, 1, 1},
                                                     {1, 0, 1, 1, 1, 1, 1},
                                                     {1, 1, 1, 0, 0, 0, 0},
                                                     {1, 1, 1, 1, 1, 1, 1},
                                                     {1, 1, 1, 1, 0, 1, 1}}};
  return lit.at(static_cast<std::size_t>(digit));
}

art::Design digit(int number) {
  return [number](art::Modeller m) {
    constexpr art::Finish lit{
        .texture = "smooth", .metres = 1, .tint = Color::hex(0x70FF80), .look = art::Finish::Look::glowing};
    const art::Modeller segment = m.with(lit);
    constexpr float w = 0.026F;
    constexpr float h = 0.022F;
    constexpr float t = 0.004F;
    const std::array<std::pair<Vec3, Vec3>, 7> places{{{{0, 2 * h, 0}, {w, t, t}},
                                                       {{-w / 2, 1.5F * h, 0}, {t, h, t}},
                                                       {{-w / 2, 0.5F * h, 0}, {t, h, t}},
                                                       {{0, 0, 0}, {w, t, t}},
                                                       {{w / 2, 0.5F * h, 0}, {t, h, t}},
                                                       {{w / 2, 1.5F * h, 0}, {t, h, t}},
                                                       {{0, h, 0}, {w, t, t}}}};
    const std::array<bool, 7> shown = segments_of(number);
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (shown.at(i)) segment.box(places.at(i).first, places.at(i).second, 0);
    }
  };
}

/// A flat picture, facing back along its object's forward axis.
MeshRenderer& add_picture(Object& object, Vec2 size, std::shared_ptr<Texture> texture, Color color = colors::white) {
  return object.add<MeshRenderer>(Mesh::quad(size), Material::unlit(std::move(texture), color));
}

/// The set's knobs and switch, with the player before it.
Canvas& add_knobs(const HouseScene& scene, VHS_Effect& tape, TV_Effect& tube, Button*& switch_off) {
  Canvas& canvas = add_canvas("Television knobs", order::close_up);
  Object& root = canvas.object();
  root.add<HeldStill>().jugador = scene.player.jugador;
  Object& plate = add_panel(root, "Knobs", Layout::at(anchor::bottom_right, {-30, 30}, {520, 470}));
  add_label(plate, {"Television", "Телевизор"}, Layout::at(anchor::top, {0, -16}, {480, 44}), 30, palette::brass);

  Object& knobs = plate.add_child("Turned");
  knobs.add<Widget>().layout = Layout::fill();
  auto& tape_knobs = knobs.add<VHSCanvasControl>();
  tape_knobs._vhs = tape;
  auto& tube_knobs = knobs.add<TVCanvasControl>();
  tube_knobs._tv = tube;
  struct Knob {
    Words name;
    float lowest;
    float highest;
    float value;
    void (*turn)(const VHSCanvasControl&, const TVCanvasControl&, float);
  };
  const std::array<Knob, 5> turned{{
      {{"Vertical hold", "Кадровая синхронизация"},
       0,
       0.08F,
       tape._verticalOffset,
       [](const VHSCanvasControl& k, const TVCanvasControl&, float v) { k.VerticalOffset(v); }},
      {{"Colour", "Цвет"},
       0,
       0.04F,
       tape.offsetColor,
       [](const VHSCanvasControl& k, const TVCanvasControl&, float v) { k.OffsetColor(v); }},
      {{"Snow", "Помехи"},
       0,
       1.5F,
       tape._textureIntensity,
       [](const VHSCanvasControl& k, const TVCanvasControl&, float v) { k.NoiseTexture(v); }},
      {{"Steadiness", "Устойчивость"},
       40,
       1500,
       tape._OffsetDistortion,
       [](const VHSCanvasControl& k, const TVCanvasControl&, float v) { k.OffsetDistortion(v); }},
      {{"Lines", "Строки"},
       1,
       6,
       tube._resolution,
       [](const VHSCanvasControl&, const TVCanvasControl& k, float v) { k.Resolution(v); }},
  }};
  float y = -76;
  for (const Knob& knob : turned) {
    Slider& slider =
        add_slider(knobs, knob.name, Layout::at(anchor::top, {0, y}, {460, 52}), knob.lowest, knob.highest);
    slider.set_value(knob.value);
    slider.changed.add(slider, [turn = knob.turn, vhs = Ref{&tape_knobs}, tv = Ref{&tube_knobs}](float value) {
      if (vhs && tv) turn(*vhs, *tv, value);
    });
    y -= 62;
  }
  Button& off = add_button(plate, {"Switch off", "Выключить"}, Layout::at(anchor::bottom_left, {20, 20}, {230, 56}));
  switch_off = &off;
  Button& back = add_button(plate, {"Step back", "Отойти"}, Layout::at(anchor::bottom_right, {-20, 20}, {230, 56}));
  back.clicked.add(back, [panel = Ref{&root}, hud = scene.hud.canvas] {
    set_active(panel, false);
    if (hud) hud->object().set_active(true);
  });
  root.set_active(false);
  return canvas;
}

}  // namespace

void add_television(HouseScene& scene) {
  const Pose stands = scene.house.room("LivingRoom").at(-11.1F, 1, 130);
  Object& set = Object::create("Television").set_pose(stands).set_layer(layer::Elemento);
  set.add<BoxCollider>(Vec3{0.84F, 0.62F, 0.5F}, Vec3{0, 0.72F, 0}).set_trigger(true);
  scene.hud.name(set, {"Television", "Телевизор"});
  AudioSource& speaker = set.add_child("Speaker", glass).add<AudioSource>();
  speaker.positional = true;
  speaker.min_distance = 1.5F;
  speaker.max_distance = 14;
  speaker.volume = 0.7F;

  // The tape, with the tube's camera before it, far below: it goes as a whole when the set is switched off.
  Object& tape = Object::create("Television tape").set_position(tube_place);
  VideoPlayer& player = tape.add<VideoPlayer>();
  player.looping = true;
  player.play_on_awake = false;
  // The house never waits for the tape.
  player.wait_for_first_frame = false;
  player.target_texture = std::make_shared<Texture>(Bitmap{4, 4, colors::black}, Sampling::flat());
  player.audio_output = speaker;
  Object& lens = tape.add_child("Tube");
  Camera& camera = lens.add<Camera>();
  camera.field_of_view = 60;
  camera.near_plane = 0.1F;
  camera.far_plane = 2;
  camera.target = std::make_shared<RenderTarget>(tube_size);
  camera.culling_mask = layer::Pantalla;
  // The tape fills the tube's view from a metre away.
  const float high = 2 * std::tan(radians(camera.field_of_view / 2));
  add_picture(tape.add_child("Picture", axis::forward).set_layer(layer::Pantalla), {high * 4 / 3, high},
              player.target_texture);
  VHS_Effect& worn = lens.add<VHS_Effect>();
  worn._VHSNoise = Texture::load("textures/snow.png");
  worn._verticalOffset = 0.004F;
  worn._scan = true;
  worn._scanLinesColor = colors::black.with_alpha(0.35F);
  TV_Effect& tube = lens.add<TV_Effect>();
  tube._hardScan = -6;
  tube._resolution = 2;

  // The glass shows the tube; switched off, it is dark.
  Object& screen = set.add_child("Screen", glass, {0, 180, 0});
  add_picture(screen, glass_size, camera.target);
  auto& near = lens.add<TubeWhileNear>();
  near.tape = player;
  near.tube = camera;
  near.reach = speaker.max_distance;
  near.glass = screen;
  near.eyes = scene.player.camera->object();
  near.speaker = speaker;
  Object& dark = set.add_child("Dark screen", glass, {0, 180, 0});
  add_picture(dark, glass_size, nullptr, Color::hex(0x0B0D0F));
  dark.set_active(false);

  auto& random = tape.add<RandomVideoPlayer>();
  random.videoPlayer = player;
  for (const Channel& channel : channels) {
    Object& number = set.add_child(fmt::format("Channel {}", channel.number), {-0.3F, 0.56F, 0.252F});
    art::show(number, art::model(fmt::format("television channel {}", channel.number), digit(channel.number)));
    number.set_active(false);
    random.textObjects.push_back(number);
    random.videoClips.push_back(VideoClip{std::string{channel.tape}});
  }

  Button* switch_off = nullptr;
  Canvas& knobs = add_knobs(scene, worn, tube, switch_off);
  auto& toggle = set.add<VideoToggle>();
  toggle.videoPlayer = player;
  toggle.replacementObject = dark;
  toggle.toggleButton = *switch_off;

  auto& use = set.add<action_f>();
  use.object_activate = knobs.object();
  use.object_activate1 = scene.hud.canvas->object();
  // Once it is off, the picture and its knobs are gone, and so is the wish to go to it.
  switch_off->clicked.add(set, [screen = Ref{&screen}, use = Ref{&use}, panel = Ref{&knobs.object()},
                                hud = scene.hud.canvas, numbers = random.textObjects] {
    set_active(screen, false);
    set_active(numbers, false);
    if (use) use->asignar_accion(Elemento::Accion::SinAccion);
    set_active(panel, false);
    if (hud) hud->object().set_active(true);
  });
}

}  // namespace encerrado::scenes
