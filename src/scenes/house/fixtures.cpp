/*
 * Makes the things that fill a house's openings and furniture: doors, windows, gratings, and the
 * moving fronts of wardrobes, drawers and cupboards. A door is a fixed hinge, a child named
 * "Swing" that the clips turn, and the leaf under it with its collider. hang_door makes these and
 * gives the hinge its animator; its callers then add what makes the door usable, and the HungDoor
 * methods change that animator, so they come after it. The wardrobe, drawer and cupboard builders
 * also return the places where someone can hide or something can be kept.
 */
#include "scenes/house/fixtures.h"

#include "art/furniture/joinery.h"
#include "art/furniture/storage.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "game/house/doors.h"
#include "game/house/openables.h"
#include "game/layers.h"
#include "game/tags.h"

namespace encerrado::scenes {
namespace {

using art::Modeller;
namespace finish = art::finish;

constexpr float opening_time = 0.75F;
constexpr float closing_time = 0.5F;
/// Wider than this, an opening takes a pair of leaves.
constexpr float widest_leaf = 1.4F;

/// A door that the psychopath cannot open is to be walked round whenever it is shut.
void bar_the_way(Object& hinge, bool shut) {
  // A leaf with a Puerta is one he can open, so it bars nothing. The lookup waits until the clip's
  // event because hang_leaf adds the Puerta after hang_door has built the clips.
  set_enabled(hinge.get<NavObstacle>(), shut && !hinge.get_in_children<Puerta>());
}

// The way is freed as the swing begins, while closing_clip bars it again only at its end, so a
// moving door counts as open in both directions.
AnimationClip opening_clip(float angle) {
  return AnimationClip{"Abrir"}
      .turn("Swing", {{0, {}}, {opening_time, {0, angle, 0}, Ease::out}})
      .event(0.01F, [](Object& hinge) { bar_the_way(hinge, false); });
}

// Starts from the full angle and ends at zero. Both events wait for that end, when the leaf is
// back in its frame.
AnimationClip closing_clip(float angle) {
  return AnimationClip{"Cerrar"}
      .turn("Swing", {{0, {0, angle, 0}}, {closing_time, {}}})
      .event(closing_time, &DoorLeaf::desactivar_trigger)
      .event(closing_time, [](Object& hinge) { bar_the_way(hinge, true); });
}

// Estado drives the door: 1 opens it from any state, even halfway through closing, and 0 closes
// it, but only out of "Abrir". Each change blends over 0.15 seconds, so a reversal does not jump.
AnimatorController swinging(float angle) {
  constexpr float reversal = 0.15F;
  return AnimatorController{opening_clip(angle), closing_clip(angle)}
      .transition(any_state, "Abrir", {when::equals("Estado", 1)}, reversal)
      .transition("Abrir", "Cerrar", {when::equals("Estado", 0)}, reversal);
}

/// Models are shared by name, and two of a kind differ in their size and their tint.
std::string variant(std::string_view kind, float width, const art::Finish& finish) {
  // Whatever changes the shape or the look of a model must be part of this key, or the second of a
  // kind would be given the first one's model.
  return fmt::format("{} {} {} {}", kind, width, finish.texture, finish.tint.rgb());
}

/// The hall's wall, as far as anybody can tell.
void disguised_door(Modeller m, Vec2 size) {
  // The walnut rail at 1.07 covers the seam at 1.1, where the panelling meets the damask.
  const Modeller wall = m.at({0, 0, -half_wall});
  wall.with(finish::red_damask).block({0, 1.1F, 0}, {size, 0.05F});
  wall.with(finish::panelling).block({0, 0, 0}, {size.x, 1.1F, 0.05F});
  wall.with(finish::walnut).block({0, 1.07F, -0.035F}, {size.x, 1.14F, 0});
  wall.with(finish::walnut.shaded(0.8F)).block({0, 0, -0.025F}, {size.x, 0.16F, 0});
}

void model_leaf(Modeller m, Opening::Leaf leaf, Vec2 size) {
  switch (leaf) {
    case Opening::Leaf::panelled: return art::panelled_door(m.with(finish::wood.shaded(0.85F)), size);
    case Opening::Leaf::painted: return art::panelled_door(m.with(finish::paint.shaded(0.8F)), size);
    case Opening::Leaf::planks: return art::plank_door(m.with(finish::driftwood), size);
    case Opening::Leaf::iron: return art::iron_door(m, size);
    case Opening::Leaf::disguised: return disguised_door(m, size);
  }
}

// The hinge is placed by the width of the whole opening, not of the leaf, so a pair hangs from
// opposite jambs: in an opening 2 wide the hinges stand at -1 and 1, and each leaf of 1 reaches
// the middle.
HungDoor hang_leaf(Object& parent, std::string name, const Opening& opening, Vec2 size, bool on_right) {
  const Pose hinge = offset(opening.pose(), {opening.size.x / (on_right ? 2.0F : -2.0F), 0, 0});
  const auto design = [&](Modeller m) { model_leaf(m, opening.leaf, size); };
  HungDoor door = hang_door(parent, std::move(name), hinge, size, design, on_right);
  if (opening.kind == Opening::Kind::lockable) {
    // The obstacle belongs to the hinge, which does not turn, so it stays in the doorway while the
    // leaf swings. It is centred on the shut leaf, and no Puerta is added.
    door.hinge->add<NavObstacle>(Vec3{size, 0.3F}, door.hinge->to_local(door.leaf->position()));
    return door;
  }
  Puerta& puerta = door.leaf->add<Puerta>();
  if (opening.leaf == Opening::Leaf::iron) {
    puerta.sonidoAbrir = load_sound("metal_door_open");
    puerta.sonidoCerrar = load_sound("metal_door_close");
  }
  return door;
}

// The sign follows the side on which the leaf hangs, so both leaves of a pair swing the same way,
// 6 degrees past square.
float opening_angle(const HungDoor& door) {
  return door.leaf->local_position().x > 0 ? -96 : 96;
}

/// The leaf gives a little towards its swing and knocks back against its frame, `shakes` times.
AnimationClip rattle_clip(std::string name, float angle, int shakes) {
  // A sixtieth of the swing: 96 degrees give 1.6. Each shake is two knocks in 0.32 seconds and
  // ends at rest, so three shakes take 0.96 and leave the door shut.
  const Vec3 give{0, angle / 60, 0};
  std::vector<Keyframe<Vec3>> knocks{{0, {}}};
  for (int shake = 0; shake < shakes; ++shake) {
    const float start = static_cast<float>(shake) * 0.32F;
    knocks.push_back({start + 0.07F, give});
    knocks.push_back({start + 0.14F, {}});
    knocks.push_back({start + 0.22F, give});
    knocks.push_back({start + 0.32F, {}});
  }
  return AnimationClip{std::move(name)}.turn("Swing", std::move(knocks));
}

}  // namespace

void HungDoor::swing_open() const {
  hinge->get<Animator>()->set_int("Estado", 1);
  // The leaf stops being solid at once, so that it does not push whoever stands in its swing.
  leaf->get<Collider>()->set_trigger(true);
}

HungDoor hang_door(Object& parent, std::string name, const Pose& hinge, Vec2 size, const art::Design& design,
                   bool hinged_on_right) {
  const float side = hinged_on_right ? -1 : 1;
  const Vec3 middle{side * size.x / 2, size.y / 2, 0};
  HungDoor door{.name = std::move(name)};
  door.hinge = parent.add_child(door.name + " hinge").set_pose(hinge);
  // The clips find "Swing" by its name. It sits on the hinge line and the leaf is offset inside
  // it, which makes the leaf turn about its edge and not its middle.
  door.leaf = door.hinge->add_child("Swing").add_child(door.name + " door", middle);
  door.hasp = offset(hinge, {side * (size.x - 0.1F), 1.3F, -0.03F}, 180);

  // opening_angle reads the leaf's position, so the leaf must be in place first.
  door.hinge->add<Animator>(swinging(opening_angle(door)));
  door.leaf->set_layer(layer::ElementoConColision).set_tag(tag::Puerta).add<BoxCollider>(Vec3{size, 0.08F});
  // A design is drawn from the foot of the hinge towards positive x. Moving back by the middle
  // puts that origin on the hinge, and the scale of -1 mirrors the design for a leaf hung on the
  // right.
  art::show(*door.leaf, art::model(door.leaf->name(), [&](Modeller m) { design(m.at(-middle).scaled({side, 1, 1})); }));
  return door;
}

// Replaces the whole controller with one that has no transitions: Estado no longer moves the door,
// and it has to be played by name. A state added earlier by rattle_as_tried is lost.
void HungDoor::open_when_played() const {
  hinge->get<Animator>()->set_controller(AnimatorController{opening_clip(opening_angle(*this))});
}

// Works on a copy of the present controller and puts it back, so opening and closing still work.
// The new state has no transition into it and is reached by playing its name.
void HungDoor::rattle_as_tried(std::string state, Sounds rattling) const {
  const Ref<Animator> animator = hinge->get<Animator>();
  AnimatorController states = animator->controller();
  states.state(state, rattle_clip(state, opening_angle(*this), 3).event(0, [rattling](Object& owner) {
    play_clip_at_point(rattling, owner.position() + Vec3{0, 1.2F, 0}, 0.9F);
  }));
  animator->set_controller(std::move(states));
}

// For a door worked by PuertaControl. The clip names set below must match those in opening_clip
// and closing_clip, and the single shake lasts 0.32 seconds.
PuertaControl& controlled(const HungDoor& door) {
  const float angle = opening_angle(door);
  const AnimationClip rattle = rattle_clip("Bloqueada", angle, 1);
  door.hinge->add<ClipPlayer>(std::vector{opening_clip(angle), closing_clip(angle), rattle});

  PuertaControl& control = door.leaf->add<PuertaControl>();
  control.animacionAbrir = "Abrir";
  control.animacionCerrar = "Cerrar";
  control.animacionBloqueada = rattle.name();
  control.sonidoAbrir = load_sound("door_open_1");
  control.sonidoCerrar = load_sound("door_close");
  control.sonidoBloqueada = load_sound("door_locked_1");
  control.sonidoDesbloqueo = load_sound("padlock_open");
  return control;
}

// Returns the doors it hung: none for a window or a grating, otherwise one or two. A width of
// exactly 1.4 still takes one leaf; 1.6 takes two of 0.8, and hinged_on_right is then ignored.
std::vector<HungDoor> fill_opening(Object& parent, const Opening& opening) {
  const std::string name{opening.name};
  const auto fix = [&](void (*design)(Modeller, Vec2)) {
    const auto sized = [&](Modeller m) { design(m.at(opening.pose()), opening.size); };
    Object& fixture = parent.add_child(name);
    art::show(fixture, art::model(name, sized));
    set_static(fixture);
  };
  if (opening.kind == Opening::Kind::window) fix(art::window);
  if (opening.kind == Opening::Kind::grating) fix(art::iron_bars);
  if (opening.kind != Opening::Kind::door && opening.kind != Opening::Kind::lockable) return {};

  if (opening.size.x <= widest_leaf) return {hang_leaf(parent, name, opening, opening.size, opening.hinged_on_right)};
  const Vec2 half = opening.size * Vec2{0.5F, 1};
  return {hang_leaf(parent, name, opening, half, false), hang_leaf(parent, name + " 2", opening, half, true)};
}

// The door is named by its variant, so wardrobes of one width and finish share a leaf model. The
// place inside is at half the depth; the one outside is 0.7 before the front and turned round.
Wardrobe fit_wardrobe_door(Object& parent, const Pose& pose, const art::Finish& finish) {
  constexpr Vec3 inner = art::wardrobe_size - Vec3{0.1F, 0.1F, 0.08F};
  constexpr Vec2 size{inner.x, inner.y};
  const auto design = [&](Modeller m) { art::slatted_door(m.with(finish), size); };
  const Pose hinge = offset(pose, {-size.x / 2, 0, art::wardrobe_size.z - 0.02F});
  const HungDoor door = hang_door(parent, variant("Wardrobe", size.x, finish), hinge, size, design);

  // What his eyes meet on the slats: they stop his sight, and nothing else.
  door.leaf->add_child("Slats", {0, 0, 0.05F})
      .set_layer(layer::SoloConElPsicopata)
      .set_tag(tag::Gap)
      .add<BoxCollider>(Vec3{size.x - 0.06F, size.y - 0.06F, 0.01F});
  Puerta& puerta = door.leaf->set_tag(tag::Locker).add<Puerta>();
  puerta.sonidoAbrir = load_sound("small_door_open_1");
  puerta.sonidoCerrar = load_sound("small_door_close");
  return {.door = puerta,
          .inside = offset(pose, {0, 0, art::wardrobe_size.z / 2}),
          .size = inner,
          .outside = offset(pose, {0, 0, art::wardrobe_size.z + 0.7F}, 180)};
}

Store fit_drawer(Object& parent, const Pose& pose, Vec3 case_size, const art::Finish& finish) {
  const float width = case_size.x - 0.045F;
  Object& drawer = parent.add_child("Drawer").set_pose(offset(pose, {0, case_size.y - 0.25F, case_size.z}));
  art::show(drawer,
            art::model(variant("Drawer", width, finish), [&](Modeller m) { art::drawer(m.with(finish), width); }));
  drawer.set_layer(layer::Elemento).add<BoxCollider>(Vec3{width, 0.2F, 0.04F}, Vec3{0, 0.1F, 0.02F});

  DrawerControl& control = drawer.add<DrawerControl>();
  // The travel follows the drawer's own facing, so its pose must be set first. It stops 0.06 short
  // of the full depth, which keeps the back of the drawer in its case.
  control.desplazamientoApertura = drawer.forward() * (art::drawer_depth - 0.06F);
  control.sonidoAbrir = control.sonidoCerrar = load_sound("drawer_open");
  // The holder is the drawer itself, so what is kept there can move with it.
  return {.holder = drawer, .inside = offset(drawer.pose(), {0, 0.04F, -0.24F})};
}

Store fit_cupboard_door(Object& parent, const Pose& pose, const art::Finish& finish) {
  constexpr Vec3 outer = art::cupboard_size;
  constexpr Vec2 size{outer.x - 0.02F, outer.y - art::plinth_height - 0.045F};
  Object& cupboard = parent.add_child("Cupboard").set_pose(pose);
  // There is only an opening clip, so this door has no way to close. The angle is negative because
  // it hangs on the left.
  cupboard.add<Animator>(AnimatorController{opening_clip(-105)});
  art::show(
      cupboard.add_child("Swing", {-size.x / 2, art::plinth_height, outer.z}),
      art::model(variant("Cupboard", size.x, finish), [&](Modeller m) { art::cupboard_door(m.with(finish), size); }));

  // The handle stays where the shut door is, so that what it keeps does not swing out with the door.
  Object& handle = cupboard.add_child("Handle", {0, art::plinth_height + size.y / 2, outer.z + 0.02F});
  // A trigger, since it covers the whole front and would otherwise still block the cupboard once
  // the door is open.
  handle.set_layer(layer::Elemento).add<BoxCollider>(Vec3{size, 0.04F}).set_trigger(true);
  handle.add<Tirador>().tipo = Tirador::Tipo::Puerta;
  return {.holder = handle, .inside = offset(pose, {0, 0.415F, outer.z - 0.16F})};
}

}  // namespace encerrado::scenes
