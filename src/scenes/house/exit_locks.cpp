#include "art/locks/locks.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "game/flow/estado_juego.h"
#include "game/flow/puerta_final.h"
#include "game/house/barricades.h"
#include "game/house/doors.h"
#include "game/house/padlocks.h"
#include "game/layers.h"
#include "game/psychopath/noise_props.h"
#include "game/tags.h"
#include "scenes/house/house_scene.h"
#include "scenes/managers.h"

// What bars the two exits that count: the final door in the hall and the backyard door. There are exactly as many
// barriers as the run asks for, since each door opens only at its count.
namespace encerrado::scenes {
namespace {

using Dificultad = EstadoJuego::Dificultad;

/// Seen from the side that it is pushed from: +z comes out of the opening towards whoever stands there.
Pose pushed_side(const Opening& opening) {
  const Pose pose = opening.pose();
  return {pose.position, pose.rotation * from_euler({0, 180, 0})};
}

const Opening& opening_named(std::string_view name) {
  return *std::ranges::find(openings(), name, &Opening::name);
}

/// Something that the player aims at and undoes, named, with its box.
Object& barrier(const HouseScene& scene, Object& parent, const Words& words, const Pose& pose, const Bounds& box) {
  Object& thing = parent.add_child(words.english).set_pose(pose).set_layer(layer::Elemento);
  thing.add<BoxCollider>(box);
  scene.hud.name(thing, words);
  return thing;
}

/// The same, shown, with its box about its looks.
Object& barrier(const HouseScene& scene, Object& parent, const Words& words, const Pose& pose,
                const art::Model& looks) {
  Object& thing = barrier(scene, parent, words, pose, looks.bounds());
  art::show(thing, looks);
  return thing;
}

/// Held where it is until it is let fall.
Body& held_up(Object& thing, float mass) {
  Body& body = thing.add<Body>(Motion::kinematic, mass);
  body.bounce = 0.2F;
  body.angular_damping = 0.3F;
  return body;
}

Object& shown(Object& parent, std::string name, const Pose& local, const art::Model& looks) {
  Object& thing = parent.add_child(std::move(name)).set_local_pose(local);
  art::show(thing, looks);
  return thing;
}

/// What the final door asks for, and what the set-up makes of it.
struct FinalDoorRun {
  /// The pipe is the one lock more, which the set-up shows on all but `Facil`; `Normal` without extra locks has
  /// its four without it.
  bool pipe;
  /// `Dificil` with extra locks wants six: its one more is a second wooden bar.
  bool second_wooden_bar;
};

FinalDoorRun final_door_run(const EstadoJuego& run) {
  const bool extra = run.bloqueosAdicionales;
  return {.pipe = run.dificultad != Dificultad::Normal || extra,
          .second_wooden_bar = run.dificultad == Dificultad::Dificil && extra};
}

// The final door, seen from the hall. Its bars lie in brackets on the wall, in front of the leaves.

constexpr float bar_length = 2.2F;
constexpr float bar_out = 0.19F;  ///< from the middle of the wall
constexpr float bracket_x = 0.96F;

void bracket_pair(Object& parent, const Pose& hall, float height, Vec2 opening, std::string_view kind) {
  const art::Model& looks =
      art::model(fmt::format("Bracket {}", kind), [opening](art::Modeller m) { art::bar_bracket(m, opening); });
  for (const float x : {-bracket_x, bracket_x}) {
    Object& bracket = parent.add_child(fmt::format("Bracket {}", kind)).set_pose(offset(hall, {x, height, bar_out}));
    art::show(bracket, looks);
  }
}

void hang_red_padlock(HouseScene& scene, Object& parent) {
  const Pose hasp = scene.house.door("Final").hasp;
  Object& lock = barrier(scene, parent, {"Red padlock", "Красный замок"}, hasp,
                         Bounds::around({0, -0.05F, 0.03F}, {0.1F, 0.2F, 0.07F}));
  art::show(lock, art::model("Hasp", art::hasp));
  constexpr Vec3 hanging{0, -0.012F, 0.03F};
  Object& body = shown(lock, "Red lock", {hanging},
                       art::model("Red padlock", [](art::Modeller m) { art::padlock_body(m, art::padlock_red); }));
  shown(body, "Red shackle", {}, art::model("Shackle", art::shackle));

  // The shackle springs, the lock slips off the staple and drops to the floor, on its back.
  const float floor = -(hasp.position.y - level::ground) + 0.018F;
  const Vec3 lying{0.06F, floor, 0.3F};
  lock.add<Animator>(AnimatorController{
      AnimationClip{"Abrir"}
          .move("Red shackle", {{0, {}}, {0.12F, {0, 0.018F, 0}, Ease::out}})
          .position("Red lock", {{0, hanging},
                                 {0.3F, hanging + Vec3{0, 0.01F, 0.035F}, Ease::out},
                                 {0.78F, lying, Ease::in},
                                 {0.9F, lying + Vec3{0.02F, 0.05F, 0.03F}, Ease::out},
                                 {1.02F, lying + Vec3{0.03F, 0, 0.05F}, Ease::in}})
          .rotation("Red lock",
                    {{0, {}}, {0.3F, {-8, 0, 0}}, {0.78F, {-90, 30, 0}, Ease::in}, {1.02F, {-90, 38, 0}}})});
  lock.add<TrabaLlaveRoja>();
  scene.setup->candadoRojo = lock;
  scene.puerta_final->candado_rojo = lock;
}

void lay_blue_bar(HouseScene& scene, Object& parent, const Pose& hall) {
  constexpr float height = 1.86F;
  Object& bar =
      barrier(scene, parent, {"Blue bar", "Синий засов"}, offset(hall, {0, height, bar_out}),
              art::model("Blue bar", [](art::Modeller m) { art::iron_bar(m, bar_length, art::padlock_blue); }));
  held_up(bar, 6);
  // Its padlock holds one end of it to its bracket.
  const art::Model& padlock = art::model("Blue padlock", [](art::Modeller m) {
    art::padlock_body(m, art::padlock_blue);
    art::shackle(m);
  });
  Object& candado = shown(bar, "Blue padlock", {{bracket_x - 0.09F, -0.028F, 0.035F}}, padlock);
  candado.set_layer(layer::Elemento).add<BoxCollider>(padlock.bounds());
  auto& traba = bar.add<TrabaLlaveAzul>();
  traba.candado = &held_up(candado, 0.4F);
  scene.setup->candadoAzul = bar;
}

void lay_wooden_bars(HouseScene& scene, Object& parent, const Pose& hall, bool second) {
  Object& bars = parent.add_child("Wooden bars");
  const art::Model& beam = art::model("Wooden bar", [](art::Modeller m) { art::wooden_beam(m, bar_length); });
  const auto lay = [&](float height) {
    Object& bar = barrier(scene, bars, {"Wooden bar", "Деревянный засов"}, offset(hall, {0, height, bar_out}), beam);
    held_up(bar, 8);
    bar.add<TrabaMadera>();
    bracket_pair(bars, hall, height, {0.08F, 0.13F}, "wooden");
  };
  lay(1.0F);
  if (second) lay(2.18F);
  scene.setup->madera = bars;
}

/// Only the pipe's halves stay in their mounts once the torch has been through it.
void lay_pipe(HouseScene& scene, Object& parent, const Pose& hall) {
  constexpr float length = 2.1F;
  constexpr float out = 0.215F;
  const art::Model& mount = art::model("Pipe mount", art::pipe_mount);
  Object& pipe = barrier(scene, parent, {"Pipe", "Труба"}, offset(hall, {0, 0.52F, out}),
                         Bounds::around(Vec3{0}, {length, 0.2F, 0.16F}));
  const art::Model& half = art::model("Cut pipe", [](art::Modeller m) { art::cut_pipe(m, length / 2 - 0.01F); });
  auto& traba = pipe.add<TrabaSoplete>();
  traba.caño_sano =
      &shown(pipe, "Whole pipe", {}, art::model("Whole pipe", [](art::Modeller m) { art::heavy_pipe(m, length); }));
  for (const float side : {-1.0F, 1.0F}) {
    const Pose end{{side * length / 2, 0, 0}, from_euler({0, side > 0 ? 180.0F : 0.0F, 0})};
    shown(pipe, "Pipe mount", end, mount);
    // Each half sags a little in its mount, away from the other.
    Object& cut = shown(pipe, side < 0 ? "Cut pipe 1" : "Cut pipe 2", offset(end, {}, {0, 0, -3}), half);
    (side < 0 ? traba.caño_cortado_1 : traba.caño_cortado_2) = cut;
  }
  scene.setup->NewLockPlus1 = pipe;
}

std::shared_ptr<Material> lamp_light(Color color) {
  auto lamp = art::finish::glow.material()->copy();
  lamp->set_color(color);
  return lamp;
}

/// On the leaf itself, so that it goes with the door when it opens: a live bar on insulators, with its box, its two
/// lamps, and the cable that comes up from the fuse box in the cellar.
void wire_electrified_bar(HouseScene& scene, Object& parent) {
  const Ref<Object> leaf = scene.house.door("Final").leaf;
  const Pose hall_face = offset(leaf->pose(), {}, {0, 180, 0});
  const float leaf_width = leaf->get<BoxCollider>()->size().x;
  const float floor = level::ground - leaf->position().y;

  constexpr Vec3 box_at{0.22F, 0.32F, 0.045F};
  auto& traba = parent.add_child("Electrified bar").set_pose(offset(hall_face, box_at)).add<TrabaElectricidad>();
  Object& bar = traba.object().set_layer(layer::Elemento);
  const auto housing = [](art::Modeller m) { art::junction_box(m); };
  const auto glass = [](art::Modeller m) { art::lamp_glass(m); };
  static const std::shared_ptr<Mesh> box_and_lamps = art::in_slots({housing, glass, glass});
  traba.caja_de_fusibles = art::finish::iron.material();
  traba.rojo = lamp_light(Color::hex(0xFF2418));
  traba.verde = lamp_light(Color::hex(0x38FF58));
  bar.add<MeshRenderer>(box_and_lamps, Materials{traba.caja_de_fusibles, traba.rojo, traba.rojo});

  const float length = leaf_width - 0.12F;
  const Vec3 bar_at = Vec3{-box_at.x - 0.02F, -0.12F, 0.06F};
  shown(bar, "Live bar", {bar_at},
        art::model(fmt::format("Live bar {}", length), [length](art::Modeller m) { art::live_bar(m, length, 0.05F); }));
  bar.add<BoxCollider>(Vec3{length, 0.3F, 0.12F}, bar_at + Vec3{0, 0.07F, -0.01F});

  // The cable from the box down to the bar, which the pliers cut, and its two ends once they have.
  const Vec3 from_box{-0.03F, -0.055F, 0.03F};
  const Vec3 to_bar = bar_at + Vec3{0.22F, 0.018F, 0};
  traba.cable_1 = &shown(
      bar, "Bar cable", {}, art::model("Bar cable", [=](art::Modeller m) {
        art::cable(m, {from_box, from_box + Vec3{0.02F, -0.05F, 0.02F}, to_bar + Vec3{0.04F, 0.02F, 0.01F}, to_bar});
      }));
  traba.cable_cortado_1 =
      &shown(bar, "Cut cable", {from_box}, art::model("Cut cable", [](art::Modeller m) { art::cut_cable(m, 0.05F); }));
  traba.cable_cortado_2 = &shown(bar, "Cut bar cable", {to_bar, from_euler({0, 0, 160})},
                                 art::model("Cut bar cable", [](art::Modeller m) { art::cut_cable(m, 0.03F); }));
  // The feed, from the box over to the hinge and down its edge into the floor.
  const float edge = leaf_width / 2 - box_at.x + 0.2F;
  const float down = floor - box_at.y;
  traba.cable_2 = &shown(bar, "Feed cable", {}, art::model(fmt::format("Feed cable {}", down), [=](art::Modeller m) {
                           art::cable(m, {{0.05F, 0.055F, 0.03F},
                                          {0.1F, 0.09F, 0.04F},
                                          {edge - 0.18F, 0.06F, 0.045F},
                                          {edge - 0.2F, down * 0.5F, 0.045F},
                                          {edge - 0.2F, down + 0.1F, 0.045F},
                                          {edge - 0.16F, down + 0.01F, 0.08F}});
                         }));
  scene.setup->electricidad = bar;
  scene.puerta_final->traba_con_electricidad = bar;
}

/// On the tunnel's north wall, its cover hanging loose: it comes down as the player brushes past it, and only then
/// can the pliers get at the live wire. Cutting it throws the switch and parts the wire.
void fit_fuse_box(HouseScene& scene, Object& parent) {
  Object& group = parent.add_child("Fuse box").set_pose(scene.house.place("fuse_box"));
  constexpr Vec3 size = art::fuse_box_size;
  Object& box = group.add_child("Fuses").set_layer(layer::Elemento);
  art::show(box, art::model("Fuse box", art::fuse_box));
  box.add<BoxCollider>(size, Vec3{0, 0, size.z / 2});
  scene.hud.name(box, {"Fuse box", "Щиток"});

  constexpr Vec3 joint{0.08F, 0.01F, 0.06F};
  const art::Model& wire = art::model("Fuse wire", art::fuse_wire_half);
  shown(box, "Wire up", {joint}, wire);
  shown(box, "Wire down", {joint, from_euler({0, 0, 180})}, wire);
  shown(box, "Switch", {{0.08F, 0.12F, 0.06F}}, art::model("Fuse switch", art::fuse_switch));
  box.add<Animator>(
      AnimatorController{AnimationClip{"Cortar"}
                             .turn("Switch", {{0, {}}, {0.25F, {0, 0, 0}}, {0.45F, {0, 0, 150}, Ease::bounce}})
                             .turn("Wire up", {{0, {}}, {0.2F, {0, 0, -28}, Ease::overshoot}})
                             .turn("Wire down", {{0, {}}, {0.2F, {0, 0, -34}, Ease::overshoot}})});
  box.add<CajaDeFusibles>();

  Object& cover =
      group.add_child("Fuse box cover", {0.004F, -0.006F, size.z + 0.004F}, {0, 0, -4}).set_layer(layer::CuerpoFisico);
  art::show(cover, art::model("Fuse box cover", art::fuse_box_cover));
  cover.add<BoxCollider>(Vec3{size.x, size.y, 0.03F}, Vec3{0, 0, 0.015F});
  held_up(cover, 1.5F);
  cover.add_child("Reach", {0, -0.8F, 0.7F})
      .set_layer(layer::Zona)
      .add<BoxCollider>(Vec3{1.4F, 1.6F, 1})
      .set_trigger(true);
  cover.add<Inestable>();
}

void bar_the_final_door(HouseScene& scene, Object& parent) {
  const EstadoJuego& run = run_settings();
  const FinalDoorRun needs = final_door_run(run);
  const Pose hall = pushed_side(opening_named("Final"));
  Object& door = parent.add_child("Final door locks");

  hang_red_padlock(scene, door);
  wire_electrified_bar(scene, door);
  fit_fuse_box(scene, parent);
  lay_wooden_bars(scene, door, hall, needs.second_wooden_bar);
  lay_blue_bar(scene, door, hall);
  bracket_pair(door, hall, 1.86F, {0.03F, 0.075F}, "iron");
  if (needs.pipe) lay_pipe(scene, door, hall);
}

// The backyard door, boarded over on the back passage's side. Once its boards are off it is swapped for a door that
// anybody opens, which swings open as it comes.

void board_up_the_backyard(HouseScene& scene, Object& parent) {
  const HungDoor& door = scene.house.door("Backyard");
  const Opening& opening = opening_named("Backyard");
  auto& barred = door.leaf->add<Backyard_Door>();

  Object& real = door.leaf->parent()->add_child("Backyard real door").set_local_pose(door.leaf->local_pose());
  real.set_layer(layer::ElementoConColision).set_tag(tag::Puerta).set_active(false);
  const Ref<MeshRenderer> looks = door.leaf->get<MeshRenderer>();
  real.add<MeshRenderer>(looks->mesh, looks->materials);
  real.add<BoxCollider>(door.leaf->get<BoxCollider>()->size());
  real.add<Puerta>().estado = AnimatedDoor::Estado::Abierta;
  barred.real_door = real;

  const Pose passage = offset(pushed_side(opening), {0, 0, half_wall + 0.018F});
  const float length = opening.size.x + 0.3F;
  const art::Model& plank =
      art::model(fmt::format("Plank {}", length), [length](art::Modeller m) { art::nailed_plank(m, length); });
  constexpr std::array<std::pair<float, float>, 3> heights_and_tilts{{{0.72F, 11}, {1.32F, -9}, {1.9F, 13}}};
  const int boards = Backyard_Door::lock_for_backyard();
  Object& planks = parent.add_child("Backyard boards");
  for (int i = 0; i < boards; ++i) {
    const auto [height, tilt] = heights_and_tilts.at(static_cast<std::size_t>(i));
    Object& board = barrier(scene, planks, {"Board", "Доска"}, offset(passage, {0, height, 0}, {0, 0, tilt}), plank);
    held_up(board, 3);
    if (i % 2 == 0) {
      board.add<wooden_plank>();
    } else {
      board.add<wooden_plank2>();
    }
  }
}

}  // namespace

void add_exit_locks(HouseScene& scene) {
  // The counts read the run's settings through their manager, which takes its place once the scene is whole.
  EstadoJuego::estadoJuego = run_settings();
  Object& locks = Object::create("Exit locks");
  bar_the_final_door(scene, locks);
  board_up_the_backyard(scene, locks);
}

}  // namespace encerrado::scenes
