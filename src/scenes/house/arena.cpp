#include "scenes/house/arena.h"

#include "art/pickups/pickups.h"
#include "art/psychopath/arena_clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/posing.h"
#include "engine/animation/timeline.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/render/baked_lighting.h"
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
#include "game/player/player_damage.h"
#include "game/psychopath/psicopata.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/arena_parts.h"
#include "scenes/house/pickups.h"
#include "scenes/looks.h"

namespace encerrado::scenes {
namespace {

namespace figure = art::psychopath;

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
      lay<KnifeArena>(arena.scene.hud, {"Knife", {"Knife", "Нож"}, "drop_metal_2"}, Pose{in_arena(boss_start)})
          .object();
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
  entry.newPosition = in_arena(player_start);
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
