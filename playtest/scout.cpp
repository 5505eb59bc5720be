/*
 * Answers the bot's questions about the house with physics casts and a navigation mesh of its own.
 * `stance_for` tries spots round a target, drops those without a clear view or a complete path,
 * and returns one of the cheaper ones. The static checks then tell a walker whether the next
 * stretch needs a crouch, has a shut door on it or leads over loose boards. The mesh and the frame
 * it was last read in are the only state kept.
 */
#include "scout.h"

#include "engine/physics/physics.h"
#include "game/house/doors.h"
#include "game/layers.h"
#include "game/player/vista.h"
#include "game/psychopath/noise_props.h"

namespace encerrado::playtest {
namespace {

constexpr float standing_eye = 1.65F;
constexpr float crouching_eye = 0.75F;

LayerMask floors() {
  return {layer::PisoAgente, layer::PisoAgenteFantasma, layer::Escalera};
}

LayerMask scenery() {
  return {layer::Estatico, layer::EstaticoLigeroAlSonido, layer::Techo};
}

bool is_low(Vec3 feet) {
  return physics::raycast({feet + axis::up * 0.9F, axis::up}, 1.15F, scenery(), Triggers::ignore).has_value();
}

bool sees(Vec3 eye, const Object& target, Vec3 aim) {
  // Stays 0.3 inside the farthest distance at which the player can aim.
  if (distance(eye, aim) > Vista::vista->distancia_minima - 0.3F) return false;
  // Too close, or more than about 70 degrees up or down, is refused as well.
  if (distance(eye, aim) < 0.55F || std::abs(normalized(aim - eye).y) > 0.94F) return false;
  const auto hit = physics::linecast(eye, aim, Vista::aimable() | Vista::opaque());
  // Nothing in the way counts as seen, and so does a hit on the target or on a part of it.
  return !hit || hit->collider->owner().within(target);
}

}  // namespace

NavMesh& Scout::mesh() {
  if (!mesh_) {
    // Inactive, so that it is no part of the game.
    mesh_ = Object::create("Scout").set_active(false).add<NavMesh>(
        NavSettings{.floors = floors(), .obstacles = scenery(), .radius = 0.38F, .height = 1.1F});
  }
  // The exchange hands back the frame of the last reading, so several calls in one frame refresh
  // once. The start value of -1 makes the first call refresh.
  if (std::exchange(read_in_frame_, clock::frame()) != clock::frame()) mesh_->refresh();
  return *mesh_;
}

NavPath Scout::path(Vec3 from, Vec3 to) {
  return mesh().path(from, to, 1);
}

Vec3 Scout::middle_of(const Object& target) {
  const Ref collider = target.get_in_children<Collider>();
  return collider ? collider->bounds().centre() : target.position();
}

std::optional<Scout::Stance> Scout::stance_for(const Object& target, Vec3 from, int skip) {
  const Vec3 aim = middle_of(target);
  std::vector<std::pair<float, Stance>> found;
  // Three rings of twelve spots, 36 in all, with the middle distance first.
  for (const float radius : {1.2F, 0.75F, 1.7F}) {
    for (int angle = 0; angle < 360; angle += 30) {
      const Vec3 beside = aim + turn_about(axis::up, static_cast<float>(angle)) * axis::forward * radius;
      const auto floor = physics::raycast({beside + axis::up * 0.5F, axis::down}, 3.5F, floors(), Triggers::ignore);
      const auto feet = floor ? mesh().sample(floor->point, 0.4F) : std::nullopt;
      if (!feet) continue;
      // Crouching is tried only where standing fails, for want of headroom or of a view.
      const bool standing = !is_low(*feet) && sees(*feet + axis::up * standing_eye, target, aim);
      if (!standing && !sees(*feet + axis::up * crouching_eye, target, aim)) continue;
      // The cost is the way plus the ring, plus 3 for a crouch: 4 to walk on the 1.2 ring costs
      // 5.2 standing and 8.2 crouched.
      const NavPath way = path(from, *feet);
      if (way.complete)
        found.emplace_back(way.length() + radius + (standing ? 0.0F : 3.0F), Stance{*feet, !standing, aim});
    }
  }
  // Must come before the remainder below, which would divide by zero on an empty list.
  if (found.empty()) return {};
  std::ranges::sort(found, {}, &std::pair<float, Stance>::first);
  // Each skip moves two places down the sorted list and wraps round: of five stances, skips 0 to 3
  // take places 0, 2, 4 and 1.
  return found[static_cast<std::size_t>(skip) * 2 % found.size()].second;
}

bool Scout::is_low_between(Vec3 feet, Vec3 waypoint) {
  const Vec3 way = normalized(waypoint - feet);
  const float reach = std::min(distance(feet, waypoint) + 0.3F, 0.9F);
  // The spot behind keeps the answer true until his back is clear too. Ahead it looks 0.3 past the
  // waypoint but no farther than 0.9.
  return is_low(feet - way * 0.35F) || is_low(feet) || is_low(feet + way * reach / 2.0F) || is_low(feet + way * reach);
}

Ref<DoorLeaf> Scout::shut_door_between(Vec3 feet, Vec3 waypoint) {
  return shut_door_within(feet, waypoint, 1);
}

bool Scout::shut_door_along(Vec3 from, Vec3 to) {
  return static_cast<bool>(shut_door_within(from, to, INFINITY));
}

Ref<DoorLeaf> Scout::shut_door_within(Vec3 feet, Vec3 waypoint, float farthest) {
  const Ray ahead{feet + axis::up * 0.7F, waypoint - feet};
  const float reach = std::min(distance(feet, waypoint) + 0.1F, farthest);
  const auto hit = physics::sphere_cast(ahead, 0.3F, reach, layer::ElementoConColision, Triggers::ignore);
  const Ref door = hit ? hit->object().get<DoorLeaf>() : Ref<DoorLeaf>{};
  // An open door, or one whose action is `SinAccion`, counts as none. Only the first thing the
  // sphere meets is looked at.
  return door && !door->esta_abierta && door->accion != Elemento::Accion::SinAccion ? door : Ref<DoorLeaf>{};
}

bool Scout::loose_boards_ahead(Vec3 feet, Vec3 waypoint) {
  const Vec3 way = normalized(horizontal(waypoint - feet));
  for (const Ref<PisoCrujiente>& boards : find_all<PisoCrujiente>()) {
    const Ref<Collider> patch = boards->object().get<Collider>();
    if (!patch) continue;
    // A step's margin round them, so that the crouch is down before the first board.
    const Bounds bounds = patch->bounds();
    const Bounds wide{bounds.min - Vec3{0.5F, 0.3F, 0.5F}, bounds.max + Vec3{0.5F, 0.3F, 0.5F}};
    // With the margin, boards that begin 1.6 ahead are noticed already: widened they begin at 1.1,
    // and the point at 1.2 lies inside.
    for (const float ahead : {0.0F, 0.6F, 1.2F}) {
      if (wide.contains(feet + way * ahead + axis::up * 0.1F)) return true;
    }
  }
  return false;
}

}  // namespace encerrado::playtest
