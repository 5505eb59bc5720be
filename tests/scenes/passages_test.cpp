/*
 * Builds passages, a hatch, a breaking floor, a ring, a power cutter and radios out of bare parts
 * in the running house, then uses them by calling their handlers directly. Contacts and trigger
 * entries are passed in by hand, so no test waits for physics to bring two bodies together. The
 * psychopath serves as the noise detector: his mode or his current destination is compared before
 * and after an action. What a thing offers in accion is read after a frame has run, since it
 * follows from the state around it.
 */
#include "game/house/passages.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/renderer.h"
#include "game/audio/sonidos.h"
#include "game/flow/jugador.h"
#include "game/house/barricades.h"
#include "game/house/pickups.h"
#include "game/player/camara.h"
#include "game/psychopath/psicopata.h"
#include "support/in_the_house.h"

namespace encerrado::scenes {
namespace {

class Passages : public InTheHouse<> {
public:
  static Jugador& player() { return *find<Jugador>(); }
  static Psicopata& him() { return *find<Psicopata>(); }
  static Animator& view() { return *find<Camara>()->object().get_in_parents<Animator>(); }

  template <class Tool>
  static void take() {
    // The tool is made and used in one statement with no frame in between, so callers run a frame
    // before they read what the tool has made possible.
    make<Tool>(player().position()).accion_general();
  }

