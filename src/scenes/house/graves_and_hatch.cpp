/*
 * Builds two puzzles and wires their game components to the player, the HUD and each other.
 * add_graves first makes what the graves share (the waking component, the shovel, the hidden key
 * and the gas template), then hands the same ones to the Hole of each grave. add_vent_hatch makes
 * the grille, the box that blocks the way and the bolts, and only then the latch, which copies the
 * finished list of bolts. Both read the scene's house, player and HUD as they run, so those must
 * be filled in beforehand.
 */
#include "art/pickups/pickups.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/house/graves.h"
#include "game/house/vent_hatch.h"
#include "game/layers.h"
#include "game/player/player_damage.h"
#include "game/services/achievement_tracker.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/pickups.h"

// The yard's graves, which keep the locker's key, and the vent's bolted hatch, which keeps the inner attic's.
namespace encerrado::scenes {
namespace {

namespace finish = art::finish;

// Also the size of the numerals: one too many would not compile, while one too few would leave the
// last stone and hint with an empty numeral.
constexpr int grave_count = 4;
// The mound's base is 1.0 wide, so neighbouring graves lie 0.3 apart.
constexpr float grave_spacing = 1.3F;
constexpr std::array<std::string_view, grave_count> numerals{"I", "II", "III", "IV"};
constexpr Color chalk = Color::hex(0xD8D0B8);

// A plinth with a slab on it, the slab's outline drawn from its foot. The top comes to 0.12 +
// 0.665 = 0.785, just within the solid box's 0.8, which has to grow with the outline.
void headstone(art::Modeller m) {
  const art::Modeller granite = m.with(finish::stone.shaded(0.6F));
  granite.block({-0.34F, 0, -0.09F}, {0.34F, 0.12F, 0.09F}, 0.015F);
  granite.at({0, 0.12F, 0})
      .extrude({{-0.26F, 0},
                {0.26F, 0},
                {0.26F, 0.5F},
                {0.2F, 0.6F},
                {0.1F, 0.65F},
                {0, 0.665F},
                {-0.1F, 0.65F},
                {-0.2F, 0.6F},
                {-0.26F, 0.5F}},
               0.1F);
  m.solid({-0.34F, 0, -0.09F}, {0.34F, 0.8F, 0.09F});
}

void mound(art::Modeller m) {
  const art::Modeller soil = m.with(finish::earth.shaded(0.75F));
  // A unit ball squashed to 0.84 wide and 1.7 long and centred on the ground, so only its upper
  // half shows, 0.16 high. There is no solid box here, as add_graves puts a collider on the earth
  // itself.
  soil.at({0, 0, 0}).scaled({0.42F, 0.16F, 0.85F}).ball({0, 0, 0}, 1, 8);
  m.with(finish::earth.shaded(0.5F)).block({-0.5F, 0, -0.95F}, {0.5F, 0.03F, 0.95F}, 0.01F);
}

void hint_board(art::Modeller m) {
  const art::Modeller wood = m.with(finish::rough_boards.shaded(0.7F));
  wood.block({-0.03F, 0, -0.03F}, {0.03F, 1.1F, 0.03F}, 0.006F);
  // The face of the board is at z 0.06 and its middle at (0.82 + 1.12) / 2 = 0.97, where the
  // hint's words are laid. Move one and the other must follow.
  wood.block({-0.28F, 0.82F, 0.03F}, {0.28F, 1.12F, 0.06F}, 0.008F);
  m.with(finish::iron.shaded(0.6F)).at({0, 1.08F, 0.06F}, {90, 0, 0}).cylinder(0.008F, 0.01F, 5);
  m.solid({-0.28F, 0, -0.03F}, {0.28F, 1.12F, 0.06F});
}

/// Painted or carved words, read from in front of the pose.
Object& lettering(Object& parent, std::string name, const Pose& pose, std::string_view words, float size, Color color) {
  // Callers give a pose that faces out of the stone or the board. The half turn about y brings the
  // readable side of the text round to that front.
  Object& text =
      parent.add_child(std::move(name)).set_local_pose({pose.position, pose.rotation * from_euler({0, 180, 0})});
  auto& drawn = text.add<WorldText>(std::string{words}, size, color, WorldText::Lighting::lit);
  drawn.area = {50, 30};
  return text;
}

// Drawn about its own centre, 1.3 by 1.2, to match the box collider that add_vent_hatch gives it.
void vent_grille(art::Modeller m) {
  const art::Modeller tin = m.with(finish::sheet_metal.shaded(0.75F));
  tin.block({-0.65F, -0.6F, 0}, {0.65F, -0.52F, 0.02F}, 0.005F);
  tin.block({-0.65F, 0.52F, 0}, {0.65F, 0.6F, 0.02F}, 0.005F);
  tin.block({-0.65F, -0.52F, 0}, {-0.57F, 0.52F, 0.02F}, 0.005F);
  tin.block({0.57F, -0.52F, 0}, {0.65F, 0.52F, 0.02F}, 0.005F);
  const art::Modeller slats = m.with(finish::sheet_metal.shaded(0.55F));
  for (int i = 0; i < 9; ++i) {
    // Nine slats run from -0.46 to -0.46 + 8 x 0.115 = 0.46, even about the middle and within the
    // frame's inner edge at 0.52.
    const float y = -0.46F + 0.115F * static_cast<float>(i);
    slats.at({0, y, 0.01F}, {-35, 0, 0}).block({-0.57F, -0.04F, -0.004F}, {0.57F, 0.04F, 0.004F});
  }
}

void bolt_head(art::Modeller m) {
  const art::Modeller steel = m.with(finish::steel.shaded(0.8F));
  // The profile is lathed upright and then laid over, so that its axis runs along z. The slot
  // below is a dark bar that straddles the flat end of the head and stands 0.002 out of it.
  steel.at({0, 0, 0}, {-90, 0, 0}).lathe({{0, 0.02F}, {0.026F, 0.02F}, {0.03F, 0.01F}, {0.03F, 0}, {0, 0}}, 8);
  m.with(finish::iron.shaded(0.4F)).block({-0.022F, -0.003F, -0.022F}, {0.022F, 0.003F, -0.018F});
}

Template gas_cloud() {
  return Template{"Grave gas", [](Object& root) {
                    auto& gas = root.add<ParticleSystem>();
                    gas.looping = false;
                    // It hangs on until the first gassing has woken the player elsewhere.
                    gas.duration = 12;
                    // Over the 12 seconds this makes some 360 puffs, and the last of them is gone
                    // by 12 + 3.5 = 15.5 seconds.
                    gas.emission_rate = 30;
                    gas.lifetime = {2, 3.5F};
                    gas.speed = {0.2F, 0.6F};
                    gas.size = {0.25F, 0.45F};
                    gas.growth = 3;
                    gas.spread = 70;
                    gas.emitter_size = {0.8F, 0.1F, 1.6F};
                    // Tips the emitter's own z axis upwards, out of the ground.
                    root.set_local_rotation(from_euler({-90, 0, 0}));
                    gas.start_color = Color::hex(0x9AA860, 0.35F);
                    // The same sort of murk with no opacity left, so that a puff fades away
                    // instead of vanishing at the end of its life.
                    gas.end_color = Color::hex(0x6A7040, 0);
                  }};
}

// One component on the yard serves all the graves. The animator and the timelines are read from
// the player's damage component here and now, so that component must already have them.
PlayerConsequences& wake_up(HouseScene& scene, Object& yard) {
  auto& waking = yard.add<PlayerConsequences>();
  const Pose wake = scene.house.place("wake");
  waking.newPosition = wake.position;
  waking.newRotation = to_euler(wake.rotation);
  waking.fpController = scene.player.walk;
  waking.fpCameraLook = scene.player.look;
  waking.animator = scene.player.damage->animator;
  waking.playerObject = scene.player.body;
  waking.publicCamera = scene.player.camera;
  waking.cavnas_main = scene.hud.canvas;
  waking.time_line_gas = scene.player.damage->timelines;
  return waking;
}

}  // namespace

void add_graves(HouseScene& scene) {
  const Pose place = scene.house.place("graves");
  Object& yard = Object::create("Graves").set_pose(place);
  PlayerConsequences& waking = wake_up(scene, yard);

  // The shovel goes back against the house after every dig.
  const Pickup spade{"Shovel", {"Shovel", "Лопата"}, "drop_wood_1"};
  const Pose shovel_spot = scene.house.place("shovel");
  Shovel& shovel = lay<Shovel>(
      scene.hud, spade, resting_on(shovel_spot, art::model(spade.hand_model, art::pickup_design("Shovel")->design)));
  // The body comes with the pickup, and is stilled so that the shovel stays where it was stood.
  shovel.get<Body>()->hold_still();

  // The copper key lies under the right one until it is dug.
  B_Key& key = lay<B_Key>(scene.hud, {"b_key", {"Copper key", "Медный ключ"}, "drop_key_1"}, place);
  // Every Hole is given this same key, and nothing here marks one grave as the right one. Until
  // then it waits, switched off, at the middle of the yard.
  key.object().set_active(false);

  auto& graves = yard.add<GraveManager>();
  const Template gas = gas_cloud();
  for (int i = 0; i < grave_count; ++i) {
    // Centres the row on the yard: -1.95, -0.65, 0.65 and 1.95. The 2.0F matters, since
    // whole-number division would make 3 / 2 into 1 and shift the row by 0.65.
    const float x = (static_cast<float>(i) - (grave_count - 1) / 2.0F) * grave_spacing;
    Object& grave = yard.add_child(fmt::format("Grave {}", i + 1), {x, 0, 0});
    art::stand(grave, "Headstone", headstone, Pose{{0, 0, 0.15F}});
    // The stone stands at z 0.15 and its plinth reaches 0.24, so at 0.261 the numeral is clear of
    // it.
    lettering(grave, "Numeral", {{0, 0.5F, 0.261F}, {1, 0, 0, 0}}, numerals[static_cast<std::size_t>(i)], 9, chalk);

    // Set forward so that the collider runs from z 0.45 to 2.15 and leaves the headstone out of
    // it.
    Object& earth = grave.add_child("Earth", {0, 0, 1.3F}).set_layer(layer::Elemento);
    art::show(earth.add_child("Mound"), art::model("grave mound", mound));
    earth.add<BoxCollider>(Vec3{0.9F, 0.3F, 1.7F}, Vec3{0, 0.15F, 0});
    Hole& hole = earth.add<Hole>();
    // This is the mound only because it was the first child added. A child put in before it would
    // be taken for the mound.
    hole.holeObject = earth.child(0);
    hole.spawnPoint = earth.add_child("Spawn point", {0.1F, 0.03F, 0});
    hole.particlePrefab = gas;
    hole.player = scene.player.jugador;
    hole.shovelObject = shovel.object();
    hole.controll = scene.player.walk;
    hole.camera_look = scene.player.look;
    hole.pla_da = scene.player.damage;
    hole.playerConsequences = waking;
    hole.controlador = scene.hud.controlador;
    hole.objectToActivate = key.object();
    scene.hud.name(earth, {"Grave", "Могила"});
    // Filled in the order of the numerals, as the hint's texts are below, so that one index means
    // the same grave in both lists.
    graves.graves.emplace_back(hole);
  }

  // Its one shown numeral names the grave.
  const Pose hint_place = scene.house.place("grave_hint");
  Object& board = art::stand(*scene.house.root, "Grave hint", hint_board, hint_place);
  auto& hint = board.add<HintActivator>();
  for (const std::string_view numeral : numerals) {
    // All four texts lie on the same spot, 0.001 in front of the board, and would be unreadable if
    // shown together.
    hint.textPodskazki.emplace_back(lettering(board, "Hint", {{0, 0.97F, 0.061F}, {1, 0, 0, 0}},
                                              fmt::format("DIG {}", numeral), 8, Color::hex(0x7A1812)));
  }
}

/// An iron latch on the branch's wall behind the grille, for whoever comes along the branch from the garage's loft:
/// pulled, it knocks the grille off whatever its bolts, and the bolts go with it.
void add_vent_latch(HouseScene& scene, VentHatch& hatch) {
  const Pose wall = scene.house.room("VentFan").on_wall(Side::west, -7.35F, 0.75F);
  Object& latch = Object::create("Vent latch").set_layer(layer::Elemento).set_pose(wall);
  const art::Model& looks = art::model("vent latch", [](art::Modeller m) {
    const art::Modeller iron = m.with(art::finish::iron.shaded(0.7F));
    iron.block({-0.09F, -0.14F, 0}, {0.09F, 0.14F, 0.02F}, 0.005F);
    iron.at({0, 0.06F, 0.03F}, {90, 0, 0}).cylinder(0.018F, 0.03F);
    m.with(art::finish::rust).rod({0, 0.06F, 0.04F}, {0, -0.12F, 0.09F}, 0.012F);
    m.with(art::finish::rubber).ball({0, -0.13F, 0.095F}, 0.022F);
    m.solid({-0.09F, -0.14F, 0}, {0.09F, 0.14F, 0.1F});
  });
  art::show(latch, looks);
  // The collider comes from the solid box in the model, unlike the grille's and the bolts', which
  // are added by hand.
  art::add_colliders(latch, looks);
  auto& knock = latch.add<OpenVent>();
  knock.bolt = hatch;
  // Copied once, so the bolts must all be in the hatch's list by now; one added later would be
  // unknown to the latch.
  for (const Ref<VentBolt>& bolt : hatch.bolts) knock.bolts.emplace_back(bolt->object());
  scene.hud.name(latch, {"Latch", "Защёлка"});
}

void add_vent_hatch(HouseScene& scene) {
  // In the mouth of the fan's branch, its face to the duct that the player crawls along.
  const Pose mouth = scene.house.place("VentFan");
  // The turn is fixed and does not follow the rotation of the place. Everything below is set off
  // from this face, so its local z runs against the world's.
  const Pose face{mouth.position + Vec3{0, 0.06F, -0.04F}, from_euler({0, 180, 0})};
  Object& grille = Object::create("Vent hatch").set_layer(layer::Elemento).set_pose(offset(face, {0, 0.62F, 0}));
  art::show(grille, art::model("vent hatch", vent_grille));
  grille.add<BoxCollider>(Vec3{1.3F, 1.2F, 0.04F});
  grille.add<Body>(Motion::dynamic);
  VentHatch& hatch = grille.add<VentHatch>();
  hatch.openSound = load_sound("drop_metal_1");
  hatch.collisionSound = load_sound("drop_metal_2");
  // Takes the first of a set of sounds, so the set must not be empty.
  hatch.lockedSound = load_sounds("door_locked").front();
  hatch.uiManager = scene.hud.messages;
  scene.hud.name(grille, {"Hatch", "Люк"});

  // What keeps the way shut until it is knocked off.
  Object& box = Object::create("Vent hatch's frame").set_pose(offset(face, {0, 0.62F, 0.08F}));
  // A little larger than the grille all round. It is an object of its own and not a child, so that
  // it takes no part in the grille's moving body.
  box.add<BoxCollider>(Vec3{1.36F, 1.3F, 0.06F});
  hatch.box = box;

  int n = 0;
  for (const Vec2& corner : {Vec2{-0.55F, -0.5F}, Vec2{0.55F, -0.5F}, Vec2{-0.55F, 0.5F}, Vec2{0.55F, 0.5F}}) {
    Object& bolt = Object::create(fmt::format("Vent bolt {}", ++n))
                       .set_layer(layer::Elemento)
                       .set_pose(offset(face, {corner.x, 0.62F + corner.y, 0.03F}));
    art::show(bolt, art::model("vent bolt", bolt_head));
    // Wider than the head's 0.03, which leaves a little more to aim at.
    bolt.add<SphereCollider>(0.04F);
    // Kinematic, so that gravity does not pull the bolt out of its place.
    bolt.add<Body>(Motion::kinematic);
    AudioSource& squeak = bolt.add<AudioSource>();
    squeak.positional = true;
    VentBolt& screw = bolt.add<VentBolt>();
    screw.removeSound = load_sound("drop_key_1");
    scene.hud.name(bolt, {"Bolt", "Болт"});
    hatch.bolts.emplace_back(screw);
  }
  add_vent_latch(scene, hatch);
}

}  // namespace encerrado::scenes
