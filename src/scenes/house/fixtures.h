#pragma once

#include <string>
#include <vector>

#include "art/modelling/model.h"
#include "engine/audio/audio_clip.h"
#include "scenes/house/plan.h"

// The parts of the house that open: doors, wardrobes, drawers and cupboards.
namespace encerrado {
class Puerta;
class PuertaControl;
}  // namespace encerrado

namespace encerrado::scenes {

/// A leaf on its hinge. A lockable one is hung shut, with no component to work it, and bars the psychopath's way
/// until it first opens. A lock takes it over: `door.leaf->add<DoorKitchern>()` (or any `Door`; a `Puerta` can be
/// used by the psychopath too), `controlled(door)`, or `door.swing_open()` from an event.
struct HungDoor {
  std::string name;
  /// Does not move. Its animator has the states "Abrir" and "Cerrar", which the int "Estado" chooses between.
  Ref<Object> hinge;
  /// With the box collider. Its origin is its middle, and its +z is the way that it swings.
  Ref<Object> leaf;
  /// On the face that is pushed, above the handle and looking at whoever pushes: where a padlock hangs.
  Pose hasp;

  /// For good, without a component.
  void swing_open() const;
  /// Its animator swings it open whenever "Abrir" is played, and leaves it so: for a lock that plays that state.
  void open_when_played() const;
  /// Adds to its animator a state `state` in which it rattles in its frame, as when somebody tries it, to `rattling`.
  void rattle_as_tried(std::string state, Sounds rattling) const;
};

/// Hangs a leaf of that size, which `design` models from its hinge along +x, to swing towards the pose's forward.
HungDoor hang_door(Object& parent, std::string name, const Pose& hinge, Vec2 size, const art::Design& design,
                   bool hinged_on_right = false);
/// Gives the door a `PuertaControl`, with its clips and sounds.
PuertaControl& controlled(const HungDoor& door);
/// Puts in whatever the plan has for that opening, and returns the doors among it.
std::vector<HungDoor> fill_opening(Object& parent, const Opening& opening);

/// A place to hide.
struct Wardrobe {
  std::string_view room;
  Ref<Puerta> door;
  /// The middle of its floor, looking out.
  Pose inside;
  /// The room that there is inside, about `inside` and above it.
  Vec3 size;
  /// Where the psychopath stands to look through the slats, facing them.
  Pose outside;
};

/// A drawer or a cupboard.
struct Store {
  std::string_view room;
  /// With the `DrawerControl` or `Tirador`. What is kept inside is to be its child.
  Ref<Object> holder;
  /// Where that lies, in the world, while it is shut.
  Pose inside;
};

// Each takes the pose of the case that it belongs to.
Wardrobe fit_wardrobe_door(Object& parent, const Pose& pose, const art::Finish& finish);
Store fit_drawer(Object& parent, const Pose& pose, Vec3 case_size, const art::Finish& finish);
Store fit_cupboard_door(Object& parent, const Pose& pose, const art::Finish& finish);

}  // namespace encerrado::scenes