  template <class Kind>
  void cross_and_back(float clip_seconds) {
    // clip_seconds is how long the animation holds the camera. The waits below are differences, so
    // it must be more than 0.2 and no more than crossing_seconds. With 0.5 they are 0.1 and 0.3,
    // which makes 0.4 with the view still held, then 0.2, which makes 0.6 with the view given
    // back.
    SCOPED_TRACE(class_name(typeid(Kind)));
    // On whole units both ends are exactly as far: the player counts as at the first.
    const Vec3 here = glm::round(player().position() * Vec3{1, 0, 1}) + player().position() * Vec3{0, 1, 0};
    player().object().set_position(here);
    Kind& gap = make<Kind>(here);
    gap.punto_1 = Object::create("First end").set_position(here + Vec3{-1, 0, 0});
    gap.punto_2 = Object::create("Second end").set_position(here + Vec3{1, 0, 0});
    run_frames(1);
    EXPECT_EQ(gap.accion, Elemento::Accion::Agarrar);

    him().DeletePoint();
    // The flag is set for the way there and cleared for the way back. The same use must alert him
    // the first time and leave him on patrol the second.
    him().persiguiendo = true;
    him().modo = Psicopata::Modo::Patrulla;
    gap.accion_general();
    EXPECT_EQ(him().modo, Psicopata::Modo::Alerta) << "the chaser was not told";
    // Heights are left out of the comparison. The ends lie 2 apart, so a destination right at the
    // far end would miss the limit of 1.5.
    EXPECT_LT(distance(horizontal(him().destino_actual), horizontal(gap.punto_1->position())), 1.5F);
    EXPECT_TRUE(view().enabled());
    EXPECT_EQ(view().state(), "Pasar");

    run_for(0.1F);
    // The player starts 1 away from the second end. More than 0.5 must be left after a tenth of a
    // second, so an instant jump fails here.
    EXPECT_GT(distance(player().position(), gap.punto_2->position()), 0.5F) << "the player takes his time";
    run_for(clip_seconds - 0.2F);
    EXPECT_TRUE(view().enabled());
    run_for(0.2F);
    EXPECT_FALSE(view().enabled()) << "the camera was not given back in time";
    run_for(Passage::crossing_seconds - clip_seconds);
    EXPECT_EQ(gap.near_end(), gap.punto_2);

    him().persiguiendo = false;
    him().modo = Psicopata::Modo::Patrulla;
    gap.accion_general();
    EXPECT_EQ(him().modo, Psicopata::Modo::Patrulla) << "no chase, no noise";
    run_for(Passage::crossing_seconds);
    EXPECT_EQ(gap.near_end(), gap.punto_1);

    // The two ends are objects of their own and stay where they are. Moving the passage's own
    // object 2 away is enough to end the offer.
    gap.object().move_by({0, 0, 2});
    run_frames(1);
    EXPECT_EQ(gap.accion, Elemento::Accion::SinAccion) << "out of reach";
    destroy(gap.object());
  }
};

TEST_F(Passages, APassageTakesThePlayerToTheFarEndAndBackAndTellsAChaserWhereHeWentIn) {
  // Here the view is held for the whole crossing, so the routine's last wait comes to zero.
  // Pasadiso gives the view back after half a second, while the rest of the crossing still runs.
  cross_and_back<Ladders>(Passage::crossing_seconds);
  cross_and_back<Pasadiso>(0.5F);
}

TEST_F(Passages, TheHatchFallsOnlyOnceBothPlanksAreOffAndIsHeardOnlyWhenItHitsHard) {
  take<Tenaza>();
  Object& lid = Object::create("Hatch").set_position(player().position() + Vec3{1, 0, 0});
  auto& hitting = lid.add<BoxCollider>(Vec3{0.5F});
  // The body is added as dynamic and before the hatch. That it is kinematic a few lines below,
  // with no frame run, shows that the hatch holds itself up from the start.
  lid.add<Body>(Motion::dynamic);
  auto& hatch = lid.add<Luk>();
  hatch.collisionSound = Sonidos::sonidos->bells;
  auto& bars = make<TrabaPlankaManager>();
  bars.trabaPlanka1 = make<TrabaPlanka>();
  bars.trabaPlanka2 = make<TrabaPlanka>();
  bars.luk = hatch;
  const Ref<Body> body = lid.get<Body>();
  EXPECT_TRUE(body->kinematic());

  // Reports whether a contact at this downward speed changed his destination. The old destination
  // is read anew at each call, so an earlier noise does not count again. The limit lies between 1,
  // which goes unheard, and 2, which is heard, but even 5 is ignored while the hatch is held up.
  const auto heard_at = [&](float speed) {
    const Vec3 before = him().destino_actual;
    hatch.on_contact_enter(Contact{hitting, lid.position(), axis::up, axis::down * speed});
    return him().destino_actual != before;
  };
  EXPECT_FALSE(heard_at(5)) << "held up, it is not heard";

  // The hatch is tried with both planks on, then with the second one left, and must refuse both
  // times. The plank comes off at the end of each round, so the hatch is first free after the loop
  // and one more frame.
  for (const Ref<TrabaPlanka>& plank : {bars.trabaPlanka1, bars.trabaPlanka2}) {
    run_frames(1);
    hatch.accion_general();
    EXPECT_FALSE(hatch.interactionEnabled);
    EXPECT_TRUE(body->kinematic()) << "used with a plank still on";
    plank->accion_general();
  }
  run_frames(1);
  EXPECT_TRUE(hatch.interactionEnabled);
  hatch.accion_general();
  EXPECT_FALSE(body->kinematic());
  EXPECT_FALSE(heard_at(1)) << "a soft landing";
  EXPECT_TRUE(heard_at(2));

  // A Ref turns false once its object is destroyed, while the plain reference hatch would dangle.
  // The check after the wait therefore goes through this copy.
  const Ref<Luk> gone = hatch;
  run_for(Luk::gone_after + 0.1F);
  EXPECT_FALSE(gone);
}

TEST_F(Passages, TheFloorDropsThePlayerAtEachEntryButBreaksInSightOnce) {
  Object& hole = Object::create("Broken floor").set_position(player().position());
  hole.add<BoxCollider>(Vec3{2}).set_trigger(true);
  auto& floor = hole.add<Caida>();
  floor.suelo = Object::create("Floor").add<MeshCollider>(
      std::make_shared<CollisionMesh>(CollisionMesh{{{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}}, {0, 1, 2}}));
  floor.trozo_techo = Object::create("Ceiling piece");
  floor.caida_lugar = Object::create("Where it is heard").set_position(player().position() + Vec3{0, -3, 0});
  floor.trozos_suelo = Object::create("Pieces").add<Animator>(
      AnimatorController{}.state("Entero", AnimationClip{"Entero"}).state("Caer", AnimationClip{"Caer"}.lasts(1)));
  Collider& body = *player().get<Collider>();

  // The second round shows what is repeated and what is not: the drop, the noise and the disabled
  // floor come again, the fall of the pieces does not.
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry);
    him().modo = Psicopata::Modo::Patrulla;
    floor.on_trigger_enter(body);
    EXPECT_TRUE(player().en_el_aire);
    EXPECT_FALSE(floor.suelo->enabled());
    EXPECT_FALSE(floor.trozo_techo->active());
    EXPECT_EQ(him().modo, Psicopata::Modo::Alerta);
    EXPECT_EQ(floor.trozos_suelo->state(), "Caer");
    // At the first entry the state has just begun, so its time is below 0.5. At the second it has
    // run on since then and must be above 0.5; a restart would have put it back to zero.
    EXPECT_EQ(floor.trozos_suelo->state_time() > 0.5F, entry == 1) << "the pieces fall once";
    // Cleared by hand in place of a landing, so the next check can tell a new drop from the old
    // one.
    player().asignar_en_el_aire(false);
    run_for(Caida::solid_again_after + 0.1F);
    EXPECT_TRUE(floor.suelo->enabled());
  }

