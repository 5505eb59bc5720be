/*
 * Furnishes a room in one pass: the furnishing function draws fixed pieces into one shared model,
 * while moving doors and drawers become objects of their own. Callers give world poses, the model
 * is kept relative to the room, and world_pose() converts back for what the house keeps. Only once
 * that function returns is the model shown, given colliders and made static.
 */
#include "scenes/house/decorator.h"

#include "art/furniture/clutter.h"
#include "art/furniture/joinery.h"
#include "art/furniture/parts.h"
#include "art/furniture/storage.h"
#include "game/layers.h"

namespace encerrado::scenes {

using art::Modeller;

// Takes the room's position off, so that world poses land relative to the room: with the room at x
// = 10, a pose at x = 12 is modelled at 2. Rotation is left alone, which relies on rooms standing
// unrotated.
Decorator::Decorator(House& house, Room& room, art::Model& model)
    : house_{house}, room_{room}, world_{Modeller{model}.at(-room.object->position()).with(art::finish::walnut)} {}

void Decorator::decorate(House& house, Room& room, void (*furnish)(Decorator&)) {
  art::Model model;
  Decorator decorator{house, room, model};
  furnish(decorator);

  // Made anew at each load, and drawn by its renderer alone.
  for (art::Model::Part* part : {&model.body, &model.shadowless}) part->mesh->sheds_into_batch = true;
  Object& furniture = room.object->add_child("Furniture").set_layer(layer::EstaticoLigeroAlSonido);
  art::show(furniture, model);
  if (!model.solids.empty()) art::add_colliders(furniture, model);
  set_static(furniture);
  room.spots = std::move(model.spots);
  // Recorded relative to the room, like the model, so its position is added back.
  for (art::Model::Spot& spot : room.spots) spot.pose.position += room.object->position();
}

Pose Decorator::world_pose(const Modeller& where) const {
  const Pose local = where.pose();
  return {local.position + room_.object->position(), local.rotation};
}

Modeller Decorator::window(std::string_view name) const {
  return at(house_.place(name)).at({0, 0, half_wall});
}

Modeller Decorator::drawers(const Modeller& where, Vec3 size, int dummies, const art::Finish& finish) {
  const Modeller clear_of_skirting = where.at({0, 0, 0.04F});
  art::drawer_case(clear_of_skirting.with(finish), size, dummies);
  // Fitted on the room's object, not on the static furniture, and at the case's own pose, so the
  // two line up.
  house_.drawers.emplace_back(fit_drawer(*room_.object, world_pose(clear_of_skirting), size, finish)).room =
      room_.name();
  // The middle of the top: for the nightstand, 0.72 up and 0.24 out from its back.
  return clear_of_skirting.at({0, size.y, size.z / 2});
}

Modeller Decorator::nightstand(const Modeller& where, const art::Finish& finish) {
  const Modeller top = drawers(where, {0.62F, 0.72F, 0.48F}, 0, finish);
  top.spot("nightstand", {0.17F, 0, 0.12F});
  // Shifted to the other side of the spot, which keeps the spot free of what the caller stands
  // here.
  return top.at({-0.13F, 0, -0.05F});
}

Modeller Decorator::chest_of_drawers(const Modeller& where, const art::Finish& finish) {
  const Modeller top = drawers(where, {1.15F, 0.88F, 0.52F}, 2, finish);
  top.spot("chest of drawers", {0.32F, 0, 0.06F});
  return top.at({-0.25F, 0, 0});
}

Modeller Decorator::cupboard(const Modeller& where, const art::Finish& finish) {
  const Modeller clear_of_skirting = where.at({0, 0, 0.04F});
  art::cupboard_case(clear_of_skirting.with(finish));
  house_.cupboards.emplace_back(fit_cupboard_door(*room_.object, world_pose(clear_of_skirting), finish)).room =
      room_.name();
  const Modeller top = clear_of_skirting.at(art::cupboard_size * Vec3{0, 1, 0.5F});
  top.spot("cupboard", {0.18F, 0, 0.12F});
  return top.at({-0.16F, 0, -0.08F});
}

void Decorator::wardrobe(const Modeller& where, const art::Finish& finish) {
  art::wardrobe_case(where.with(finish));
  house_.wardrobes.emplace_back(fit_wardrobe_door(*room_.object, world_pose(where), finish)).room = room_.name();
}

void Decorator::curtains(std::string_view window_name, const art::Finish& finish) const {
  art::curtains(window(window_name).at({0, -0.75F, 0.06F}).with(finish), {2, 2.62F});
}

void Decorator::cobwebs() const {
  // One generator serves all four corners, so each web draws its own size.
  Random random = floor(room_.plan->middle.x, room_.plan->middle.y).random();
  for (const Side end : {Side::north, Side::south}) {
    for (const Side side : {Side::east, Side::west}) {
      art::cobweb(at(room_.in_corner(end, side, room_.plan->height)), random.range(0.7F, 1.4F));
    }
  }
}

void Decorator::joists() const {
  const Bounds inside = room_.bounds();
  const Modeller middle = ceiling(inside.centre().x, inside.centre().z).with(art::finish::driftwood.shaded(0.7F));
  // The count rounds down: a room 6 wide gets 4 joists.
  for (const Modeller& joist : art::row(middle, static_cast<int>(inside.size().x / 1.4F), inside.size().x - 1.2F)) {
    joist.box({0, -0.09F, 0}, {0.16F, 0.18F, inside.size().z});
  }
}

void Decorator::reserve(std::string_view name, const Modeller& where) {
  // Kept as a world pose, the form in which window() reads places.
  house_.places.emplace(name, world_pose(where));
}

}  // namespace encerrado::scenes
