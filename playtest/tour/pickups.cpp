#include "art/pickups/pickups.h"

#include "art/modelling/model.h"
#include "commands.h"
#include "engine/animation/animator.h"
#include "game/player/cartera.h"
#include "game/player/objeto.h"
#include "game/player/objetos_en_mano.h"
#include "scenes/house/plan.h"
#include "scenes/house/room.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// Not things to be carried, and not modelled here.
bool skipped(std::string_view hand_model) {
  return hand_model == "mujer" || hand_model == "woman";
}

/// The pick-up that shows that hand model, if one lies in the house.
Ref<Objeto> taker_of(const Ref<Object>& hand_model) {
  for (const Ref<Objeto>& thing : find_all<Objeto>()) {
    if (thing->hand_model().model == hand_model) return thing;
  }
  return {};
}

void empty_hands() {
  if (Cartera::cartera && Cartera::cartera->contiene_algo()) {
    Cartera::cartera->obtener_contenido()->accion_secundaria(false);
  }
  ObjetosEnMano::vaciar_manos();
}

/// Takes what stands for each hand model, as the player would where it lies in the house, and shows the rest at once.
const TourLeg held{"held", [](Session& session) {
                     enter_house(session);
                     const Pose view = scenes::Room{&scenes::room_plans().front()}.viewpoint();
                     for (const std::string_view name : ObjetosEnMano::names()) {
                       if (skipped(name)) continue;
                       hold_view(view.position, view.position + view.rotation * axis::forward);
                       empty_hands();
                       const Ref<Object> model = find_named(name, Inactive::include);
                       // The knife warns three times before it lets itself be taken.
                       if (const Ref<Objeto> taker = taker_of(model); taker && name != "Knife") {
                         taker->accion_general();
                       } else {
                         const Ref animator = model->get<Animator>();
                         ObjetosEnMano::activar_elemento(model, animator ? animator->controller().start_state() : "");
                       }
                       session.wait(0.6F);
                       session.shot(fmt::format("held_{}", name));
                     }
                     // The torch alight.
                     empty_hands();
                     ObjetosEnMano::activar_elemento(ObjetosEnMano::soplete, "C_Soplete");
                     session.wait(0.4F);
                     session.shot("held_soplete_cutting");
                   }};

/// Close over it, from the side of the room's middle.
void look_at_lying(Session& session, Vec3 at, float size, std::string_view name) {
  Vec3 towards_room = axis::forward;
  for (const scenes::RoomPlan& plan : scenes::room_plans()) {
    const scenes::Room room{&plan};
    if (room.bounds().contains(at)) towards_room = normalized(horizontal(room.bounds().centre() - at));
  }
  const float distance = std::max(0.22F, size * 1.3F);
  const Vec3 centre = at + axis::up * (size * 0.2F);
  view_from(session, centre + (towards_room * 0.7F + axis::up * 0.75F) * distance, centre);
  session.shot(fmt::format("lying_{}", name));
}

/// Each as it lies: those laid in the house where they are, the others in the place of the rusty key.
const TourLeg lying{"pickups", [](Session& session) {
                      enter_house(session);
                      session.wait(1.5F);
                      const Ref<Object> stand_in = find_named("Rusty key");
                      const Vec3 stand = stand_in->position();
                      for (const std::string_view name : ObjetosEnMano::names()) {
                        const art::PickupDesign* design = art::pickup_design(name);
                        if (skipped(name) || !design) continue;
                        const art::Model& looks = art::model(name, design->design);
                        const Vec3 extent = looks.bounds().size();
                        const float size = std::max({extent.x, extent.y, extent.z});
                        if (const Ref<Objeto> laid = taker_of(find_named(name, Inactive::include))) {
                          look_at_lying(session, laid->object().position(), size, name);
                          continue;
                        }
                        stand_in->set_active(false);
                        Object& shown = Object::create(std::string{name}).set_position(stand);
                        if (size > 0.5F) shown.set_euler({0, 0, 90}).move_by(Vec3{size / 2, 0.03F, 0});
                        art::show(shown, looks);
                        look_at_lying(session, shown.position(), size, name);
                        destroy(Ref<Object>{&shown});
                        stand_in->set_active(true);
                      }
                    }};

}  // namespace
}  // namespace encerrado::playtest
