#include "commands.h"
#include "engine/core/search.h"
#include "game/flow/estado_escena.h"
#include "game/house/consumers.h"
#include "game/house/pickups.h"
#include "game/player/objetos_en_mano.h"
#include "game/psychopath/noise_props.h"
#include "tour/staging.h"

// What the level set-up shows or leaves out by the run: each thing of its lists, shown in turn.
namespace encerrado::playtest {
namespace {

/// Looks at the front of `thing`, whose +z faces out, from `away` in front of it and `up` above it.
void face(Session& session, const Object& thing, float away, float up, std::string_view name) {
  const Vec3 at = thing.position();
  shoot_from(session, at + thing.rotation() * Vec3{0.3F, up, away}, at + Vec3{0, up / 3, 0}, name);
}

void show_only(const Refs<Object>& copies, const Ref<Object>& shown) {
  for (const Ref<Object>& copy : copies) set_active(copy, copy == shown);
}

const TourLeg set_up{
    "set-up", [](Session& session) {
      enter_house(session);
      no_scares();
      EstadoEscena& setup = *EstadoEscena::estadoEscena;

      // His crowbars, leaning where they stand on the harder runs, and one knocked down.
      for (const Ref<Object>& bar : setup.crowbar) {
        show_only(setup.crowbar, bar);
        face(session, *bar, 1.7F, 1.2F,
             fmt::format("set_up_crowbar_{}", bar->name().substr(bar->name().find(' ') + 1)));
      }
      const Ref<Object> fallen = setup.crowbar.front();
      show_only(setup.crowbar, fallen);
      session.wait(0.2F);
      fallen->get<Inestable>()->caer();
      session.wait(1.5F);
      out_of_the_pictures();
      shoot_from(session, fallen->position() + Vec3{1.5F, 1.6F, -0.6F}, fallen->position(), "set_up_crowbar_fallen");

      // The rope of bells across the corridor.
      set_active(setup.soga, true);
      const Vec3 rope = setup.soga->position();
      shoot_from(session, rope + Vec3{-2.4F, 1.5F, 0.6F}, rope + Vec3{0, 0.3F, 0}, "set_up_rope");

      // What became of those kept before: one of them in each run.
      for (std::size_t i = 0; i < setup.BadScenes.size(); ++i) {
        const Ref<Object>& left = setup.BadScenes[i];
        show_only(setup.BadScenes, left);
        face(session, *left, 2.4F, 1.5F, fmt::format("set_up_what_he_left_{}", i + 1));
      }

      // The marks under the pantry code's first digit, in each hand.
      const Ref<Object> digit = find_named("Code digit in the LivingRoom");
      for (std::size_t i = 0; i < setup.codes.size(); ++i) {
        const Ref<Object>& marks = setup.codes[i];
        show_only(setup.codes, marks);
        const Vec3 at = digit->position();
        shoot_from(session, at + digit->rotation() * Vec3{0, -0.2F, -1.3F}, at + Vec3{0, -0.15F, 0},
                   fmt::format("set_up_code_order_{}", i + 1));
      }

      // Six mornings scratched by the bedroom's door.
      const Ref<Object> tally = find_named("Days scratched on the wall");
      for (Object* stroke : tally->children()) stroke->set_active(true);
      face(session, *tally, 1.3F, 0.25F, "set_up_days");

      // Where the spawner put the pages of music, the tubes and the ornate key in this run.
      const ObjectSpawner& spawner = *find<ObjectSpawner>();
      int spawned = 0;
      for (const Refs<Object>* group : {&spawner.primeraOctava, &spawner.segundaOctava, &spawner.primeraColba,
                                        &spawner.segundaColba, &spawner.terceraColba, &spawner.secretKey}) {
        for (const Ref<Object>& thing : *group) {
          const Vec3 at = thing->position();
          shoot_from(session, at + Vec3{0.45F, 0.75F, 0.45F}, at, fmt::format("set_up_spawned_{}", ++spawned));
        }
      }

      // The plank taken off its crate, and the mark that it leaves.
      const Ref<Board> plank = find<Board>();
      plank->accion_general();
      ObjetosEnMano::vaciar_manos();
      session.wait(0.6F);
      const Vec3 crate = plank->myObject->position();
      shoot_from(session, crate + Vec3{0.7F, 0.9F, 0.5F}, crate, "set_up_plank_mark");

      // The easiest run: its glow on what is to be found, its open kitchen door and the red key in
      // the hands from the start.
      // The pincers on the corridor's bench, as any run has them and as the easiest run does.
      const Ref<Object> pincers = *std::ranges::min_element(setup.tenazas, {}, [](const Ref<Object>& copy) {
        return distance(copy->position(), Vec3{0.2F, copy->position().y, -9.62F});
      });
      show_only(setup.tenazas, pincers);
      const Vec3 bench = pincers->position();
      shoot_from(session, bench + Vec3{0.5F, 1.1F, 1.1F}, bench, "set_up_easy_unlit");
      setup.CambiarMateriales();
      shoot_from(session, bench + Vec3{0.5F, 1.1F, 1.1F}, bench, "set_up_easy_glow");
      ObjetosEnMano::vaciar_manos();
      set_active(setup.RealKitcherDoor, true);
      session.wait(0.5F);
      const Ref<Object> hasp = find_named("Kitchen padlock hasp");
      shoot_from(session, hasp->position() + Vec3{0.4F, 0.2F, 1.4F}, hasp->position(), "set_up_easy_kitchen");
      set_active(setup.nojnizi, true);
      session.wait(0.8F);
      shoot_from(session, crate + Vec3{0.9F, 1.6F, 0.9F}, crate, "set_up_easy_red_key");
    }};

}  // namespace
}  // namespace encerrado::playtest
