#include "scenes/house/psychopath.h"

#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/posing.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/effects/blood_fade.h"
#include "game/effects/scares.h"
#include "game/flow/jugador.h"
#include "game/house/doors.h"
#include "game/layers.h"
#include "game/menu/dorv_target_m.h"
#include "game/player/forced_views.h"
#include "game/player/fp_camera_look.h"
#include "game/player/player_damage.h"
#include "game/player/weapons/body_handling.h"
#include "game/player/weapons/explosion.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/cues.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/lip_sync.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/psychopath/voz.h"
#include "game/tags.h"
#include "scenes/audio/sound_kit.h"

namespace encerrado::scenes {
namespace {

namespace figure = art::psychopath;

/// Of a difficulty: how fast he patrols and chases (metres a second), how quickly he looks around, and how long a stun
/// keeps him down.
struct Pace {
  float patrol;
  float chase;
  float alert;
  float stun;
};

// The player walks at 4.5 m/s: only on Extrema does he run faster than that.
constexpr Pace extrema{1.9F, 4.75F, 1.3F, 11};
constexpr Pace dificil{1.6F, 4.2F, 1.15F, 13};
constexpr Pace normal{1.35F, 3.85F, 1, 15};
constexpr Pace facil{1.1F, 3.3F, 0.85F, 17};
constexpr Pace ghost{1.2F, 3.6F, 0.9F, 15};

/// The rooms that he cannot walk into: the attic is reached by a ladder, the rest by crawling or by the lift.
constexpr std::array out_of_his_way{"Loft",  "Catwalk", "InnerAttic", "Vent",      "VentFan",   "VentChute",
                                    "Chute", "Ossuary", "Cell",       "LiftShaft", "GarageLoft"};

NavMesh& add_his_navigation() {
  return Object::create("Navigation")
      .add<NavMesh>(NavSettings{.floors = layer::PisoAgente,
                                .obstacles = {layer::Estatico, layer::EstaticoLigeroAlSonido},
                                .radius = 0.35F,
                                .height = 1.95F,
                                .step = 0.35F});
}

void set_paces(Psicopata& him) {
  const auto set = [](float& patrol, float& chase, float& alert, float& stun, const Pace& pace) {
    patrol = pace.patrol;
    chase = pace.chase;
    alert = pace.alert;
    stun = pace.stun;
  };
  set(him.velocidadPatrullaE, him.velocidadPersecucionE, him.velocidadAlertaE, him.tiempoDormirE, extrema);
  set(him.velocidadPatrullaD, him.velocidadPersecucionD, him.velocidadAlertaD, him.tiempoDormirD, dificil);
  set(him.velocidadPatrullaN, him.velocidadPersecucionN, him.velocidadAlertaN, him.tiempoDormirN, normal);
  set(him.velocidadPatrullaF, him.velocidadPersecucionF, him.velocidadAlertaF, him.tiempoDormirF, facil);
  set(him.velocidadPatrullaG, him.velocidadPersecucionG, him.velocidadAlertaG, him.tiempoDormirG, ghost);
  him.tiempoEntrePasos = figure::step_length;
}

Refs<Object> waypoints(const House& house) {
  Refs<Object> points;
  Object& all = Object::create("Waypoints");
  for (const Room& room : house.rooms) {
    if (std::ranges::find(out_of_his_way, room.name()) != out_of_his_way.end()) continue;
    points.emplace_back(all.add_child(fmt::format("Waypoint {}", room.name()), room.floor_point()));
  }
  return points;
}

/// Two triggers before his eyes: a wedge ahead of him, which also takes in what is at arm's length beside and behind
/// him (a player in the wardrobe that he stands at, whichever way he came), and the wider room all round that takes
/// its place once he has seen the player.
Object& add_eyes_reach(Object& root) {
  Object& reach = root.add_child("Sight").set_layer(layer::Zona);
  std::vector<Vec3> wedge;
  for (const float side : {-1.0F, 1.0F}) {
    wedge.insert(
        wedge.end(),
        {{side * 1.6F, 0.1F, -1.6F}, {side * 1.6F, 2.2F, -1.6F}, {side * 4.5F, -1.5F, 13}, {side * 4.5F, 3.5F, 13}});
  }
  reach.add<ConvexCollider>(wedge).set_trigger(true);
  reach.add<CapsuleCollider>(7.0F, 9.0F, axis::up * 1.2F).set_trigger(true).set_enabled(false);
  return reach;
}

void add_sight(HouseScene& scene, Object& root, const figure::Figure& looks, HeadLookAt& look_at) {
  Object& reach = add_eyes_reach(root);
  scene.setup->vista = reach;
  auto& sight = reach.add<VistaPsicopata>();
  sight.player = scene.player.body;
  sight.DarvTransform = looks.bones[figure::head];
  sight.LAIK = look_at;
  sight.horrorEffect = scene.player.horror;
  sight.layersToIgnore = {layer::Zona, layer::Psicopata, layer::Hueso, layer::Manos, layer::RealTimeLight};
  sight.horrorOcclusionLayers = {layer::Estatico, layer::PisoAgente, layer::Techo};
  sight.wallDamping = 0.45F;
  sight.fillImage = scene.hud.peering;

  auto& in_front = reach.add<ForPlayer>();
  in_front.vP = sight;
  in_front.go = scene.player.body;
  in_front.LAIK = look_at;
}

void add_voice(Object& root, const figure::Figure& looks) {
  Object& mouth = looks.bones[figure::head]->add_child("Voice", {0, 0.05F, 0.1F});
  auto& voice = root.add<Voz>();
  voice.fuente = add_speaker(mouth, 1, 30);
  give_lines(voice);

  // Under his breath, all the while; another thing once he has seen the player.
  Object& breath = mouth.add_child("Mutter");
  add_speaker(breath, 0.55F, 14);
  auto& mutter = breath.add<DorvVoice>();
  mutter.ambientVoice = lines_in_players_language("ambient");
  mutter.iSeeYouVoice = lines_in_players_language("seen");
  mutter.VistaPsicopata = root.get_in_children<VistaPsicopata>();

  auto& lips = root.add<ImitacionHabla>();
  lips.voz = voice;
  lips.renderersToAnimate = {looks.body};
  lips.configuraciones = {{.nombre = "Jaw", .valorMinimo = 15, .valorMaximo = 85}};
}

void add_steps(Psicopata& him, Object& root) {
  auto& steps = root.add<Pasos>();
  steps.footsteps = {{std::string{tag::Piso}, load_sounds("heavy_step_wood")},
                     {std::string{tag::Escalera}, load_sounds("heavy_step_stairs")}};
  him.fuentePasos = add_speaker(root.add_child("Steps"), 0.9F, 26);
  him.fuenteExtra = add_speaker(root.add_child("Dragged"), 0.7F, 15);
  him.fuenteExtra->clip = load_sound("body_drag");
  him.fuenteExtra->loop = true;
  him.fuenteGrito = add_speaker(root.add_child("Scream"), 1, 40);
}

/// Legs that keep his feet on the stairs, and a head that turns to the player.
void add_posing(Psicopata& him, Object& root, const figure::Figure& looks, HeadLookAt& look_at) {
  auto& legs = root.add<FullBodyIk>();
  legs.pelvis = looks.bones[figure::hips];
  for (const float side : {-1.0F, 1.0F}) {
    legs.legs.push_back({.thigh = looks.bones[figure::on_side(figure::left_thigh, side)],
                         .shin = looks.bones[figure::on_side(figure::left_shin, side)],
                         .foot = looks.bones[figure::on_side(figure::left_foot, side)]});
  }
  auto& grounding = root.add<FootGrounding>();
  grounding.ground = {layer::PisoAgente, layer::Escalera};
  him.head = look_at;
  him.ik = legs;
  him.body_dorv = grounding;
}

/// A single throw of particles.
struct Burst {
  int count;
  float spread;
  ParticleSystem::Range lifetime;
  ParticleSystem::Range speed;
  ParticleSystem::Range size;
  Color from;
  Color to;
};

ParticleSystem& add_burst(Object& source, const Burst& burst) {
  auto& particles = source.add<ParticleSystem>();
  particles.looping = false;
  particles.burst = burst.count;
  particles.emission_rate = 0;
  particles.spread = burst.spread;
  particles.lifetime = burst.lifetime;
  particles.speed = burst.speed;
  particles.size = burst.size;
  particles.start_color = burst.from;
  particles.end_color = burst.to;
  return particles;
}

/// The bones that the player can drag, and a shot or a throw flings, while he lies stunned.
void add_stun(HouseScene& scene, Psicopata& him, Object& root, const figure::Figure& looks, HeadLookAt& look_at) {
  for (const Ref<Body>& limb : figure::add_rag_doll(looks)) {
    limb->object().set_layer(layer::Hueso).set_tag(tag::Hueso);
    limb->object().add<Hueso>().rb = limb;
    limb->object().add<DispararRigidbody>();
  }
  auto& drag = root.add<DragRigidbody>();
  drag.LAIK = look_at;
  drag.set_enabled(false);

  auto& blood = root.add<BloodFade>();
  blood.targetRenderer = looks.body;
  blood.bloodMaterial = Material::unlit(Texture::load("textures/blood_splash.png"), Color::hex(0x8A1010), Blend::alpha);
  him.bloodFade = blood;

  // A spray of blood where he is hit.
  auto& spray = add_burst(looks.bones[figure::chest]->add_child("Blood"), {.count = 40,
                                                                           .spread = 70,
                                                                           .lifetime = {0.5F, 0.9F},
                                                                           .speed = {1.5F, 3.5F},
                                                                           .size = {0.02F, 0.06F},
                                                                           .from = Color::hex(0x6A0808),
                                                                           .to = Color::hex(0x3A0404, 0)});
  spray.play_on_enable = false;
  spray.duration = 0.15F;
  spray.acceleration = physics::gravity;
  him.particleEffect = spray;
  him.canvas = scene.hud.canvas;
  him.playerInAir = scene.player.in_air;
}

/// What a shot into gasoline sets off: a blast whose reach kills the player and fells him.
void make_blast(Object& blast) {
  blast.set_layer(layer::Zona);
  blast.add<SphereCollider>(2.5F).set_trigger(true);
  blast.add<ExplosionTrigger>();
  auto& bang = add_speaker(blast, 1, 60);
  bang.clip = load_sound("explosion");
  bang.play_on_enable = true;
  add_burst(blast, {.count = 120,
                    .spread = 180,
                    .lifetime = {0.3F, 0.8F},
                    .speed = {3, 7},
                    .size = {0.1F, 0.3F},
                    .from = Color::hex(0xFFB040),
                    .to = Color::hex(0x502010, 0)})
      .duration = 0.2F;
}

void add_explosions() {
  Object::create("Explosions").add<ExplosionManager>().explosionPrefab = Template{"Explosion", make_blast};
}

void add_states(HouseScene& scene, Psicopata& him, Object& root, HeadLookAt& look_at) {
  auto& patrol = root.add<EstadoPatrulla>();
  patrol.puntos_de_camino = waypoints(scene.house);
  auto& alert = root.add<EstadoAlerta>();
  for (const AnimationClip& variation : figure::variations()) {
    alert.animationVariations.push_back({variation.name(), variation.length()});
  }
  auto& chase = root.add<EstadoPersecucion>();
  chase.LAIK = look_at;
  chase.dragRigidbody = root.get<DragRigidbody>();
  for (Component* state :
       {static_cast<Component*>(&patrol), static_cast<Component*>(&alert), static_cast<Component*>(&chase)}) {
    state->set_enabled(false);
  }
  him.patrull_e = patrol;
}

}  // namespace

void add_psychopath(HouseScene& scene) {
  NavMesh& mesh = add_his_navigation();
  const Pose bed = scene.house.place("psychopath");
  Object& root = Object::create("Psicopata").set_tag(tag::Psicopata).set_layer(layer::Psicopata).set_pose(bed);
  const figure::Figure looks = figure::add_figure(root);
  root.add<Animator>(figure::hunting_controller());
  auto& legs = root.add<NavAgent>(mesh);
  legs.angular_speed = 300;
  legs.acceleration = 10;
  // Doors meet this on his way.
  root.add<CapsuleCollider>(0.32F, 1.9F, axis::up * 0.95F).set_trigger(true);

  HeadLookAt& look_at = figure::add_look_at(root, looks, scene.player.camera->object());
  auto& him = root.add<Psicopata>();
  set_paces(him);
  him.ojos = looks.eye_glow;
  him.eyes_mesh = looks.eye_glow;
  him.mesh_psicopata = looks.body;
  him.mesh_cuchillo = looks.knife;
  him.mesh_gancho = looks.hook;
  him.objetosConMaterial = {looks.body};
  // The skin that was chosen in the menu.
  auto& skin = looks.body->object().add<dorv_target_m>();
  for (const figure::Skin& look : figure::skins) {
    skin.materials.push_back(figure::body_material(look));
    skin.eyeMaterials.push_back(figure::eye_material(look));
  }
  him.eyes_end = skin;
  him.punto_sotano = Object::create("Punto sotano").set_pose(bed);
  // The first noise of a run brings him up to the bedroom's door; his arrival there ends that rule.
  const Vec3 landing = scene.house.place("Bedroom").position + axis::right;  // out of the door, to its east
  him.firstNoiseTarget = Object::create("First noise target").set_position(landing);
  him.enemyPoint = root;

  auto& turn = root.add<Mirar_A>();
  turn.objetivo = scene.player.body;
  turn.eje = ForcedLook::Eje::Y;
  turn.set_enabled(false);
  scene.player.last_look->objetivo = looks.bones[figure::head];

  add_posing(him, root, looks, look_at);
  add_stun(scene, him, root, looks, look_at);
  add_states(scene, him, root, look_at);
  add_sight(scene, root, looks, look_at);
  him._off_ik = root.get_in_children<VistaPsicopata>();
  root.get<EstadoPatrulla>()->vista = him._off_ik;
  root.get<EstadoAlerta>()->vistaPsicopata = him._off_ik;
  him._off_ik->estadoPatrulla = root.get<EstadoPatrulla>();
  add_voice(root, looks);
  add_steps(him, root);
  // Taps on him, which in the end bring his face up to the player's.
  auto& taps = root.add<DorvTapHandler>();
  taps.mainCamera = scene.player.camera;
  taps.zoomTarget = root.add_child("Face to face", {0, 1.78F, 0.9F}, {0, 180, 0});
  taps.cameraControllerScript = scene.player.look;
  taps.jumpscareSound = load_sound("screamer_2");
  add_chase_music();
  add_explosions();
  // Whoever opens the bedroom's door wakes him, if the bottle has not already.
  scene.house.door("Bedroom").leaf->get<Puerta>()->iniciarPsicopata = true;
  scene.psicopata = him;
}

}  // namespace encerrado::scenes
