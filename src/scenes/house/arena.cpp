#include "scenes/house/arena.h"

#include "art/furniture/lamps.h"
#include "art/furniture/parts.h"
#include "art/modelling/model.h"
#include "art/pickups/pickups.h"
#include "art/psychopath/arena_clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/posing.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/baked_lighting.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/arena/arena_start.h"
#include "game/arena/dorv_arena.h"
#include "game/arena/fight_end.h"
#include "game/arena/rocks.h"
#include "game/arena/thrown_knives.h"
#include "game/audio/musica.h"
#include "game/flow/camara_final.h"
#include "game/flow/jugador.h"
#include "game/flow/puerta_final.h"
#include "game/layers.h"
#include "game/menu/scene_helpers.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"
#include "game/player/objetos_en_mano.h"
#include "game/player/player_damage.h"
#include "game/psychopath/psicopata.h"
#include "game/tags.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/pickups.h"
#include "scenes/looks.h"
#include "scenes/managers.h"

namespace encerrado::scenes {
namespace {

namespace figure = art::psychopath;
namespace finish = art::finish;

constexpr float half_width = 11;
constexpr float wall_height = 5;
constexpr float wall_thickness = 0.4F;

constexpr Vec3 player_start{0, 0.05F, -8.5F};
constexpr Vec3 boss_start{0, 0, 8.5F};
/// Faster than in the house, but well short of the player's 6.5 m/s in the arena.
constexpr float boss_speed = 3.6F;
/// Where on the player he aims, and beside them for a barrage: at the upper chest, over the crates, from the body's
/// middle.
constexpr float aim_height = 0.5F;
constexpr float beside = 1.6F;

/// Where rocks lie, the first three from the start.
constexpr std::array rock_spots{Vec3{-2.5F, 0, -5.5F}, Vec3{2.5F, 0, -5.5F}, Vec3{0, 0, -2},   Vec3{-8, 0, 2},
                                Vec3{8, 0, 2},         Vec3{-6, 0, -8.5F},   Vec3{6, 0, -8.5F}};
constexpr int rocks_at_start = 3;

/// Pillars of stone, which hide the player from him, and walls of crates, over which he sees the player's head but
/// not the body: behind them his throws are called off.
struct Cover {
  Vec3 centre;
  Vec3 size;
  bool crates;
};
constexpr std::array covers{
    Cover{{-5, 0, -1}, {1.2F, wall_height, 1.2F}, false},   Cover{{5, 0, -1}, {1.2F, wall_height, 1.2F}, false},
    Cover{{-5, 0, 5.5F}, {1.2F, wall_height, 1.2F}, false}, Cover{{5, 0, 5.5F}, {1.2F, wall_height, 1.2F}, false},
    Cover{{0, 0, 2.5F}, {3.2F, 1.3F, 0.9F}, true},          Cover{{-8.5F, 0, -4.5F}, {0.9F, 1.3F, 3.2F}, true},
    Cover{{8.5F, 0, -4.5F}, {0.9F, 1.3F, 3.2F}, true}};

constexpr std::array lamps{Vec3{-5, 4.6F, -6}, Vec3{5, 4.6F, -6}, Vec3{0, 4.6F, 0}, Vec3{-5, 4.6F, 7},
                           Vec3{5, 4.6F, 7}};

struct Arena {
  HouseScene& scene;
  Object& root;
  Refs<Object> cover;
};

Vec3 world(Vec3 local) {
  return arena_centre + local;
}

/// The slaughterhouse's hall: a concrete floor, brick walls, a board ceiling and a drain down its middle.
void hall(art::Modeller m) {
  const float h = half_width;
  m.with(finish::concrete.shaded(0.8F)).block({-h, -0.3F, -h}, {h, 0, h});
  m.with(finish::rough_boards.shaded(0.5F)).block({-h, wall_height, -h}, {h, wall_height + 0.2F, h});
  for (const float side : {-1.0F, 1.0F}) {
    m.with(finish::brick.shaded(0.75F)).block({side * h, 0, -h}, {side * (h + wall_thickness), wall_height, h});
    m.with(finish::brick.shaded(0.7F)).block({-h, 0, side * h}, {h, wall_height, side * (h + wall_thickness)});
  }
  m.with(finish::iron.shaded(0.5F)).block({-0.3F, 0, -h}, {0.3F, 0.01F, h});
  // Dark stains where things were dragged.
  art::lying(m.with(art::decal("blood_pool")).at({-0.3F, 0.006F, 6.2F})).panel({2.6F, 1.4F});
  art::lying(m.with(art::decal("blood_splash")).at({-6.3F, 0.006F, -0.8F}, {0, 40, 0})).panel({1.6F, 1.2F});
}

/// The floor, the walls and the ceiling each as what they are to the player, the psychopath and the way-finding.
void add_hall(Arena& arena) {
  Object& shell = arena.root.add_child("Hall");
  art::show(shell, art::model("arena hall", hall));
  const float h = half_width;
  const auto solid = [&](std::string name, Layer layer, Vec3 centre, Vec3 size) {
    shell.add_child(std::move(name), centre).set_layer(layer).add<BoxCollider>(size);
  };
  solid("Floor", layer::PisoAgente, {0, -0.15F, 0}, {2 * h, 0.3F, 2 * h});
  solid("Ceiling", layer::Techo, {0, wall_height + 0.1F, 0}, {2 * h, 0.2F, 2 * h});
  for (const float side : {-1.0F, 1.0F}) {
    const float out = side * (h + wall_thickness / 2);
    solid("Wall", layer::Estatico, {out, wall_height / 2, 0}, {wall_thickness, wall_height, 2 * h});
    solid("Wall", layer::Estatico, {0, wall_height / 2, out}, {2 * h, wall_height, wall_thickness});
  }
}

void pillar(art::Modeller m, Vec3 size) {
  m.with(finish::stone.shaded(0.8F)).block({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}, 0.03F);
  m.with(finish::iron)
      .block({-size.x / 2 - 0.02F, 1.6F, -size.z / 2 - 0.02F}, {size.x / 2 + 0.02F, 1.7F, size.z / 2 + 0.02F});
}

void crates(art::Modeller m, Vec3 size) {
  const bool along_x = size.x > size.z;
  const float length = along_x ? size.x : size.z;
  const int count = static_cast<int>(length / 1.05F);
  for (int i = 0; i < count; ++i) {
    const float at = (static_cast<float>(i) + 0.5F) * length / static_cast<float>(count) - length / 2;
    const Vec3 middle = along_x ? Vec3{at, 0, 0} : Vec3{0, 0, at};
    const float tall = i % 2 == 0 ? size.y : size.y * 0.6F;
    m.with(finish::planks.shaded(i % 2 == 0 ? 0.8F : 0.65F))
        .block(middle - Vec3{0.5F, 0, 0.45F}, middle + Vec3{0.5F, tall, 0.45F}, 0.02F);
  }
}

void add_cover(Arena& arena) {
  int number = 0;
  for (const Cover& piece : covers) {
    const std::string name = fmt::format("arena cover {}", ++number);
    Object& thing = arena.root.add_child(name, piece.centre).set_layer(layer::Estatico);
    const Vec3 size = piece.size;
    art::show(thing, art::model(name, [size, crates_too = piece.crates](art::Modeller m) {
                crates_too ? crates(m, size) : pillar(m, size);
              }));
    thing.add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
    arena.cover.emplace_back(thing);
  }
}

void add_lamps(Arena& arena) {
  int number = 0;
  for (const Vec3& at : lamps) {
    Object& bulb = arena.root.add_child(fmt::format("Lamp {}", ++number), at);
    const bool red = number == 3;
    art::show(bulb, art::model(red ? "arena red bulb" : "arena bulb", [red](art::Modeller m) {
                art::bare_bulb(
                    m, {.color = Color::hex(red ? 0xFF5030 : 0xFFC080), .intensity = red ? 6.0F : 8.0F, .range = 18});
              }));
  }
  // A caged lamp on each wall, so that the walls and the way round the pillars can be made out from anywhere.
  for (const float yaw : {0.0F, 90.0F, 180.0F, 270.0F}) {
    const Quat facing = from_euler({0, yaw, 0});
    Object& lamp = arena.root.add_child(fmt::format("Wall lamp {}", yaw), facing * Vec3{0, 2.6F, -half_width});
    lamp.set_local_rotation(facing);
    art::show(lamp, art::model("arena wall lamp", [](art::Modeller m) { art::caged_lamp(m); }));
  }
}

/// The navigation of the hall alone, for him.
NavMesh& add_navigation(Arena& arena) {
  return arena.root.add_child("Arena navigation")
      .add<NavMesh>(NavSettings{.floors = layer::PisoAgente,
                                .obstacles = {layer::Estatico, layer::EstaticoLigeroAlSonido},
                                .region = Bounds::around(world({0, 1, 0}), {2 * half_width, 4, 2 * half_width}),
                                .radius = 0.35F,
                                .height = 1.95F,
                                .step = 0.35F});
}

/// A rock as it lies, or as it flies: a pick-up with the rock's looks.
void make_rock(Object& rock, const Hud& hud, std::string_view tag, float mass) {
  const art::PickupDesign& design = *art::pickup_design("rock");
  const art::Model& looks = art::model("rock", design.design);
  rock.set_layer(layer::Elemento).set_tag(tag);
  art::show(rock, looks);
  art::add_colliders(rock, looks);
  Body& body = rock.add<Body>(Motion::dynamic, mass);
  body.bounce = 0.2F;
  body.angular_damping = 0.3F;
  hud.name(rock, {"Rock", "Камень"});
  rock.add<Rock>().sonidoCaida = load_sound("drop_stone_1");
}

Template rock_template(const Hud& hud, std::string name, std::string_view tag, float mass) {
  return Template{std::move(name), [hud, tag, mass](Object& rock) { make_rock(rock, hud, tag, mass); }};
}

RockManager& add_rocks(Arena& arena) {
  const Hud& hud = arena.scene.hud;
  Object& rocks = arena.root.add_child("Rocks");
  Refs<Object> spots;
  for (const Vec3& spot : rock_spots) spots.emplace_back(rocks.add_child("Rock spot", spot));

  auto& supply = rocks.add<RockSpawner>();
  supply.rockPrefab = rock_template(hud, "Rock", tag::Rock1, 0.6F);
  supply.spawnPoints = spots;
  for (int i = 0; i < rocks_at_start; ++i) {
    const Ref<Object>& spot = spots[static_cast<std::size_t>(i)];
    make_rock(rocks.add_child("Rock", spot->local_position() + Vec3{0, 0.1F, 0}), hud, tag::Rock1, 0.6F);
  }

  auto& thrower = rocks.add<RockManager>();
  // Heavier in flight than lying, so that the throw's push sends it at a speed that still meets him on the way.
  thrower.rockPrefab = rock_template(hud, "Thrown rock", tag::Rock, 1.2F);
  thrower.playerCamera = arena.scene.player.camera;
  // A button that shows would free the mouse from the view: with the keyboard, Space throws, as the entry shot says.
  if (!input::touch_mode()) return thrower;
  Object& canvas = add_canvas("Arena controls", order::hud).object().set_parent(arena.root);
  thrower.fireButton =
      add_button(canvas, {"Throw", "Бросить"}, Layout::at(anchor::bottom_right, {-230, 330}, {190, 78}));
  return thrower;
}

/// A knife in flight: it does not fall, and it turns along its way.
Template thrown_knife() {
  return Template{"Thrown knife", [](Object& knife) {
                    const art::PickupDesign& design = *art::pickup_design("Knife");
                    Object& blade = knife.add_child("Blade").set_local_euler({90, 0, 0});
                    art::show(blade, art::model("Knife", design.design));
                    knife.add<Body>(Motion::dynamic, 0.3F).set_gravity(false);
                    knife.add<SpecialKnife>();
                  }};
}

/// Over the player, who has fallen: the view goes dark red.
Object& add_dead_player() {
  Object& canvas = add_canvas("Arena death", order::captions).object().set_active(false);
  Object& veil = add_curtain(canvas, "Dark", palette::blood.scaled(0.3F).with_alpha(0.7F)).object();
  fade_in_when_shown(veil, 2.5F);
  return canvas;
}

/// Shown four seconds after the player's death: his words over black, and then the menu.
Object& add_game_over() {
  Object& canvas = add_canvas("Arena game over", order::fade).object().set_active(false);
  Object& black = add_curtain(canvas, "Black").object();
  fade_in_when_shown(black, 1.5F);
  Object& caption = add_label(canvas, {"He took his knife back", "Он забрал свой нож"},
                              Layout::at(anchor::centre, {0, 20}, {1200, 130}), 72, palette::blood)
                        .object()
                        .set_active(false);
  caption.get<Text>()->style = FontStyle::bold;
  fade_in_when_shown(caption, 1.5F);
  Object& way_back = canvas.add_child("Way back to the menu").set_active(false);
  way_back.add<MenuShange>();
  canvas
      .add<TimelineDirector>(
          Timeline{}.show(caption, 1.2F).sound(1, load_sound("sting_bad_ending"), 0.8F).show(way_back, 7))
      .play_on_enable = true;
  return canvas;
}

/// The end of the fight: the player stands over him with the knife, and strikes; the win panel, then the credits.
Object& add_fight_won(Arena& arena, DorvArena& boss) {
  Object& canvas = add_canvas("Arena won", order::captions).object().set_active(false);
  const PlayerRig& player = arena.scene.player;
  Object& shade = add_curtain(canvas, "Shade", colors::black.with_alpha(0.35F)).object();
  fade_in_when_shown(shade, 1);
  Object& prompt = add_label(canvas, {"Finish it", "Покончи с этим"}, Layout::at(anchor::top, {0, -120}, {900, 90}), 54,
                             palette::bone)
                       .object();
  fade_in_when_shown(prompt, 1);
  Button& strike = add_button(canvas, {"Strike", "Ударить"}, Layout::at(anchor::bottom, {0, 140}, {260, 90}));
  auto& shot = strike.object().add<WeaponShot>();
  if (const Ref knife = ObjetosEnMano::Knife) shot._meshRenderer = knife->get_in_children<MeshRenderer>();

  Object& panel = add_canvas("Arena win panel", order::fade).object().set_active(false);
  Object& black = add_curtain(panel, "Black").object();
  fade_in_when_shown(black, 0.6F);
  Object& caption = add_label(panel, {"He will not get up again", "Он больше не встанет"},
                              Layout::at(anchor::centre, {0, 20}, {1200, 130}), 72, palette::bone)
                        .object();
  caption.get<Text>()->style = FontStyle::bold;
  fade_in_when_shown(caption, 2);
  panel
      .add<TimelineDirector>(Timeline{}
                                 .sound(0, load_sound("knife_stab"), 1)
                                 .sound(0.15F, load_sound("psychopath_hurt_1"), 1)
                                 .sound(1.2F, load_sound("sting_victory"), 0.9F)
                                 .signal(7, way_to(panel, credits_scene)))
      .play_on_enable = true;
  shot.WinPanel = panel;

  // He stays down, silent, and the player stands still with the pointer free for the button.
  const Ref<DorvArena> fight = boss;
  const Ref<FP_Controller> walk = player.walk;
  const Ref<FP_CameraLook> look = player.look;
  const Ref<Canvas> hud = arena.scene.hud.canvas;
  canvas
      .add<TimelineDirector>(Timeline{}.signal(0,
                                               [fight, walk, look, hud] {
                                                 if (fight) {
                                                   fight->stop_sequences();
                                                   fight->set_enabled(false);
                                                   set_active(fight->voice, false);
                                                   for (const Ref<AudioSource>& music : fight->musicSources) {
                                                     if (music) music->volume *= 0.4F;
                                                   }
                                                 }
                                                 set_enabled(walk, false);
                                                 set_enabled(look, false);
                                                 set_enabled(hud, false);
                                                 input::capture_pointer(false);
                                               }))
      .play_on_enable = true;
  return canvas;
}

/// His taunts, in the player's language.
Object& add_taunts(Object& mouth) {
  Object& voice = mouth.add_child("Taunts");
  add_speaker(voice, 1, 30);
  auto& taunts = voice.add<DorvVoiceArena>();
  taunts.soundsEnglish = load_sounds("voice_en_arena");
  taunts.soundsSpanish = load_sounds("voice_ru_arena");
  return voice;
}

DorvArena& add_boss(Arena& arena, NavMesh& mesh) {
  const PlayerRig& player = arena.scene.player;
  Object& him = arena.root.add_child("Dorv", boss_start).set_tag(tag::Enemy).set_layer(layer::Psicopata);
  him.set_rotation(look_rotation(axis::back));
  const figure::Figure looks = figure::add_figure(him);
  Animator& animator = him.add<Animator>(figure::arena_controller("Downed"));
  auto& agent = him.add<NavAgent>(mesh);
  agent.speed = boss_speed;
  agent.stopping_distance = 1.2F;
  him.add<CapsuleCollider>(0.55F, 2.0F, Vec3{0, 1, 0}).set_trigger(true);

  auto& boss = him.add<DorvArena>();
  boss.agent = agent;
  boss.animator = animator;
  boss.target = player.body;
  boss.sightOrigin = looks.bones[figure::head]->add_child("Eyes", {0, 0.08F, 0.12F});
  boss.sightTarget = player.body->add_child("Aim", {0, aim_height, 0});
  boss.leftSideTarget = player.body->add_child("Aim left", {-beside, aim_height, 0});
  boss.rightSideTarget = player.body->add_child("Aim right", {beside, aim_height, 0});
  boss.head = figure::add_look_at(him, looks, player.camera->object());
  boss.fpController = player.walk;
  boss.fpCameraLook = player.look;
  boss.voice = add_taunts(*looks.bones[figure::head]);
  boss.fakeKnife = looks.knife->object();
  boss.audioSource = add_speaker(him, 1, 30);
  boss.throwSound = load_sound("knife_swing");
  boss.knifePrefab = thrown_knife();
  boss.knifeSpawnPoint = looks.bones[figure::right_hand]->add_child("Knife spawn", {0, -0.12F, 0.05F});
  boss.coverObjects = arena.cover;
  boss.playerLayer = layer::Jugador;
  boss.blockLayers = {layer::Estatico, layer::EstaticoLigeroAlSonido};
  boss.predictDuringBarrage = false;
  player.damage->died.add(boss, [ref = Ref<DorvArena>{boss}] { ref->OnPlayerDeath(); });

  // The real knife waits out of sight until he drops it.
  Object& real =
      lay<KnifeArena>(arena.scene.hud, {"Knife", {"Knife", "Нож"}, "drop_metal_2"}, Pose{world(boss_start)}).object();
  real.set_active(false);
  auto& spawner = him.add<KnifeSpawner>();
  spawner.fakeKnife = boss.fakeKnife;
  spawner.realKnife = real;
  spawner.knifeSpawnPoint = boss.knifeSpawnPoint;
  boss.knife_spawn = spawner;

  // He can be reached with the knife only while he is down: his down clip shows this.
  Object& downed = him.add_child("Downed").set_layer(layer::Elemento).set_active(false);
  downed.add<BoxCollider>(Vec3{1.1F, 1.0F, 1.1F}, Vec3{0, 0.5F, 0});
  arena.scene.hud.name(downed, {"Psychopath", "Психопат"});
  auto& end = downed.add<DorvDeadArena>();
  end.end = add_fight_won(arena, boss);
  return boss;
}

/// Seven seconds from a high corner, down over his shoulder, and round to where the player stands.
Object& add_entry_shot(Arena& arena, const Ref<Psicopata>& house_psychopath) {
  Object& view = arena.root.add_child("Entry camera").set_active(false);
  Camera& camera = view.add<Camera>();
  camera.depth = 20;
  camera.field_of_view = 55;
  camera.far_plane = 40;
  add_normal_look(view);
  Object& canvas = add_canvas("Arena entry caption", order::captions).object().set_parent(view);
  const Words how = input::touch_mode()
                        ? Words{"Take a rock and throw it with the button. Once he is down, his knife is yours.",
                                "Возьми камень и брось его кнопкой. Когда он упадёт, его нож твой."}
                        : Words{"Take a rock and throw it with Space. Once he is down, his knife is yours.",
                                "Возьми камень и брось его пробелом. Когда он упадёт, его нож твой."};
  Object& caption = add_label(canvas, how, Layout::at(anchor::bottom, {0, 70}, {1100, 90}), 30).object();
  fade_in_when_shown(caption, 1.5F);
  // About zero rather than in 0..360, so that the turns between the keys take the short way.
  const auto facing = [](Vec3 from, Vec3 to) {
    const Vec3 angles = to_euler(look_rotation(to - from));
    return Vec3{angle_difference(0, angles.x), angle_difference(0, angles.y), 0};
  };
  // Three cuts: the hall from its far corner with him at its end, the player from over his shoulder, and him from
  // where the player stands.
  const Vec3 boss_face = boss_start + Vec3{0, 1.7F, 0};
  const Vec3 player_face = player_start + Vec3{0, 1.4F, 0};
  const std::array<Vec3, 6> at{Vec3{-9.5F, 4.3F, -9.5F}, Vec3{-6, 3.1F, -3.5F},   Vec3{1.1F, 2.3F, 10.6F},
                               Vec3{0.5F, 2.1F, 10.1F},  Vec3{2.6F, 1.5F, -5.5F}, Vec3{1.4F, 1.6F, -7.4F}};
  const std::array<Vec3, 6> looking{boss_face, boss_face, player_face, player_face, boss_face, boss_face};
  constexpr std::array<float, 6> when{0, 2.9F, 2.92F, 4.8F, 4.82F, Arena_Start::shot_seconds};
  std::vector<Keyframe<Vec3>> path;
  std::vector<Keyframe<Vec3>> turns;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const Ease cut = i % 2 == 0 && i > 0 ? Ease::step : Ease::smooth;
    path.push_back({when[i], at[i], cut});
    turns.push_back({when[i], facing(at[i], looking[i]), cut});
  }
  view.add<TimelineDirector>(
          Timeline{}
              .position(view, Curve<Vec3>{path})
              .rotation(view, Curve<Vec3>{turns})
              .sound(0.3F, load_sound("metal_door_close"), 0.9F)
              .sound(2.2F, load_sound("psychopath_laugh"), 0.9F)
              .signal(0,
                      [house_psychopath] {
                        // He has gone ahead of the player: the house is left empty behind them.
                        if (house_psychopath) house_psychopath->object().set_active(false);
                        if (Musica::musica) Musica::musica->DesvanecerMusica();
                      })
              .signal(Arena_Start::shot_seconds, [camera = Ref<Object>{view}] { set_active(camera, false); }))
      .play_on_enable = true;
  return view;
}

}  // namespace