  floor.on_trigger_enter(*floor.suelo);
  EXPECT_FALSE(player().en_el_aire) << "only the player drops";
}

TEST_F(Passages, TheRingVanishesAtItsFirstUseAndWarnsOfWhatItLacks) {
  Object& whole = Object::create("Ring");
  whole.add<MeshRenderer>();
  whole.add<BoxCollider>();
  auto& ring = whole.add<ActivatableRing>();
  // This ring has neither renderer nor collider, which makes one warning for each missing part. It
  // must still activate and raise its event.
  auto& bare = make<ActivatableRing>();
  int raised = 0;
  for (ActivatableRing* each : {&ring, &bare}) each->onRingActivated.add([&] { ++raised; });

  ring.accion_general();
  ring.accion_general();
  EXPECT_TRUE(ring.isActivated);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(whole.get<Renderer>()->enabled());
  EXPECT_FALSE(whole.get<Collider>()->enabled());
  // Checked here so that the two warnings counted below can come from the bare ring alone.
  EXPECT_TRUE(take_warnings().empty());

  bare.accion_general();
  EXPECT_TRUE(bare.isActivated);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(take_warnings().size(), 2) << "one for the renderer, one for the collider";
}

TEST_F(Passages, ThePowerCutterSwitchesOffThePassageAndStaysUsableWithThePliers) {
  auto& gap = make<Pasadiso>();
  gap.con_electricidad = true;
  Object& panel = Object::create("Panel");
  auto& lever = panel.add<Animator>(
      AnimatorController{}.state("Quieto", AnimationClip{"Quieto"}).state("Cortar", AnimationClip{"Cortar"}));
  // The cutter sits on a child and the animator on its parent, so the lever moves only if the
  // cutter looks for it up the hierarchy.
  auto& cutter = panel.add_child("Cutter").add<CortadorDeElectricidad>();
  cutter.pasadiso = gap;
  run_frames(1);
  EXPECT_EQ(cutter.accion, Elemento::Accion::SinAccion);

  take<Pinza>();
  run_frames(1);
  EXPECT_EQ(cutter.accion, Elemento::Accion::Cortar);
  cutter.accion_general();
  EXPECT_FALSE(gap.con_electricidad);
  EXPECT_TRUE(cutter.cortado);
  EXPECT_EQ(lever.state(), "Cortar");
  run_frames(1);
  EXPECT_EQ(cutter.accion, Elemento::Accion::Cortar);
}

TEST_F(Passages, TheRadioPlaysTheNextClipAtEachSwitchingOnAndFallsSilentAtItsEndOrWhenHeComes) {
  struct Case {
    Sounds clips;
    Sound first;
  };
  const Sonidos& bank = *Sonidos::sonidos;
  // The radio steps on before it plays. With two clips the first use moves from index 0 to 1 and
  // plays cortar, and the second wraps round to bells. With a single clip the step wraps back to
  // the same one at once.
  for (const auto& [clips, first] : {Case{{bank.bells, bank.cortar}, bank.cortar}, Case{{bank.bells}, bank.bells}}) {
    Object& set = Object::create("Radio");
    auto& speaker = set.add<AudioSource>();
    auto& tuner = set.add<radio>();
    tuner.sonidos = clips;
    tuner.accion_general();
    EXPECT_TRUE(tuner.esta_abierta);
    EXPECT_EQ(speaker.clip, first);
    EXPECT_TRUE(run_until([&] { return !tuner.esta_abierta; }, 30)) << "it played on past its clip";

    tuner.accion_general();
    EXPECT_EQ(speaker.clip, clips.front()) << "the list goes round";
    // His collider is handed straight to the trigger handler while the clip is playing, so the
    // silence comes from his arrival and not from the end of the clip.
    tuner.on_trigger_enter(*him().get<Collider>());
    EXPECT_FALSE(tuner.esta_abierta);
    EXPECT_FALSE(speaker.playing());
  }
}

}  // namespace
}  // namespace encerrado::scenes
