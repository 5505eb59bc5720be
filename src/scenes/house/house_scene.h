#pragma once

#include "art/modelling/model.h"
#include "game/flow/estado_escena.h"
#include "scenes/house/house.h"
#include "scenes/player/player_rig.h"

namespace encerrado {
class ElectricalPanel;
class KnifeManager;
class ObjectSpawner;
class Psicopata;
class PuertaFinal;
}  // namespace encerrado

namespace encerrado::scenes {

/// "EscenaJuego" while it is being built: what each part of it needs in order to wire itself to the rest.
struct HouseScene {
  House house;
  Hud hud;
  PlayerRig player;
  /// Shows and hides things by difficulty.
  Ref<EstadoEscena> setup;
  /// Puts what is drawn among its places on one of them as the run starts.
  Ref<ObjectSpawner> spawner;
  Ref<KnifeManager> rage;
  Ref<Psicopata> psicopata;
  /// The way out, in the hall: the locks of the run count towards it.
  Ref<PuertaFinal> puerta_final;
};

/// The locked rooms, and what keeps the keys of the exits locked away. After the pick-ups.
void add_room_locks(HouseScene& scene);
/// The yard's graves, with their hint and the shovel, and the copper key in one of them.
void add_graves(HouseScene& scene);
/// The hatch bolted across the vent's branch to the inner attic's key.
void add_vent_hatch(HouseScene& scene);
/// The piano, which keeps the attic key, and the stand for its pages, which it lays. After the room locks.
void add_piano(HouseScene& scene, Object& attic_key);
/// The pantry's combination padlock, its digits about the house and the note that tells where, which it lays.
void add_pantry_padlock(HouseScene& scene);
/// The lines that places show on the screen: the waking thought, the first run's hint, his den and the telephone.
void add_messages(HouseScene& scene);
/// The things to take up and look at closely.
void add_inspections(HouseScene& scene);
/// The living room's television, which plays one of his tapes at random until the player switches it off.
void add_television(HouseScene& scene);
/// The gaps to squeeze through: the fissure and its live wires, the ossuary's crack and the coal hole.
void add_passages(HouseScene& scene);
/// The rotten floor and the coal hatch, and the bells and the wireless that call him.
void add_traps_and_noise_makers(HouseScene& scene);
/// The key on its hook, the casket that it opens, and the mother's ring.
void add_hook_casket_and_ring(HouseScene& scene);
/// The petrol's places and the fire that ends the run at the final door.
void add_gasoline(HouseScene& scene);
/// The electrical panel, its tubes, and the power of the lift to the cell. After the lifts.
Ref<ElectricalPanel> add_electrical_panel(HouseScene& scene);
/// The fourteen runes and their counter. After the passages, whose casket keeps one.
void add_runes(HouseScene& scene);
/// What the menu brings in: the thing of the run's creator code, and the lantern that coins bought.
void add_menu_gifts(HouseScene& scene);
/// The house's scripted moments.
void add_moments(HouseScene& scene);
/// What turns and watches on its own, and the net under the house that catches a fall out of the world.
void add_workings(HouseScene& scene);

/// The knife and its warnings, what he carries, the rage's looks and music, and its cutscene. After the pick-ups,
/// the psychopath and the bad ending.
void add_rage(HouseScene& scene);

/// The final door, in the front door's frame.
void add_final_door(HouseScene& scene);
/// What its opening shows: the final camera and its cinematic, and him in the doorway. After the psychopath.
void add_escape(HouseScene& scene);
/// What bars the final door and the backyard door, as many as the run asks for, and the fuse box in the cellar.
void add_exit_locks(HouseScene& scene);

/// What the hammer breaks, and what can be aimed at and never used.
void add_breakables(HouseScene& scene);
/// The garage's iron door, opened from a button panel beside it once the house has power. After the panel.
void add_garage_door(HouseScene& scene, const Ref<ElectricalPanel>& power);
/// The offer of one more day after a death on the last, with its panels.
void add_extra_day();
/// A trigger volume on an object of its own, at that pose in the world,, on the layer that only the player's triggers
/// and his meet.
Object& add_zone(Object& parent, std::string name, const Pose& pose, Vec3 size, Vec3 centre = Vec3{0});
/// Something made of `design` under `parent`, named and posed; solid unless `solid` says not.
Object& add_thing(Object& parent, std::string name, const Pose& pose, const art::Design& design, bool solid = true);

void build_house_scene();
/// What the build will read, read beforehand on whatever thread loads the house in the background: its baked light.
void prepare_house_scene();

}  // namespace encerrado::scenes
