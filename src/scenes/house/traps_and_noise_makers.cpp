#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/house/barricades.h"
#include "game/house/passages.h"
#include "game/layers.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/house_scene.h"

// The rotten floor and the coal hatch, and what makes a noise that calls him: the bells and the wireless. None of them
// stands in the way of what a run needs: the worst of them costs a day, or calls him.

namespace encerrado::scenes {
namespace {

namespace finish = art::finish;

// The floor that gives way -------------------------------------------------------------------------------------

/// Rotten boards in the nursery, at the cot's foot, over the study. They give way under the player, who
/// lands by the study's desk; he hears it.
void add_rotten_floor(HouseScene& scene) {
  Room& nursery = scene.house.room("Nursery");
  const float floor = nursery.plan->floor;
  const Area hole = rotten_floor_well;
  const Vec3 middle{(hole.west + hole.east) / 2, floor, (hole.south + hole.north) / 2};
  const Vec2 half{(hole.east - hole.west) / 2, (hole.north - hole.south) / 2};
  Object& trap = Object::create("Rotten floor").set_position(middle);

  Object& boards = trap.add_child("Rotten boards");
  for (int i = 0; i < 5; ++i) {
    const float x = -half.x + (2 * half.x) * (static_cast<float>(i) + 0.5F) / 5;
    Object& board = boards.add_child(fmt::format("Board {}", i), {x, 0, 0});
    // Sagging, split and black with damp.
    art::show(
        board, art::model(fmt::format("rotten board {}", i), [half, i](art::Modeller m) {
          const float sag = 0.012F * static_cast<float>(1 + i % 3);
          const art::Modeller wood = m.with(finish::planks.shaded(0.32F + 0.05F * static_cast<float>(i % 3)));
          const float w = half.x / 5 - 0.012F;
          wood.at({0, -sag, -half.y / 2}, {-2.5F, 0, 0}).block({-w, -0.035F, -half.y / 2}, {w, 0, half.y / 2}, 0.004F);
          wood.at({0, -sag, half.y / 2}, {2.5F, 0, 0}).block({-w, -0.035F, -half.y / 2}, {w, 0, half.y / 2}, 0.004F);
          m.with(finish::rubber.shaded(0.3F)).at({0, -0.03F, 0}).block({-w, -0.01F, -0.02F}, {w, 0.002F, 0.02F});
        }));
  }
  AnimationClip falling{"Caer"};
  for (int i = 0; i < 5; ++i) {
    const std::string path = fmt::format("Board {}", i);
    const float x = -half.x + (2 * half.x) * (static_cast<float>(i) + 0.5F) / 5;
    const float tumble = 40.0F + 23.0F * static_cast<float>(i);
    falling
        .move(path, {{0, {x, 0, 0}}, {0.9F, {x * 1.4F, -storey + 0.08F, 0.1F * static_cast<float>(i - 2)}, Ease::in}})
        .turn(path, {{0, {}}, {0.9F, {tumble, 0, tumble / 2}, Ease::in}});
  }
  auto& pieces =
      boards.add<Animator>(AnimatorController{}.state("Entero", AnimationClip{"Entero"}).state("Caer", falling));

  // What holds the player up until it gives way.
  Object& solid = trap.add_child("Rotten floor's hold").set_layer(layer::PisoAgenteFantasma).set_tag(tag::Piso);
  auto& suelo = solid.add<MeshCollider>(std::make_shared<CollisionMesh>(CollisionMesh{
      {{-half.x, 0, -half.y}, {half.x, 0, -half.y}, {half.x, 0, half.y}, {-half.x, 0, half.y}}, {0, 2, 1, 0, 3, 2}}));

  // The study's ceiling under it, which comes down with the boards.
  Object& plaster = add_thing(
      trap, "Ceiling patch", {{0, -(storey - ceiling_height), 0}, no_rotation},
      [half](art::Modeller m) {
        m.with(finish::plaster.shaded(0.7F)).at({0, 0, 0}, {90, 0, 0}).panel({2 * half.x, 2 * half.y});
      },
      false);

  // A falling player stops falling at the first floor that he enters.
  add_zone(trap, "Where he lands", {{middle.x, floor - storey + 0.3F, middle.z}},
           {2 * half.x + 0.6F, 0.6F, 2 * half.y + 0.6F})
      .set_tag(tag::Piso);

  Object& fall = add_zone(trap, "Rotten floor's give", {{middle.x, floor + 0.9F, middle.z}},
                          {2 * half.x - 0.3F, 1.6F, 2 * half.y - 0.3F});
  auto& caida = fall.add<Caida>();
  caida.jugador = scene.player.jugador;
  caida.psicopata = scene.psicopata;
  caida.suelo = suelo;
  caida.trozo_techo = plaster;
  caida.caida_lugar = trap.add_child("Where it is heard", {0, -storey, 0});
  caida.trozos_suelo = pieces;
}

// The hatch --------------------------------------------------------------------------------------------------------

void bunker(art::Modeller m) {
  const art::Modeller iron = m.with(finish::iron.shaded(0.7F));
  iron.block({-0.5F, 0, 0}, {-0.42F, 1.1F, 0.55F}, 0.01F);
  iron.block({0.42F, 0, 0}, {0.5F, 1.1F, 0.55F}, 0.01F);
  iron.block({-0.5F, 1.02F, 0}, {0.5F, 1.1F, 0.55F}, 0.01F);
  iron.block({-0.5F, 0, 0}, {0.5F, 0.3F, 0.55F}, 0.01F);
  m.with(finish::rubber.shaded(0.2F)).at({0, 0.66F, 0.02F}).panel({0.84F, 0.72F});
  art::Modeller coal = m.with(finish::rubber.shaded(0.35F));
  for (int i = 0; i < 6; ++i) coal.ball({-0.3F + 0.12F * static_cast<float>(i), 0.34F, 0.2F}, 0.07F, 5);
  m.solid({-0.5F, 0, 0}, {0.5F, 0.3F, 0.55F});
}

void hatch_leaf(art::Modeller m) {
  m.with(finish::rough_boards.shaded(0.8F)).block({-0.42F, -0.36F, -0.025F}, {0.42F, 0.36F, 0.025F}, 0.01F);
  const art::Modeller iron = m.with(finish::iron);
  for (const float y : {-0.25F, 0.25F}) iron.block({-0.42F, y - 0.03F, 0.025F}, {0.42F, y + 0.03F, 0.035F});
  iron.at({0, 0, 0.05F}, {90, 0, 0}).ring(0.05F, 0.01F, 10, 4);
}

void plank_bar(art::Modeller m) {
  m.with(finish::rough_boards.shaded(0.95F)).block({-0.55F, -0.06F, 0}, {0.55F, 0.06F, 0.035F}, 0.008F);
  const art::Modeller nails = m.with(finish::iron.shaded(0.6F));
  for (const float x : {-0.47F, 0.47F}) nails.at({x, 0, 0.035F}, {90, 0, 0}).cylinder(0.008F, 0.006F, 5);
}

/// The coal bunker in the coal passage's east wall: a hatch nailed shut by two planks, which the pincers knock off.
/// Then the hatch can be pulled down, and it falls with a clang that he hears.
void add_coal_hatch(HouseScene& scene) {
  const Pose wall{{9 - half_wall, scene.house.room("CoalPassage").plan->floor, -11.9F}, from_euler({0, 270, 0})};
  Object& frame = add_thing(*scene.house.root, "Coal bunker", wall, bunker);

  Object& leaf = frame.add_child("Hatch", {0, 0.66F, 0.6F}).set_layer(layer::Elemento);
  art::show(leaf, art::model("coal hatch", hatch_leaf));
  leaf.add<BoxCollider>(Vec3{0.84F, 0.72F, 0.05F});
  leaf.add<Body>(Motion::dynamic);
  Luk& hatch = leaf.add<Luk>();
  hatch.collisionSound = load_sound("drop_metal_1");
  hatch.volume = 0.9F;
  scene.hud.name(leaf, {"Hatch", "Люк"});

  auto& bars = frame.add<TrabaPlankaManager>();
  bars.luk = hatch;
  int n = 0;
  for (const float tilt : {12.0F, -9.0F}) {
    Object& plank = frame.add_child(fmt::format("Plank {}", ++n), {0, 0.66F + tilt / 90, 0.64F})
                        .set_local_rotation(from_euler({0, 0, tilt}))
                        .set_layer(layer::Elemento);
    art::show(plank, art::model("hatch plank", plank_bar));
    plank.add<BoxCollider>(Vec3{1.1F, 0.12F, 0.04F}, Vec3{0, 0, 0.018F});
    plank.add<Body>(Motion::kinematic);
    TrabaPlanka& bar = plank.add<TrabaPlanka>();
    bar.collisionSound = load_sound("drop_wood_1");
    bar.noToolMessageEnglish = "I need pincers to pull the planks off";
    bar.noToolMessageEspañol = "Мне нужны клещи, чтобы оторвать доски";
    bar.uiCManager = scene.hud.messages;
    scene.hud.name(plank, {"Plank", "Доска"});
    (n == 1 ? bars.trabaPlanka1 : bars.trabaPlanka2) = bar;
  }
}

// Noise makers ---------------------------------------------------------------------------------------------------

void bells_on_a_string(art::Modeller m, float span) {
  m.with(finish::cloth.shaded(0.6F)).rod({0, 0.28F, -span / 2}, {0, 0.28F, span / 2}, 0.004F, 4);
  const art::Modeller brass = m.with(finish::brass.shaded(0.8F));
  for (int i = 1; i < 8; ++i) {
    const float z = -span / 2 + span * static_cast<float>(i) / 8;
    brass.at({0, 0.2F, z}).lathe({{0, 0.06F}, {0.02F, 0.055F}, {0.03F, 0.02F}, {0.038F, 0}, {0, 0}}, 7);
  }
  const art::Modeller iron = m.with(finish::iron);
  for (const float z : {-span / 2, span / 2}) iron.rod({0, 0, z}, {0, 0.34F, z}, 0.01F);
}

/// A string of bells across the tunnel at the workshop's end, at the height of a shin.
void add_bells(HouseScene& scene) {
  const float floor = scene.house.room("Tunnel").plan->floor;
  constexpr float x = -1.2F;
  Object& string = add_thing(
      *scene.house.root, "Bells", {{x, floor, -8.5F}, no_rotation}, [](art::Modeller m) { bells_on_a_string(m, 2.9F); },
      false);
  add_zone(string, "Bells' string", {{x, floor + 0.8F, -8.5F}}, {0.4F, 1.6F, 3}).add<Bells>().psicopata =
      scene.psicopata;
}

void radio_set(art::Modeller m) {
  const art::Modeller cabinet = m.with(finish::walnut);
  cabinet.block({-0.22F, 0, -0.12F}, {0.22F, 0.3F, 0.12F}, 0.03F);
  m.with(finish::sacking.shaded(0.6F)).at({-0.06F, 0.16F, 0.121F}).panel({0.24F, 0.2F});
  m.with(finish::glow.tinted(0xE0B060)).at({0.14F, 0.2F, 0.121F}).panel({0.09F, 0.05F});
  const art::Modeller knobs = m.with(finish::rubber.shaded(0.6F)).at({0, 0, 0.12F}, {90, 0, 0});
  for (const float x : {0.1F, 0.18F}) knobs.at({x, 0, -0.09F}).cylinder(0.022F, 0.02F, 10);
  m.with(finish::steel).rod({0.18F, 0.3F, -0.05F}, {0.12F, 0.62F, -0.1F}, 0.004F);
  m.solid({-0.22F, 0, -0.12F}, {0.22F, 0.3F, 0.12F});
}

/// The wireless on the corridor's chest of drawers. Switched on, it plays through one of its tunes, loud enough to
/// fetch him; he switches it off when he comes by.
void add_radio(HouseScene& scene) {
  const Pose place = scene.house.place("radio");
  Object& set = Object::create("Radio").set_pose(place).set_layer(layer::Elemento);
  art::show(set, art::model("Radio", radio_set));
  set.add<BoxCollider>(Vec3{0.44F, 0.3F, 0.24F}, Vec3{0, 0.15F, 0});
  // Where his feet pass.
  set.add<BoxCollider>(Vec3{2.6F, 2, 1.6F}, Vec3{0, -0.2F, 0.6F}).set_trigger(true);
  add_speaker(set, 0.8F, 18);
  radio& wireless = set.add<radio>();
  wireless.psicopata = scene.psicopata;
  wireless.sonidos = {load_sound("radio_1"), load_sound("radio_2"), load_sound("radio_3")};
  scene.hud.name(set, {"Radio", "Радиоприёмник"});
}

}  // namespace

void add_traps_and_noise_makers(HouseScene& scene) {
  add_rotten_floor(scene);
  add_coal_hatch(scene);
  add_bells(scene);
  add_radio(scene);
}

}  // namespace encerrado::scenes
