#include "art/modelling/model.h"
#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/posing.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/audio/eventos_audio.h"
#include "game/flow/camara_final.h"
#include "game/flow/car_final.h"
#include "game/flow/puerta_final.h"
#include "game/layers.h"
#include "scenes/house/house_scene.h"
#include "scenes/looks.h"

namespace encerrado::scenes {
namespace {

namespace figure = art::psychopath;
namespace finish = art::finish;

/// The front door is heavy: it takes its time, and groans.
constexpr float heavy_swing = 2.2F;
constexpr float eye = 1.58F;  // a little stooped, with her over the shoulder
constexpr float floor_y = level::ground;

// The cinematic, in seconds from its start, a second after the door begins to open.
constexpr float steps_out = 1.1F;
constexpr float on_the_path = 3.3F;
constexpr float looks_back = 5.2F;
constexpr float looks_ahead = 7;
constexpr float at_the_wall = 9.4F;
constexpr float blacked_out = 9.6F;
constexpr float next_scene = 10.4F;
/// He comes out after them, from the door's opening on.
constexpr float he_is_out = 6.4F;
constexpr float he_raises_the_knife = 6.9F;

/// Iron studs in rows and a strap at each hinge, on both faces, over the panelled leaf.
void front_door_ironwork(art::Modeller m, Vec2 size, bool hinged_on_right) {
  const art::Modeller iron = m.with(finish::iron);
  const float hinge_side = hinged_on_right ? size.x / 2 : -size.x / 2;
  for (const float face : {-1.0F, 1.0F}) {
    const float z = face * 0.047F;
    for (const float height : {0.32F, size.y - 0.35F}) {
      iron.beam({hinge_side, height - size.y / 2, z}, {hinge_side * -0.35F, height - size.y / 2, z}, {0.06F, 0.012F});
      iron.ball({hinge_side * -0.35F, height - size.y / 2, z}, 0.03F, 6);
    }
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 3; ++column) {
        const Vec3 stud{(static_cast<float>(column) - 1) * size.x * 0.3F, (static_cast<float>(row) - 2.5F) * 0.34F, z};
        iron.ball(stud, 0.018F, 5);
      }
    }
  }
  // A ring knocker outside, which swings out with the leaf.
  const float knob_side = -hinge_side * 0.55F;
  iron.at({knob_side, 0.25F, -0.06F}, {90, 0, 0}).ring(0.07F, 0.012F, 12, 5);
  iron.at({knob_side, 0.32F, -0.05F}).cylinder(0.025F, 0.02F, 8);
}

AnimatorController heavy_swinging(const HungDoor& door, float angle, const Ref<Animator>& other) {
  AnimationClip opening =
      AnimationClip{"Abrir"}
          .turn("Swing", {{0, {}}, {0.25F, {0, angle * 0.04F, 0}, Ease::in}, {heavy_swing, {0, angle, 0}, Ease::out}})
          .event(0, [leaf = door.leaf](Object&) { leaf->get<Collider>()->set_trigger(true); });
  if (other) {
    opening.event(0.12F, [other](Object&) { other->play("Abrir"); });
    opening.event(0.05F,
                  [](Object& hinge) { play_clip_at_point(load_sound("door_creak_long"), hinge.position(), 0.8F); });
  }
  return AnimatorController{std::move(opening)};
}

/// Swaps the leaf's light panels for ironwork and a slow swing; the first leaf brings the second along.
Ref<Animator> hang_as_front_door(const HungDoor& door, const Ref<Animator>& other) {
  const auto& box = door.leaf->get<BoxCollider>();
  const Vec2 size{box->size().x, box->size().y};
  const bool on_right = door.leaf->local_position().x < 0;
  art::show(door.leaf->add_child("Ironwork"),
            art::model(fmt::format("front door ironwork {}", on_right),
                       [&](art::Modeller m) { front_door_ironwork(m, size, on_right); }));
  const Ref animator = door.hinge->get<Animator>();
  animator->set_controller(heavy_swinging(door, on_right ? -96.0F : 96.0F, other));
  return animator;
}

