#include "game/house/passages.h"

#include "art/furniture/storage.h"
#include "art/modelling/model.h"
#include "art/pickups/pickups.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/audio/sonidos.h"
#include "game/flow/jugador.h"
#include "game/flow/puerta_final.h"
#include "game/house/barricades.h"
#include "game/house/fissure.h"
#include "game/house/gancho.h"
#include "game/house/openables.h"
#include "game/house/padlocks.h"
#include "game/layers.h"
#include "game/player/weapons/escopeta.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/pickups.h"

// The gaps that the player squeezes through, and the traps and noise makers of the house. None of them stands in the
// way of what a run needs: the worst of them costs a day, or calls him.
namespace encerrado::scenes {
namespace {

namespace finish = art::finish;

/// Where the body of a player who stands on this floor is.
constexpr float body_height = 1;

Object& thing(Object& parent, std::string name, const Pose& pose, const art::Design& design, bool solid = true) {
  Object& object = parent.add_child(name).set_pose(pose);
  const art::Model& looks = art::model(name, design);
  art::show(object, looks);
  if (solid) art::add_colliders(object, looks);
  return object;
}

/// A volume that the player's body sets off.
Object& zone(Object& parent, std::string name, Vec3 centre, Vec3 size) {
  Object& volume = parent.add_child(std::move(name)).set_layer(layer::Zona).set_position(centre);
  volume.add<BoxCollider>(size).set_trigger(true);
  return volume;
}

/// A ragged crack in a wall, seen from its face at z = 0: broken stones round a dark gap a body can pass.
void crack(art::Modeller m, const art::Finish& wall) {
  const art::Outline jagged{{-0.05F, 0},    {0.3F, 0.05F},  {0.24F, 0.3F},   {0.33F, 0.62F}, {0.26F, 0.95F},
                            {0.3F, 1.2F},   {0.14F, 1.45F}, {0.08F, 1.78F},  {-0.04F, 1.5F}, {-0.2F, 1.32F},
                            {-0.26F, 1.0F}, {-0.34F, 0.7F}, {-0.24F, 0.42F}, {-0.36F, 0.12F}};
  m.with(finish::rubber.shaded(0.12F)).at({0, 0, 0.004F}).extrude(jagged, 0.008F);
  const art::Modeller edge = m.with(wall.shaded(0.75F));
  for (std::size_t i = 0; i < jagged.size(); ++i) {
    const Vec2 a = jagged[i];
    const Vec2 b = jagged[(i + 1) % jagged.size()];
    const Vec2 mid = (a + b) / 2.0F;
    edge.at({mid.x, mid.y, 0.02F},
            {11.0F * static_cast<float>(i), 7.0F * static_cast<float>(i % 3), std::atan2(b.y - a.y, b.x - a.x) * 57.3F})
        .box(Vec3{0}, {glm::length(b - a) * 0.9F, 0.07F, 0.05F}, 0.015F);
  }
  const art::Modeller rubble = m.with(wall.shaded(0.6F));
  for (int i = 0; i < 6; ++i) {
    const float x = -0.5F + 0.2F * static_cast<float>(i);
    rubble.at({x, 0.04F, 0.16F + 0.07F * static_cast<float>(i % 3)}, {17.0F * i, 40.0F * i, 9.0F * i})
        .box(Vec3{0}, {0.13F, 0.08F, 0.1F}, 0.02F);
  }
}

/// Two cables drawn through the crack, bared where they cross it.
void live_wires(art::Modeller m) {
  const art::Modeller rubber = m.with(finish::rubber);
  rubber.tube({{-0.1F, 0.9F, 0.04F}, {-0.12F, 1.3F, 0.12F}, {-0.05F, 1.8F, 0.04F}, {0.1F, 2.6F, 0.04F}}, 0.015F);
  rubber.tube({{0.12F, 0.7F, 0.04F}, {0.05F, 1.25F, 0.1F}, {0.15F, 1.8F, 0.04F}, {0.2F, 2.6F, 0.04F}}, 0.015F);
  const art::Modeller bare = m.with(finish::copper);
  bare.rod({-0.12F, 1.1F, 0.1F}, {-0.1F, 1.45F, 0.12F}, 0.008F);
  bare.rod({0.06F, 1.05F, 0.09F}, {0.08F, 1.4F, 0.1F}, 0.008F);
}

void switchboard(art::Modeller m) {
  const art::Modeller box = m.with(finish::iron.shaded(0.8F));
  box.block({-0.25F, -0.32F, 0}, {0.25F, 0.32F, 0.16F}, 0.015F);
  m.with(finish::sheet_metal).at({0, 0, 0.165F}).panel({0.44F, 0.56F});
  m.with(finish::rubber).rod({-0.1F, 0.32F, 0.08F}, {-0.1F, 1.2F, 0.08F}, 0.02F);
  m.with(finish::rubber).rod({0.1F, 0.32F, 0.08F}, {0.1F, 1.2F, 0.08F}, 0.02F);
  m.solid({-0.25F, -0.32F, 0}, {0.25F, 0.32F, 0.2F});
}

/// The switchboard's lever, which swings down when it cuts.
void cutter_lever(art::Modeller m) {
  m.with(finish::iron).at({0, 0, 0}, {90, 0, 0}).cylinder(0.03F, 0.06F);
  m.with(finish::steel).rod({0, 0, 0.03F}, {0, 0.2F, 0.06F}, 0.012F);
  m.with(finish::velvet.shaded(0.7F)).ball({0, 0.22F, 0.06F}, 0.03F);
}

// The passages --------------------------------------------------------------------------------------------------

/// A gap through the wall between two rooms: its ends lie out in each, far enough that the glide leaves the body clear
/// of the wall, and the passage is used from either side.
template <class Kind>
Kind& squeeze_through(HouseScene& scene, std::string name, Vec3 middle, Vec3 across, std::array<art::Finish, 2> walls) {
  Object& gap = Object::create(std::move(name)).set_layer(layer::Elemento).set_position(middle);
  gap.add<BoxCollider>(Vec3{0.6F, 1.6F, 0.6F}, Vec3{0, 0.3F, 0});
  Kind& passage = gap.add<Kind>();
  passage.punto_1 = gap.add_child("First end").set_position(middle + across);
  passage.punto_2 = gap.add_child("Second end").set_position(middle - across);
  passage.jugador = scene.player.jugador;
  passage.psicopata = scene.psicopata;
  for (const int side : {0, 1}) {
    const float sign = side == 0 ? 1.0F : -1.0F;
    const Vec3 face = middle + across * (0.13F / length(across)) * sign + Vec3{0, -body_height, 0};
    thing(
        gap, fmt::format("{} crack {}", gap.name(), side), {face, look_rotation(across * sign)},
        [wall = walls[static_cast<std::size_t>(side)]](art::Modeller m) { crack(m, wall); }, false);
  }
  scene.hud.name(gap, {"A crack in the wall", "Трещина в стене"});
  return passage;
}

/// Bared cables in a crack, at `at` in the crack's space, that spark every so often while `live` holds, and `strike`
/// whoever is in the crack, within a hand of its middle along `across`, when they do.
void add_sparks(Object& crack, Vec3 at, Vec3 across, std::function<bool()> live, std::function<void()> strike) {
  Object& sparks = crack.add_child("Sparks", at);
  art::show(sparks, art::model("Sparks", [](art::Modeller m) {
              m.with(finish::glow.tinted(0xB8D8FF)).ball({0, 0, 0}, {0.05F, 0.09F, 0.05F}, 5);
            }));
  AudioSource& buzz = add_speaker(sparks, 0.35F, 6);
  buzz.clip = load_sound("electric_hum");
  buzz.loop = true;
  buzz.play_on_enable = true;
  const Vec3 way = normalized(across);
  sparks
      .add<ClipPlayer>(std::vector{AnimationClip{"Arcing"}
                                       .scale("", {{0, Vec3{1}}, {0.1F, Vec3{0.2F}}, {0.35F, Vec3{1.3F}}})
                                       .event(0.3F,
                                              [live = std::move(live), strike = std::move(strike),
                                               gap = Ref<Object>{crack}, way](Object& spark) {
                                                const Ref<Jugador> player = find<Jugador>();
                                                if (!live() || !gap || !player) {
                                                  spark.set_active(false);
                                                  return;
                                                }
                                                const Vec3 at = player->position();
                                                if (std::abs(dot(at - gap->position(), way)) < 0.55F &&
                                                    distance(at, gap->position()) < 1.2F)
                                                  strike();
                                              })
                                       .looping()})
      .play_on_enable = true;
}

/// The fissure from the boiler room into the ossuary, the only way in, squeezed through sideways. The cables drawn
/// through it carry a current until the switchboard on the north wall is cut with the pliers: whoever is in the crack
/// when they spark is killed.
Ref<CortadorDeElectricidad> add_fissure(HouseScene& scene) {
  const float floor = scene.house.room("BoilerRoom").plan->floor;
  const float y = floor + body_height;
  const float z = scene.house.place("fissure").position.z;
  const Vec3 middle{6, y, z};
  const Vec3 across{1.3F, 0, 0};
  const Pose panel = scene.house.place("panel");

  // The switchboard.
  Object& board = thing(*scene.house.root, "Switchboard", panel, switchboard);
  Object& lever = board.add_child("Lever", {0.12F, 0, 0.18F});
  art::show(lever, art::model("Switchboard lever", cutter_lever));
  board.add<Animator>(AnimatorController{}
                          .state("Quieto", AnimationClip{"Quieto"})
                          .state("Cortar", AnimationClip{"Cortar"}.turn("Lever", {{0, {}}, {0.4F, {0, 0, 150}}})));
  Object& handle = board.add_child("Cutter", {0, 0, 0.2F}).set_layer(layer::Elemento);
  handle.add<BoxCollider>(Vec3{0.5F, 0.64F, 0.08F});
  CortadorDeElectricidad& cutter = handle.add<CortadorDeElectricidad>();
  scene.hud.name(handle, {"Switchboard", "Рубильник"});

  Object& gap = Object::create("Fissure").set_layer(layer::Elemento).set_position(middle);
  gap.add<BoxCollider>(Vec3{0.6F, 1.6F, 0.6F}, Vec3{0, 0.3F, 0});
  Fissure& fissure = gap.add<Fissure>();
  fissure.playerObject = scene.player.body;
  // In the boiler room, and in the ossuary before its far side.
  fissure.entrada = gap.add_child("Entrada").set_position(middle + across);
  fissure.salida = gap.add_child("Salida").set_position(middle - across);
  fissure.animator_camara = scene.player.neck->get<Animator>();
  fissure.canvas = scene.hud.canvas;
  fissure.soundEffect = load_sound("crawl");
  for (const int side : {0, 1}) {
    const float sign = side == 0 ? 1.0F : -1.0F;
    const Vec3 face = middle + Vec3{0.13F * sign, -body_height, 0};
    thing(
        gap, fmt::format("Fissure crack {}", side), {face, look_rotation(across * sign)},
        [wall = side == 0 ? finish::brick : finish::stone](art::Modeller m) { crack(m, wall); }, false);
  }
  scene.hud.name(gap, {"A crack in the wall", "Трещина в стене"});

  const Vec3 wall_face{6.13F, floor, z};
  thing(gap, "Live wires", {wall_face, look_rotation(axis::right)}, live_wires, false);
  // Along the top of the walls, to the switchboard.
  thing(
      gap, "Cable to the switchboard", {},
      [floor, panel, z](art::Modeller m) {
        const float top = floor + 2.6F;
        const float north = panel.position.z - 0.06F;
        m.with(finish::rubber)
            .tube({{6.16F, top, z + 0.05F}, {6.16F, top, north}, {panel.position.x, top, north}}, 0.02F);
      },
      false);

  // The bared cables spark every so often, and kill whoever is in the crack when they do.
  add_sparks(
      gap, {0.15F, 0.2F, 0}, across, [cut = Ref<CortadorDeElectricidad>{cutter}] { return cut && !cut->cortado; },
      [player = scene.player.jugador] {
        if (player) player->electrocutar();
      });
  return cutter;
}

/// A steel rack on the cold room's south wall, which slides out from it once, and no further, at a push.
void add_sliding_rack(HouseScene& scene, Vec3 crack) {
  Room& cold_room = scene.house.room("ColdRoom");
  const Pose wall = cold_room.on_wall(Side::south, crack.x);
  constexpr Vec3 size{1.2F, 2.2F, 0.44F};
  Object& rack = thing(
      *cold_room.object, "Cold room rack", wall,
      [](art::Modeller m) { art::rack(m.with(finish::steel.shaded(0.7F)), size.x); }, false);
  // Whole, so that nothing behind it is seen through its shelves.
  rack.set_layer(layer::Elemento).add<BoxCollider>(size, Vec3{0, size.y / 2, size.z / 2});
  // Out from the wall and turned aside, clear of the crack and of the ice.
  const Vec3 out = rack.to_local(rack.position() + Vec3{-0.95F, 0, 0.45F}) - rack.to_local(rack.position());
  rack.add<Animator>(AnimatorController{}
                         .state("Mover", AnimationClip{"Mover"}
                                             .move("", {{0, Vec3{0}}, {1.1F, out, Ease::out}})
                                             .turn("", {{0, Vec3{0}}, {1.1F, {0, 30, 0}, Ease::out}})
                                             .event(0.02F,
                                                    [](Object& moved) {
                                                      Sonidos::play_at(&Sonidos::arrastrar_mueble, moved.position(),
                                                                       0.5F);
                                                    }))
                         .transition(rest_state, "Mover", {when::trigger("dvigai")}));
  rack.add<DesplazamientoElemento>();
  scene.hud.name(rack, {"Rack", "Стеллаж"});
}

/// A second crack out of the ossuary, low in its north wall, into the cold room, behind a rack there. The switchboard's
/// cables run through it too: until they are cut, whoever is in it when they spark is killed.
void add_ossuary_crack(HouseScene& scene, const Ref<CortadorDeElectricidad>& cutter) {
  const float floor = scene.house.room("Ossuary").plan->floor;
  const Vec3 middle{5.1F, floor + body_height, -16};
  const Vec3 across{0, 0, 1.3F};
  auto& crack = squeeze_through<Pasadiso>(scene, "Ossuary crack", middle, across, {finish::wall_tiles, finish::stone});
  crack.con_electricidad = true;
  cutter->pasadiso = crack;
  Object& gap = crack.object();
  thing(gap, "Ossuary live wires", {middle + Vec3{0, -body_height, -0.13F}, look_rotation(axis::back)}, live_wires,
        false);
  // Along the top of the ossuary's walls, to the fissure and the switchboard beyond it.
  const float fissure_z = scene.house.place("fissure").position.z;
  thing(
      gap, "Ossuary cable", {},
      [floor, middle, fissure_z](art::Modeller m) {
        const float top = floor + 2.3F;
        m.with(finish::rubber)
            .tube({{middle.x, top, -16.16F}, {5.84F, top, -16.16F}, {5.84F, top, fissure_z + 0.05F}}, 0.02F);
      },
      false);
  add_sparks(
      gap, {0.1F, 0.2F, -0.15F}, across,
      [pasadiso = Ref<Pasadiso>{crack}] { return pasadiso && pasadiso->con_electricidad; },
      [pasadiso = Ref<Pasadiso>{crack}] {
        if (pasadiso) pasadiso->electrocutar();
      });
  add_sliding_rack(scene, middle);
}

/// A hole low in the coal passage's wall, into the cold room: a way round for a chased player, though a chaser is
/// told where he went in.
void add_coal_hole(HouseScene& scene) {
  const float y = scene.house.room("CoalPassage").plan->floor + body_height;
  squeeze_through<Ladders>(scene, "Coal hole", {6, y, -10.8F}, {1.3F, 0, 0}, {finish::brick, finish::wall_tiles});
}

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
  Object& plaster = thing(
      trap, "Ceiling patch", {{0, -(storey - ceiling_height), 0}, no_rotation},
      [half](art::Modeller m) {
        m.with(finish::plaster.shaded(0.7F)).at({0, 0, 0}, {90, 0, 0}).panel({2 * half.x, 2 * half.y});
      },
      false);

