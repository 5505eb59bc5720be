/*
 * Plays the shotgun, its cartridge and the psychopath through real frames of the loaded game
 * scene, and checks what a shot does to him, to the gun and to the sound at the player's view. The
 * fixture loads the scene, moves the player up to the lair and lays a shotgun and a cartridge of
 * its own beside him. Picking up and loading are direct calls, while firing goes through aim_at
 * and a press of Space, so a shot passes through the game's own input. Scene objects are found by
 * name or type, so the tests rely on the names that the scene gives.
 */
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/game_service.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/flow/jugador.h"
#include "game/layers.h"
#include "game/player/camara.h"
#include "game/player/cartera.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"
#include "game/player/objetos_en_mano.h"
#include "game/player/weapons/body_handling.h"
#include "game/player/weapons/escopeta.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/psicopata.h"
#include "game/services/achievement_list.h"
#include "game/tags.h"
#include "scenes/scenes.h"
#include "support/pointing.h"
#include "support/world_test.h"

namespace encerrado::scenes {
namespace {

/// The house, with the player in the bedroom before the sleeping psychopath and a shotgun in his hands.
class WeaponsTest : public WorldTest {
public:
  WeaponsTest() {
    // The scenes must be set first, because load_scene asks the stage for one by its name.
    stage::set_scenes(shipped());
    load_scene("EscenaJuego");
    run_for(7);  // the eyelids open and the player has his legs
    player().object().set_position(find_named("Waypoint Lair")->position() + axis::up);
    // Twelve frames at 60 a second. The pick-ups come after the move because pickup places them
    // half a unit to the right of wherever the player is by then.
    run_for(0.2F);
    shotgun = pickup<Escopeta>("Shotgun");
    cartridge = pickup<Cartucho>("Cartridge");
    run_frames(1);
  }

  static Psicopata& him() { return *find<Psicopata>(); }
  static Jugador& player() { return *find<Jugador>(); }
  static Object& eye() { return find<Camara>()->object(); }
  static Object& bone(std::string_view name) { return *find_named(name); }

  /// As the house lays its pick-ups: a solid thing on the floor that can be aimed at.
  template <class T>
  T& pickup(std::string_view name) {
    Object& thing = Object::create(std::string{name})
                        .set_layer(layer::Elemento)
                        .set_tag(tag::Object)
                        .set_position(player().position() + axis::right * 0.5F);
    // The collider and the body go on before T, so they are already on the object when T is added.
    thing.add<BoxCollider>(Vec3{0.1F, 0.1F, 0.6F});
    thing.add<Body>(Motion::dynamic, 0.4F);
    return thing.add<T>();
  }

  // The order matters: a cartridge offered to empty hands stays where it is, so the shotgun has to
  // be taken first.
  void take_and_load() {
    shotgun->accion_general();
    cartridge->accion_general();
  }

  // He counts as limp once physics moves every Hueso, that is, once no body is kinematic. An empty
  // list would also pass, so the scene must have these parts.
  bool bones_fall() const {
    return std::ranges::all_of(find_all<Hueso>(), [](const Ref<Hueso>& part) { return !part->rb->kinematic(); });
  }