/// A sound of the cinematic, played from the camera at a moment of the clip.
struct Cue {
  float at;
  Sound sound;
  float volume;
};

/// Each footfall from `from` to `until`, one take after the other.
void footfalls(std::vector<Cue>& cues, float from, float until, float pace, const Sounds& takes, float volume) {
  int count = 0;
  for (float at = from; at < until; at += pace, ++count)
    cues.push_back({at, takes[static_cast<std::size_t>(count) % takes.size()], volume});
}

/// Her breath and her sob, the sting as he comes out, and the steps: on the stones, then on the earth.
std::vector<Cue> escape_sounds() {
  std::vector<Cue> cues{{0.05F, load_sound("breathing"), 0.9F},
                        {2.2F, load_sound("woman_sob"), 0.35F},
                        {looks_back, load_sound("sting_escape"), 0.8F},
                        {4.4F, load_sound("breathing"), 1}};
  footfalls(cues, steps_out + 0.2F, 2.1F, 0.42F, load_sounds("step_stone"), 0.7F);
  footfalls(cues, 2.1F, at_the_wall, 0.36F, load_sounds("step_earth"), 0.8F);
  return cues;
}

/// Out of the door, down the path, a look back at him in the doorway, and on to the garden's far wall.
AnimationClip escape_cinematic(const std::vector<Cue>& sounds) {
  const float y = floor_y + eye;
  const Curve<Vec3> path{{0, {0, y, 0}},
                         {steps_out, {0, y, 0.7F}, Ease::in},
                         {on_the_path, {0.1F, y, 3.9F}, Ease::linear},
                         {looks_back, {0.4F, y, 7.6F}, Ease::linear},
                         {looks_ahead, {0.7F, y - 0.05F, 9.4F}, Ease::linear},
                         {at_the_wall, {1.1F, y, 14.2F}, Ease::out}};
  // Running with her weight: the view bobs with each step, harder once on the path.
  const Curve<Vec3> running{[path](float t) {
    const float effort = std::clamp((t - steps_out) / 0.6F, 0.0F, 1.0F) * (t < at_the_wall ? 1.0F : 0.0F);
    const float stride = std::abs(std::sin(t * pi / 0.36F));
    return path(t) + Vec3{0.03F * std::sin(t * pi / 0.72F), -0.07F * stride, 0} * effort;
  }};
  const Curve<Vec3> looking{{0, {4, 0, 0}},
                            {steps_out, {6, 2, 0}},
                            {on_the_path, {9, -4, 2}},
                            {looks_back - 0.5F, {8, 6, -2}},
                            {looks_back + 0.35F, {6, 168, 4}, Ease::out},
                            {looks_ahead - 0.4F, {4, 176, 3}},
                            {looks_ahead + 0.2F, {9, 10, -3}, Ease::smooth},
                            {at_the_wall, {14, 4, 0}}};

  AnimationClip clip{"Cinematica_1"};
  clip.position("", running).rotation("", looking);
  // The camera's `EventosAudio` plays each by its index, a sound that comes while another sounds on a source of its
  // own, and clears those away as they end.
  for (std::size_t i = 0; i < sounds.size(); ++i)
    clip.event(sounds[i].at, &EventosAudio::reproducir_audio, static_cast<int>(i));
  for (float at = 2; at < next_scene; at += 2) clip.event(at, &EventosAudio::limpiar_fuentes);
  clip.event(blacked_out, &CamaraFinal::activar_pantalla_negra);
  clip.event(next_scene, &CamaraFinal::cambiar_de_escena);
  return clip;
}