  // A falling player stops falling at the first floor that he enters.
  zone(trap, "Where he lands", {middle.x, floor - storey + 0.3F, middle.z},
       {2 * half.x + 0.6F, 0.6F, 2 * half.y + 0.6F})
      .set_tag(tag::Piso);

  Object& fall = zone(trap, "Rotten floor's give", {middle.x, floor + 0.9F, middle.z},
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
  Object& frame = thing(*scene.house.root, "Coal bunker", wall, bunker);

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
  Object& string = thing(
      *scene.house.root, "Bells", {{x, floor, -8.5F}, no_rotation}, [](art::Modeller m) { bells_on_a_string(m, 2.9F); },
      false);
  zone(string, "Bells' string", {x, floor + 0.8F, -8.5F}, {0.4F, 1.6F, 3}).add<Bells>().psicopata = scene.psicopata;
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

// The hook and its padlock ---------------------------------------------------------------------------------------

void hook(art::Modeller m) {
  m.with(finish::iron)
      .tube({{0, 0, 0}, {0, -0.18F, 0}, {0, -0.3F, 0.02F}, {0, -0.34F, 0.07F}, {0, -0.3F, 0.1F}}, 0.012F);
}

void hook_plate(art::Modeller m) {
  m.with(finish::driftwood).block({-0.1F, -0.02F, -0.1F}, {0.1F, 0, 0.1F}, 0.006F);
}

/// A hook under the boiler room's ceiling, out of reach, with a key on it. A shot brings both down.
KeyHamok& add_key_hook(HouseScene& scene) {
  const Pose place = scene.house.place("key_hook");
  Object& hanger = Object::create("Key hook").set_pose(place).set_layer(layer::Elemento).set_tag(Escopeta::hook_tag);
  art::show(hanger, art::model("key hook", hook));
  hanger.add<BoxCollider>(Vec3{0.2F, 0.4F, 0.2F}, Vec3{0, -0.2F, 0.04F}).set_trigger(true);
  hanger.add<Body>(Motion::kinematic);
  Gancho& gancho = hanger.add<Gancho>();
  gancho.Box = thing(*scene.house.root, "Key hook plate", place, hook_plate, false);

  const Pickup pickup{"key_hamok", {"Small iron key", "Маленький железный ключ"}, "drop_key_1"};
  const art::Model& looks = art::model(pickup.hand_model, art::pickup_design(pickup.hand_model)->design);
  const Pose hanging{place.position + Vec3{0, -0.4F, 0.08F}, from_euler({90, 0, 0})};
  Object& fake = hanger.add_child("Hanging key").set_pose(hanging);
  art::show(fake, looks);
  gancho.key_fake = fake;

  KeyHamok& key = lay<KeyHamok>(scene.hud, pickup, hanging);
  key.object().set_active(false);
  gancho.key = key.object();
  scene.hud.name(hanger, {"A key on a hook", "Ключ на крюке"});
  return key;
}

/// How high the inside of the casket's floor is, where what it keeps lies.
constexpr float casket_floor = 0.03F;

/// Hollow, with walls round a dark floor.
void casket(art::Modeller m) {
  const art::Modeller iron = m.with(finish::iron.shaded(0.75F));
  constexpr float wall = 0.018F;
  iron.block({-0.2F, 0, -0.13F}, {0.2F, casket_floor, 0.13F}, 0.006F);
  for (const float side : {-1.0F, 1.0F}) {
    iron.block({side > 0 ? 0.2F - wall : -0.2F, 0, -0.13F}, {side > 0 ? 0.2F : -0.2F + wall, 0.16F, 0.13F}, 0.005F);
    iron.block({-0.2F, 0, side > 0 ? 0.13F - wall : -0.13F}, {0.2F, 0.16F, side > 0 ? 0.13F : -0.13F + wall}, 0.005F);
  }
  m.with(finish::rubber.shaded(0.1F)).at({0, casket_floor + 0.001F, 0}, {-90, 0, 0}).panel({0.36F, 0.22F});
  const art::Modeller hasp = m.with(finish::steel.shaded(0.6F));
  hasp.block({-0.02F, 0.1F, 0.13F}, {0.02F, 0.16F, 0.14F});
  m.solid({-0.2F, 0, -0.13F}, {0.2F, 0.16F, 0.13F});
}

void casket_lid(art::Modeller m) {
  m.with(finish::iron.shaded(0.85F)).block({-0.205F, 0, 0}, {0.205F, 0.05F, 0.27F}, 0.012F);
  m.with(finish::brass.shaded(0.6F)).at({0, 0.05F, 0.135F}, {-90, 0, 0}).ring(0.06F, 0.008F, 12, 4);
}

/// An iron casket on the ossuary's tomb, padlocked with the hook's key. It keeps a place for a rune.
void add_casket(HouseScene& scene) {
  const Pose tomb = scene.house.room("Ossuary").spot("tomb");
  Object& box = thing(*scene.house.root, "Iron casket", tomb, casket);
  Object& lid = box.add_child("Lid", {0, 0.16F, -0.135F});
  art::show(lid, art::model("casket lid", casket_lid));
  box.add_child("Rune place", {0, casket_floor + 0.002F, 0});

  Object& lock = box.add_child("Padlock", {0, 0.1F, 0.16F}).set_layer(layer::Elemento);
  const art::Model& shut = art::model("casket padlock", [](art::Modeller m) {
    const art::Modeller brass = m.with(finish::iron.shaded(0.9F));
    brass.block({-0.03F, -0.07F, -0.012F}, {0.03F, -0.02F, 0.012F}, 0.005F);
    m.with(finish::steel).at({0, -0.02F, 0}).ring(0.022F, 0.005F, 10, 4);
  });
  art::show(lock, shut);
  lock.add<BoxCollider>(Vec3{0.1F, 0.12F, 0.08F}, Vec3{0, -0.04F, 0});
  box.add<Animator>(
      AnimatorController{AnimationClip{"Abrir"}
                             .move("Padlock", {{0, {0, 0.1F, 0.16F}}, {0.4F, {0.05F, -0.06F, 0.22F}, Ease::in}})
                             .hide("Padlock", 0.45F)
                             .turn("Lid", {{0.3F, {}}, {1.1F, {-110, 0, 0}, Ease::out}})
                             .event(0.6F, [](Object& casket) {
                               // What it keeps comes into reach as the lid rises.
                               if (const Ref place = casket.descendant("Rune place")) {
                                 for (Object* kept : place->children()) kept->set_active(true);
                               }
                             })});
  lock.add<Hamok>();
  scene.hud.name(lock, {"Padlock", "Навесной замок"});
}

// The ring -------------------------------------------------------------------------------------------------------

void ring(art::Modeller m) {
  m.with(finish::brass).at({0, 0.012F, 0}, {90, 0, 0}).ring(0.012F, 0.0035F, 16, 6);
  m.with(finish::glass.tinted(0x9C1828)).ball({0, 0.026F, 0}, 0.006F, 6);
}

/// The mother's ring on the shrine's cushion. Whoever takes it has a secret ending ahead.
void add_ring(HouseScene& scene) {
  Object& band = Object::create("Ring").set_pose(scene.house.place("ring")).set_layer(layer::Elemento);
  art::show(band, art::model("Ring", ring));
  band.add<SphereCollider>(0.06F, Vec3{0, 0.02F, 0});
  ActivatableRing& taken = band.add<ActivatableRing>();
  taken.onRingActivated.add([at = Ref<Object>{band}] {
    if (at) play_clip_at_point(load_sound("drop_key_2"), at->position(), 0.4F);
  });
  if (scene.puerta_final) scene.puerta_final->activatableRing = taken;
  scene.hud.name(band, {"Ring", "Кольцо"});
}

}  // namespace

void add_passages(HouseScene& scene) {
  add_ossuary_crack(scene, add_fissure(scene));
  add_coal_hole(scene);
  add_rotten_floor(scene);
  add_coal_hatch(scene);
  add_bells(scene);
  add_radio(scene);
  add_key_hook(scene);
  add_casket(scene);
  add_ring(scene);
}

}  // namespace encerrado::scenes
