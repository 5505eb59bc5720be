#include "art/pickups/pickups.h"

#include <set>

#include "art/modelling/model.h"
#include "commands.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "game/effects/scares.h"
#include "game/house/need_woman.h"
#include "game/player/cartera.h"
#include "game/player/objeto.h"
#include "game/player/objetos_en_mano.h"
#include "scenes/house/pickups.h"
#include "scenes/house/plan.h"
#include "scenes/house/room.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// The pick-up that shows that hand model, if one lies in the house.
Ref<Objeto> taker_of(const Ref<Object>& hand_model) {
  for (const Ref<Objeto>& thing : find_all<Objeto>()) {
    if (thing->hand_model().model == hand_model) return thing;
  }
  return {};
}

void empty_hands() {
  if (const Ref<Woman> her = Cartera::cartera ? Cartera::cartera->objeto_en_mano.as<Woman>() : Ref<Woman>{}) {
    her->put_back();
  } else if (Cartera::cartera && Cartera::cartera->contiene_algo()) {
    Cartera::cartera->obtener_contenido()->accion_secundaria(false);
  }
  ObjetosEnMano::vaciar_manos();
}

/// Takes what stands for each hand model, as the player would where it lies in the house, and shows the rest at once.
const TourLeg held{"held", [](Session& session) {
                     enter_house(session);
                     const Pose view = scenes::Room{&scenes::room_plans().front()}.viewpoint();
                     for (const std::string_view name : ObjetosEnMano::names()) {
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

/// Along the floor from the point to the middle of the room that holds it; north out of doors.
Vec3 towards_room_from(Vec3 at) {
  for (const scenes::Room& room : rooms_holding(at)) {
    const Vec3 way = horizontal(room.bounds().centre() - at);
    if (length(way) > 0.01F) return normalized(way);
  }
  return axis::forward;
}

/// Over it, from the side of the room's middle, at `distance`.
void look_down_at(Session& session, Vec3 at, float distance, const std::string& name) {
  const Vec3 towards_room = towards_room_from(at);
  shoot_from(session, at + (towards_room * 0.75F + axis::up * 0.7F) * distance, at, name);
}

/// As it was put in the house: lying things from above, and what stands or leans from in front, at its middle.
void show_laid(Session& session, const Object& thing, const std::string& name) {
  Bounds drawn;
  for (const Ref<Renderer>& part : thing.get_all_in_children<Renderer>()) drawn.include(part->bounds());
  if (drawn.empty()) drawn = Bounds::around(thing.position(), Vec3{0.3F});
  const Vec3 size = drawn.size();
  const float largest = std::max({size.x, size.y, size.z});
  if (size.y < std::max(size.x, size.z)) return look_down_at(session, drawn.centre(), std::max(0.7F, largest), name);
  // Standing up, against a wall as often as not: from the side of the room's middle, a little above its middle.
  const Vec3 at = drawn.centre();
  const Vec3 towards_room = towards_room_from(at);
  shoot_from(session, at + (towards_room + axis::up * 0.25F) * std::max(0.8F, largest * 1.3F), at, name);
}

/// Each design as it lies, on the bedroom's side table or, if long, on its floor; then each pick-up laid in the
/// house where it came to rest.
const TourLeg lying{"pickups", [](Session& session) {
                      enter_house(session);
                      // The body would be pushed out of the furniture that the eye comes close to.
                      set_enabled(find<CharacterController>(), false);
                      session.wait(1.5F);
                      const Ref<Object> stand_in = find_named("Rusty key");
                      const Vec3 table = stand_in->position();
                      const auto bedroom = std::ranges::find(scenes::room_plans(), "Bedroom", &scenes::RoomPlan::name);
                      const Vec3 floor = scenes::Room{&*bedroom}.floor_point();
                      stand_in->set_active(false);
                      for (const std::string_view name : ObjetosEnMano::names()) {
                        const art::PickupDesign* design = art::pickup_design(name);
                        if (!design) continue;
                        const art::Model& looks = art::model(name, design->design);
                        const Vec3 extent = looks.bounds().size();
                        const float size = std::max({extent.x, extent.y, extent.z});
                        const bool long_thing = size > 0.45F;
                        Object& shown = Object::create(std::string{name});
                        shown.set_pose(scenes::resting_on({(long_thing ? floor : table) + axis::up * 0.02F}, looks));
                        art::show(shown, looks);
                        look_down_at(session, shown.position() + shown.rotation() * looks.bounds().centre(),
                                     std::max(0.2F, size * 1.1F), fmt::format("lying_{}", name));
                        destroy(Ref<Object>{&shown});
                      }
                      stand_in->set_active(true);
                      // Each where it lies, with no apparition in the way.
                      no_scares();
                      std::set<std::string> seen;
                      for (const Ref<Objeto>& laid : find_all<Objeto>()) {
                        const Ref<Object> model = laid->hand_model().model;
                        if (!model || !seen.insert(model->name()).second) continue;
                        show_laid(session, laid->object(), fmt::format("laid_{}", model->name()));
                      }
                      // The coat that can be taken down from the back passage's pegs.
                      const Ref<Object> coat = find_named("Coat");
                      view_from(session, coat->position() + coat->forward() * 1.3F + Vec3{0, -0.4F, 0},
                                coat->position() + Vec3{0, -0.55F, 0});
                      session.shot("laid_coat");
                    }};

}  // namespace
}  // namespace encerrado::playtest