void add_arena(HouseScene& scene) {
  Object& root = Object::create("Arena").set_position(arena_centre).set_active(false);
  // Baked, as the house is: pools of light under the bulbs, the pillars' shadows and a bounce off the floor, where
  // live lamps lit every pixel alike and no more than four of them at once.
  root.add<BakedLighting>(arena_light).fill = Color::hex(0x544A48);
  Arena arena{.scene = scene, .root = root, .cover = {}};
  add_hall(arena);
  add_cover(arena);
  add_lamps(arena);
  set_static(root);
  NavMesh& mesh = add_navigation(arena);
  add_rocks(arena);
  DorvArena& boss = add_boss(arena, mesh);
  boss.musicSources = {add_music(root, "arena_music", 0.55F)};
  boss.dead_player_c = add_dead_player();
  boss.game_over = add_game_over();

  auto& entry = root.add<Arena_Start>();
  entry.targetObject = scene.player.body;
  entry.newPosition = world(player_start);
  entry.newRotation = Vec3{0};
  entry.targetCamera = add_entry_shot(arena, scene.psicopata);
  entry.otherCamera = scene.player.camera;
  entry.imageElements = {scene.hud.canvas->object()};
  entry.fpController = scene.player.walk;
  entry.fpCameraLook = scene.player.look;

  scene.puerta_final->finalArena = root;
  if (const Ref<CamaraFinal> camera = scene.puerta_final->camara_final) camera->final_arena = root;
}

}  // namespace encerrado::scenes