/// He comes out of the hall after them, stops on the porch and raises the knife. Hidden until the door opens.
Object& add_him_at_the_door(const Ref<Object>& watched) {
  Object& root = Object::create("Psychopath at the door").set_active(false);
  const Vec3 hall{0.8F, floor_y, -3.6F};
  const Vec3 porch{0.1F, floor_y, 2.9F};
  Object& him = root.add_child("Psychopath", hall);
  him.set_rotation(look_rotation(horizontal(porch - hall)));
  const figure::Figure looks = figure::add_figure(him);
  Animator& animator = him.add<Animator>(
      AnimatorController{figure::walk(), figure::idle(), figure::attack()}.start_in(figure::walk().name()));
  figure::add_look_at(him, looks, watched).set_enabled(true);

  // The hall's light behind him, out through the open door.
  Light& spill = root.add_child("Hall light", {0, floor_y + 2.3F, -0.4F}).add<Light>(Color::hex(0xFFC080), 1.4F, 7);
  spill.dynamic = true;

  const Ref<AudioSource> voice = him.add<AudioSource>();
  root.add<TimelineDirector>(Timeline{}
                                 .position(him, {{0, hall}, {he_is_out, porch, Ease::out}})
                                 .play_state(he_is_out, animator, figure::idle().name(), 0.3F)
                                 .play_state(he_raises_the_knife, animator, figure::attack().name(), 0.2F)
                                 .sound(1.2F, load_sound("heavy_step_wood_1"), 0.9F, voice)
                                 .sound(2.4F, load_sound("heavy_step_wood_2"), 0.9F, voice)
                                 .sound(3.6F, load_sound("heavy_step_wood_3"), 1, voice)
                                 .sound(4.8F, load_sound("heavy_step_stone_1"), 1, voice)
                                 .sound(5.9F, load_sound("heavy_step_stone_2"), 1, voice)
                                 .sound(he_raises_the_knife, load_sound("psychopath_scream"), 1, voice)
                                 .sound(he_raises_the_knife + 0.2F, load_sound("knife_draw"), 0.8F, voice))
      .play_on_enable = true;
  return root;
}

}  // namespace

void add_final_door(HouseScene& scene) {
  const Ref second = hang_as_front_door(scene.house.door("Final 2"), {});
  PuertaFinal& door = scene.house.door("Final").leaf->add<PuertaFinal>();
  door.animator = hang_as_front_door(scene.house.door("Final"), second);
  scene.puerta_final = door;
}

void add_escape(HouseScene& scene) {
  Object& view = Object::create("Final camera").set_position({0, floor_y + eye, 0});
  Camera& camera = view.add<Camera>();
  camera.depth = 10;
  camera.field_of_view = 60;
  camera.held_layers = layer::Manos;
  camera.set_enabled(false);
  view.add<AudioListener>().set_enabled(false);
  add_normal_look(view);
  const std::vector<Cue> cues = escape_sounds();
  Animator& animator = view.add<Animator>(AnimatorController{escape_cinematic(cues)});
  animator.set_enabled(false);

  auto& final_camera = view.add<CamaraFinal>();
  final_camera.jugador = scene.player.jugador;
  final_camera.psicopata = scene.psicopata;
  final_camera.animator = animator;
  final_camera.puertaFinal = scene.puerta_final;
  final_camera.fuente = view.add<AudioSource>();
  auto& sounds = view.add<EventosAudio>();
  sounds.fuente = final_camera.fuente;
  for (const Cue& cue : cues) {
    sounds.audios.push_back(cue.sound);
    sounds.volumenes.push_back(cue.volume);
  }
  final_camera.knifeManager = scene.rage;

  Object& him = add_him_at_the_door(view);
  PuertaFinal& door = *scene.puerta_final;
  door.camara_final = final_camera;
  door.psicopataFinal = him;
  door.knifeManager = scene.rage;

  // The garage's gate is a twin of the front door that nothing offers yet.
  const HungDoor& gate = scene.house.door("Gate");
  auto& twin = gate.leaf->add<CarFinal>();
  twin.animator = gate.hinge->get<Animator>();
  twin.psicopataFinal = him;
}

}  // namespace encerrado::scenes
