#include "game/house/passages.h"

#include "art/furniture/storage.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "game/audio/sonidos.h"
#include "game/flow/jugador.h"
#include "game/house/barricades.h"
#include "game/house/fissure.h"
#include "game/house/openables.h"
#include "game/layers.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/house_scene.h"

// The gaps that the player squeezes through. None of them stands in the way of what a run needs: the worst of them
// costs a day.
namespace encerrado::scenes {
namespace {

namespace finish = art::finish;

/// Where the body of a player who stands on this floor is.
constexpr float body_height = 1;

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
    add_thing(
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
  Object& board = add_thing(*scene.house.root, "Switchboard", panel, switchboard);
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
    add_thing(
        gap, fmt::format("Fissure crack {}", side), {face, look_rotation(across * sign)},
        [wall = side == 0 ? finish::brick : finish::stone](art::Modeller m) { crack(m, wall); }, false);
  }
  scene.hud.name(gap, {"A crack in the wall", "Трещина в стене"});

  const Vec3 wall_face{6.13F, floor, z};
  add_thing(gap, "Live wires", {wall_face, look_rotation(axis::right)}, live_wires, false);
  // Along the top of the walls, to the switchboard.
  add_thing(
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
  Object& rack = add_thing(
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
  add_thing(gap, "Ossuary live wires", {middle + Vec3{0, -body_height, -0.13F}, look_rotation(axis::back)}, live_wires,
            false);
  // Along the top of the ossuary's walls, to the fissure and the switchboard beyond it.
  const float fissure_z = scene.house.place("fissure").position.z;
  add_thing(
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

}  // namespace

void add_passages(HouseScene& scene) {
  add_ossuary_crack(scene, add_fissure(scene));
  add_coal_hole(scene);
}

}  // namespace encerrado::scenes