  // Both are filled at the end of the constructor, since load_scene replaces whatever was made
  // before it.
  Ref<Escopeta> shotgun;
  Ref<Cartucho> cartridge;
};

TEST_F(WeaponsTest, AShotFellsHimAndHisBodyCanBeDraggedUntilHeGetsUpFarFromThePlayer) {
  take_and_load();
  ASSERT_TRUE(shotgun->cargada);
  EXPECT_FALSE(cartridge->object().active());
  EXPECT_EQ(Cartera::cartera->arma_en_mano, shotgun);

  aim_at(bone("Chest").position());
  // tap_key posts the press and the release together and runs one frame, so the checks below see
  // the world one frame after the shot.
  tap_key(*this, Key::space);
  EXPECT_TRUE(him().desmayado);
  EXPECT_TRUE(bones_fall());
  EXPECT_FALSE(shotgun->cargada);
  EXPECT_TRUE(eye().get<AudioSource>()->playing()) << "the shot was silent";
  EXPECT_TRUE(find_named("Blood")->get<ParticleSystem>()->emitting());
  EXPECT_GT(him().mesh_psicopata->materials.size(), 2) << "no blood on him";
  run_for(1.5F);
  EXPECT_TRUE(the<LocalGameService>().unlocked().contains(achievement_id("shoot_first")));

  Object& hips = bone("Hips");
  aim_at(hips.position());
  // The drag is begun by a direct call on the bone, not by a key, and gets two frames to take
  // hold.
  hips.get<Hueso>()->accion_general();
  run_frames(2);
  ASSERT_TRUE(him().drag_rigidbody->esta_arrastrando);
  const Vec3 lay = hips.position();
  set_key(Key::S, true);
  run_for(2);
  set_key(Key::S, false);
  EXPECT_FLOAT_EQ(find<FP_Controller>()->walkSpeed, 2);
  // Two seconds at a walkSpeed of 2 cover at most about 4 units, so asking for more than 2 leaves
  // room for the body to lag. Heights are left out, as the body lies on the floor and the eye does
  // not.
  EXPECT_GT(distance(horizontal(hips.position()), horizontal(lay)), 2) << "the body stayed behind";
  EXPECT_LT(distance(horizontal(hips.position()), horizontal(eye().position())), 1.5F) << "it does not follow the view";

  // He has already lain for about 3.5 s (1.5 after the shot and 2 of dragging), so a whole
  // tiempoDormir from here is more than he should still need.
  ASSERT_TRUE(run_until([] { return !him().desmayado; }, him().tiempoDormir));
  run_frames(2);
  EXPECT_FALSE(him().drag_rigidbody->esta_arrastrando) << "the player let go as he got up";
  EXPECT_FLOAT_EQ(find<FP_Controller>()->walkSpeed, 4.5F);
  const auto from_player = [](const Ref<Object>& point) { return distance(point->position(), player().position()); };
  // The farthest waypoint is measured from where the player stands now, after the drag, so he must
  // not be moved between the waking and this line. The list must not be empty, as std::ranges::max
  // needs an element.
  const Vec3 farthest = std::ranges::max(him().EstadoPatrulla->puntos_de_camino, {}, from_player)->position();
  EXPECT_LT(distance(horizontal(him().position()), horizontal(farthest)), 1);
  EXPECT_TRUE(him().get<NavAgent>()->enabled());
  EXPECT_TRUE(run_until([] { return him().EstadoPatrulla->enabled(); }, 30)) << "he never went back to his rounds";
  const Vec3 stood = him().position();
  run_for(5);
  EXPECT_GT(distance(him().position(), stood), 2) << "he does not walk";
}

TEST_F(WeaponsTest, ACartridgeGoesOnlyIntoAnEmptyShotgunInTheHand) {
  cartridge->accion_general();
  EXPECT_TRUE(cartridge->object().active()) << "taken with empty hands";
  shotgun->accion_general();
  aim_at(bone("Chest").position());
  tap_key(*this, Key::space);
  EXPECT_FALSE(him().desmayado) << "an empty shotgun fired";
  EXPECT_FALSE(eye().get<AudioSource>()->playing());

  // Loads the gun without using up the cartridge, which is therefore still there to be offered to
  // a full one.
  shotgun->asignar_cartucho();
  cartridge->accion_general();
  EXPECT_TRUE(cartridge->object().active()) << "it went into a loaded shotgun";
}

TEST_F(WeaponsTest, AShotAtAFelledBodyOrFromADeadPlayerOnlyMakesItsNoise) {
  const auto shoot = [&] {
    // Each shot gets its own round by a direct call, so the lambda can be used again without
    // another cartridge. It expects the round to be spent and the noise to be heard, whatever
    // became of the target.
    shotgun->asignar_cartucho();
    aim_at(bone("Chest").position());
    tap_key(*this, Key::space);
    EXPECT_FALSE(shotgun->cargada);
    EXPECT_TRUE(eye().get<AudioSource>()->playing()) << "the shot was silent";
  };
  shotgun->accion_general();
  player().morir(false);
  shoot();
  EXPECT_FALSE(him().desmayado) << "a dead player shot him";

  player().muerto = false;
  // He is felled without a shot here, so the shot that follows is the first to meet a body already
  // on the floor.
  him().ragdoll(true);
  run_for(2);
  shoot();
  // With the 2 s above this ends about 0.1 s after his sleep should. If tiempoDormir were 10, the
  // check would come at about 10.1 s, while a sleep begun anew by the shot would last until about
  // 12 s.
  run_for(him().tiempoDormir - 1.9F);
  EXPECT_FALSE(him().desmayado) << "the second shot felled him again";
}

TEST_F(WeaponsTest, TheHousesShotgunKicksInTheHandWithFireAndSmokeOutOfItsBarrels) {
  const Refs<Escopeta> guns = find_all<Escopeta>();
  // The scene has a shotgun besides the fixture's own, and the one with an animator set is the one
  // wanted.
  const auto in_the_cabinet =
      std::ranges::find_if(guns, [](const Ref<Escopeta>& gun) { return static_cast<bool>(gun->animator); });
  ASSERT_NE(in_the_cabinet, guns.end()) << "the house's shotgun has no hand animator";
  Escopeta& gun = **in_the_cabinet;
  gun.accion_general();
  gun.asignar_cartucho();
  run_for(0.5F);
  const Object& hand = *ObjetosEnMano::escopeta;
  // A copy of the resting pose, taken half a second after the pick-up. `hand` is a reference, so
  // later reads of it give the live position to compare with this.
  const Pose held = hand.local_pose();
  // The result of the search is dereferenced unchecked, so the hand must have a child of each name
  // asked for.
  const auto named = [&](std::string_view name) {
    return *std::ranges::find_if(hand.children(), [&](const Object* child) { return child->name() == name; });
  };
  const Object& flash = *named("flame");
  const ParticleSystem& smoke = *named("smoke")->get<ParticleSystem>();
  EXPECT_FALSE(smoke.emitting());

  aim_at(eye().position() + axis::up * 5.0F);
  tap_key(*this, Key::space);
  run_frames(2);
  // The kick runs along the hand's own negative z and has to exceed 0.05 within three frames, one
  // from tap_key and two more. By 0.6 s later the hand must be back within IsNear's default 0.001.
  EXPECT_LT(hand.local_position().z, held.position.z - 0.05F) << "it did not kick back";
  EXPECT_TRUE(flash.active()) << "no fire";
  EXPECT_TRUE(smoke.emitting()) << "no smoke";

  run_for(0.6F);
  EXPECT_THAT(hand.local_position(), IsNear(held.position));
  EXPECT_FALSE(flash.active());
}

}  // namespace
}  // namespace encerrado::scenes
