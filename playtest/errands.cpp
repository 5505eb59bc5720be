#include "errands.h"

#include "art/pickups/paper_writing.h"
#include "engine/core/search.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/flow/car_escape.h"
#include "game/flow/jugador.h"
#include "game/flow/knife.h"
#include "game/flow/knife_manager.h"
#include "game/flow/puerta_final.h"
#include "game/house/barricades.h"
#include "game/house/combination_padlock.h"
#include "game/house/consumers.h"
#include "game/house/door_interaction.h"
#include "game/house/doors.h"
#include "game/house/electrical_panel.h"
#include "game/house/elevator/custom_movement.h"
#include "game/house/elevator/elevator_controller.h"
#include "game/house/elevator/lift_controls.h"
#include "game/house/fissure.h"
#include "game/house/gancho.h"
#include "game/house/gasoline_place.h"
#include "game/house/graves.h"
#include "game/house/need_woman.h"
#include "game/house/openables.h"
#include "game/house/padlocks.h"
#include "game/house/passages.h"
#include "game/house/piano.h"
#include "game/house/pickups.h"
#include "game/house/runes.h"
#include "game/house/vent_hatch.h"
#include "game/player/cartera.h"
#include "game/player/climbing.h"
#include "game/player/vista.h"
#include "game/player/weapons/escopeta.h"
#include "game/psychopath/noise_props.h"
#include "game/text/ui_cmanager.h"
#include "scenes/house/plan.h"
#include "scenes/house/room.h"

namespace encerrado::playtest {
namespace {

/// A padlock by its name, open or gone.
bool unlocked(std::string_view padlock) {
  const Ref<Object> lock = find_named(padlock);
  const Ref<Padlock> its = lock ? lock->get<Padlock>() : Ref<Padlock>{};
  return !its || its->abierto;
}

/// The pantry, until its combination padlock has opened its doors.
bool pantry_open() {
  const Ref<combination::Padlock> lock = find<combination::Padlock>(Inactive::include);
  const Ref<PuertaControl> door = lock && lock->firstDoor ? lock->firstDoor->get<PuertaControl>() : nullptr;
  return !door || door->estado == PuertaControl::Estado::Abierta;
}

/// Which rooms stay shut until what.
bool room_is_open(std::string_view room) {
  if (room == "Pantry") return pantry_open();
  if (room == "Kitchen") return unlocked("Kitchen padlock");
  if (room == "Workshop") return unlocked("Workshop padlock");
  if (room == "MusicRoom") return unlocked("MusicRoom padlock");
  if (room == "BoxRoom" || room == "Loft" || room == "Catwalk") return unlocked("Attic padlock");
  if (room == "InnerAttic") {
    const Ref<BoardPlace> gap = find<BoardPlace>();
    return unlocked("Attic padlock") && unlocked("InnerAttic padlock") && (!gap || gap->abierto);
  }
  if (room == "VentFan") {
    const Ref<VentHatch> hatch = find<VentHatch>();
    return !hatch || hatch->hasOpened;
  }
  if (room == "SecretRoom") return unlocked("SecretRoom padlock");
  if (room == "Alcove") {
    const Ref<BookToShelf> shelf = find<BookToShelf>();
    return !shelf || shelf->abierto;
  }
  if (room == "Cell") return lift_powered(find<CustomMovement>()->electricalPanel) && room_is_open("Garage");
  if (room == "Garage" || room == "GarageLoft" || room == "LiftShaft") {
    const Ref<DoorInteraction> door = find<DoorInteraction>();
    return !door || door->isDoorOpened;
  }
  if (room == "Yard") {
    const Ref<Backyard_Door> door = find<Backyard_Door>();
    return !door || door->abierta;
  }
  return true;
}

bool is_open(Vec3 point) {
  // A thing lying on a floor may sink a little into it.
  const Vec3 above = point + Vec3{0, 0.1F, 0};
  for (const scenes::RoomPlan& plan : scenes::room_plans()) {
    if (scenes::Room{&plan}.bounds().contains(above)) return room_is_open(plan.name);
  }
  return true;
}

/// The attic is reached by its ladder alone, which the way-finding does not climb.
constexpr float attic_floor = 7;

bool in_the_attic(Vec3 point) {
  return point.y > attic_floor;
}

/// Whether the bot could go and use it now.
bool within_reach(Bot& bot, const Object& thing) {
  if (!thing.active() || !is_open(thing.position())) return false;
  if (in_the_attic(thing.position()) && !unlocked("Attic padlock")) return false;
  return in_the_attic(thing.position()) != in_the_attic(Bot::feet()) || bot.can_reach(thing);
}

/// Up or down the attic's ladder, if the thing is on the other side of it.
void climb_towards(Bot& bot, const Object& thing) {
  const bool up = in_the_attic(thing.position());
  if (up == in_the_attic(Bot::feet())) return;
  const Vec3 foot = Ladder::bottom + Vec3{0, -1, 1.3F};
  const Vec3 top = Ladder::top + Vec3{0, -1, up ? 1.6F : 0.5F};
  bot.walk_to(up ? Ladder::bottom + Vec3{0, -1, 0.5F} : top);
  bot.climb(*find<Ladder>());
  if (in_the_attic(Bot::feet()) != up) throw Stuck{up ? "to climb into the loft" : "to climb down from the loft"};
  // Clear of the ladder's foot, where the way-finding finds no floor.
  if (!up) bot.step_to(foot + Vec3{0, 0, 0.8F}, 1.5F);
  bot.walk_to(up ? top : foot);
}

void use(Bot& bot, const Object& thing) {
  climb_towards(bot, thing);
  bot.use(thing);
}

template <class T>
bool takeable(const T& item) {
  if constexpr (std::is_same_v<T, CajaDeMadera>) return !item.baul || item.baul->abierto;
  return true;
}

/// In the bot's hands already, or lying free where it can be reached.
template <class T>
Ref<T> to_hand(Bot& bot) {
  if (const Ref held = Cartera::cartera->objeto_en_mano; held && held.template as<T>()) return held.template as<T>();
  for (const Ref<T>& item : find_all<T>()) {
    if (takeable(*item) && within_reach(bot, item->object())) return item;
  }
  return {};
}

template <class T>
void take(Bot& bot, const Ref<T>& item) {
  if (Cartera::cartera->objeto_en_mano == item) return;
  // Where it cannot be dropped, taking the next thing lets go of it.
  if (Cartera::cartera->contiene_algo() && Controls::can_drop()) bot.drop();
  climb_towards(bot, item->object());
  bot.take(*item);
}

/// Uses the first `Target` that `pending` holds for, with a `Item` in the hand, or with empty hands for `void`.
template <class Target, class Item = void>
Errand use_on(std::string what, std::function<bool(const Target&)> pending, float settle = 0.6F) {
  Errand errand{std::move(what), [pending = std::move(pending), settle](Bot& bot) {
                  for (const Ref<Target>& target : find_all<Target>()) {
                    if (!pending(*target) || !within_reach(bot, target->object())) continue;
                    if constexpr (!std::is_void_v<Item>) {
                      const Ref<Item> item = to_hand<Item>(bot);
                      if (!item) return false;
                      take(bot, item);
                    }
                    use(bot, target->object());
                    bot.session.wait(settle);
                    return true;
                  }
                  return false;
                }};
  if constexpr (!std::is_void_v<Item>) errand.in_hand = [] { return holding<Item>(); };
  return errand;
}

template <class Lock, class Key>
Errand unlock(std::string what) {
  return use_on<Lock, Key>(std::move(what), [](const Lock& lock) { return !lock.abierto; });
}

template <class Consumer, class Item>
Errand give(std::string what) {
  return use_on<Consumer, Item>(std::move(what), [](const Consumer& place) { return !place.abierto; });
}

/// The fuse box's loose cover comes down as the player brushes past it.
Errand cut_the_fuse_box() {
  return {"cut the fuse box", [](Bot& bot) {
            const Ref<CajaDeFusibles> box = find<CajaDeFusibles>();
            if (!box || box->cortado || !within_reach(bot, box->object())) return false;
            const Ref<Pinza> pliers = to_hand<Pinza>(bot);
            if (!pliers) return false;
            take(bot, pliers);
            if (const Ref<Inestable> cover = box->object().parent()->get_in_children<Inestable>();
                cover && !cover->caido) {
              bot.approach(box->object());
              bot.step_to(cover->position(), 2);
              bot.session.wait(1.5F);
            }
            bot.use(box->object());
            bot.session.wait(0.6F);
            return true;
          }};
}

/// The vice takes the box, and crushes it at the next use.
Errand crush_the_box() {
  return {"crush the wooden box", [](Bot& bot) {
            const Ref<Morza> vice = find<Morza>();
            if (!vice || !within_reach(bot, vice->object()) || find<LlaveAzul>()) return false;
            if (!vice->caja_colocada) {
              const Ref<CajaDeMadera> box = to_hand<CajaDeMadera>(bot);
              if (!box) return false;
              take(bot, box);
              use(bot, vice->object());
              bot.session.wait(0.6F);
            }
            use(bot, vice->object());
            bot.session.wait(1.5F);
            return true;
          }};
}

bool in_room(std::string_view name, Vec3 point) {
  const auto plan = std::ranges::find(scenes::room_plans(), name, &scenes::RoomPlan::name);
  return plan != scenes::room_plans().end() && scenes::Room{&*plan}.bounds().contains(point);
}

/// The words painted or carved on a thing, as a player reads them.
std::string written_on(const Object& thing) {
  const Ref<WorldText> words = thing.get_in_children<WorldText>();
  return words ? words->text : std::string{};
}

/// The grave whose headstone bears the numeral on the hint board.
bool named_by_the_hint(const Hole& grave) {
  const Ref<HintActivator> board = find<HintActivator>();
  if (!board) return false;
  const auto shown = std::ranges::find_if(board->textPodskazki, [](const Ref<Object>& hint) { return hint->active(); });
  if (shown == board->textPodskazki.end()) return false;
  return written_on(**shown) == "DIG " + written_on(*grave.object().parent()->descendant("Numeral"));
}

/// From a press of a call button until the cabin has let its rider go.
void ride(Bot& bot, const CustomMovement& cabin) {
  bot.session.expect("the lift to move", [&] { return cabin.IsMoving(); }, 6);
  bot.session.expect("the lift to let go", [&] { return !cabin.IsMoving() && Bot::has_control(); }, 40);
}

/// Down in the lift to her cell, her onto the shoulder, into the cabin, which takes her up, and to the car's seat.
Errand bring_the_woman() {
  return {"bring the woman to the car", [](Bot& bot) {
            const Ref<need_woman> seat = need_woman::Need_woman;
            const Ref<Woman> woman = find<Woman>();
            const Ref<CustomMovement> cabin = find<CustomMovement>();
            if (!seat || !seat->object().active() || need_woman::abierto || !woman || !cabin ||
                !lift_powered(cabin->electricalPanel))
              return false;
            if (!holding<Woman>()) {
              if (!in_room("Cell", Bot::feet())) {
                const Ref<button_elevator2> call = find<button_elevator2>();
                if (!call || !within_reach(bot, call->object())) return false;
                if (Cartera::cartera->contiene_algo()) bot.drop();
                use(bot, call->object());
                ride(bot, *cabin);
              }
              bot.take(*woman);
            }
            bot.step_to(cabin->position(), 6);
            ride(bot, *cabin);
            // Out of the cabin, which is no part of the way-finding's floors, into the garage to its north.
            bot.step_to(cabin->position() + Vec3{0, 0, 2.4F}, 4);
            bot.walk_to(seat->position(), [] { return static_cast<bool>(need_woman::abierto); });
            bot.session.expect("her to be seated", [] { return static_cast<bool>(need_woman::abierto); }, 3);
            return true;
          }};
}

/// The panel's door first, then each tube into its socket; the panel takes one use every three seconds.
std::vector<Errand> power_errands() {
  const auto panel_door = [] {
    const Ref<ElectricalPanel> panel = find<ElectricalPanel>();
    const Ref<Object> handle = panel ? panel->object().parent()->descendant("Handle") : Ref<Object>{};
    return handle ? handle->get<Tirador>() : Ref<Tirador>{};
  };
  return {
      {"open the electrical panel",
       [panel_door](Bot& bot) {
         const Ref<Tirador> door = panel_door();
         if (!door || door->esta_abierto || !within_reach(bot, door->object())) return false;
         if (!to_hand<Tubes>(bot)) return false;
         use(bot, door->object());
         bot.session.wait(1);
         return true;
       }},
      use_on<ElectricalPanel, Tubes>(
          "put a tube in the panel",
          [panel_door](const ElectricalPanel& panel) {
            const Ref<Tirador> door = panel_door();
            return !panel.AllTubesInstalled() && (!door || door->esta_abierto);
          },
          ElectricalPanel::actionCooldown + 0.2F),
      {"open the garage door from its button panel",
       [](Bot& bot) {
         const Ref<DoorInteraction> door = find<DoorInteraction>();
         if (!door || door->isDoorOpened || !within_reach(bot, door->object())) return false;
         if (door->electricalPanel && !door->electricalPanel->AllTubesInstalled()) return false;
         use(bot, door->object());
         bot.session.expect("the button panel close up", [&] { return door->isPanelActive; }, 2);
         bot.controls.click_at(screen().size().vec() / 2.0F);
         bot.session.expect("the garage door to open", [&] { return door->isDoorOpened; }, 3);
         bot.wait_for_control();
         return true;
       }},
  };
}

/// At the piano, once its pages stand beside it: the tune that they show, key by key, and back out of the view.
Errand play_the_piano() {
  // Once its key has come out, it is done with, wherever the key has gone since.
  return {"play the piano", [solved = std::make_shared<bool>(false)](Bot& bot) {
            const Ref<PianoMechanic> piano = find<PianoMechanic>();
            const Ref<CherdakKey> reward = find<CherdakKey>(Inactive::include);
            if (reward && reward->object().active()) *solved = true;
            if (*solved || !piano || !piano->areAllOctavesCollected || !reward || !within_reach(bot, piano->object())) {
              return false;
            }
            bot.session.expect(
                "the piano to be free",
                [&] { return !piano->isInteracting && !(piano->uiManager && piano->uiManager->IsDisplayingText()); },
                12);
            use(bot, piano->object());
            bot.session.expect("the view of the keys", [&] { return piano->isCameraAtTarget; }, 4);
            // What the two pages on the stand show, first the first page's notes and then the second's.
            for (const int page : {1, 2}) {
              for (const std::string_view note : art::page_notes(page)) {
                const Object& key = *piano->object().descendant(fmt::format("Key {}", note));
                bot.controls.click_in_world(key.position() + key.rotation() * key.get<BoxCollider>()->centre());
                bot.session.wait(0.35F);
              }
            }
            *solved = bot.session.wait_until([&] { return reward->object().active(); }, 6);
            bot.controls.click("Step back");
            bot.session.expect("the view to come back", [&] { return !piano->isInteracting; }, 4);
            return true;
          }};
}

/// Reads the note, then the digits on the walls of the rooms that it names, in its order, and turns each wheel to
/// its digit the shorter way round.
Errand dial_the_padlock() {
  return {"dial the pantry's padlock", [](Bot& bot) {
            const Ref<combination::Padlock> lock = find<combination::Padlock>();
            if (!lock || pantry_open() || !within_reach(bot, lock->object())) return false;
            const Ref<Codigo> note = to_hand<Codigo>(bot);
            if (!note) return false;
            take(bot, note);
            std::vector<int> code;
            for (const std::string_view room : art::code_rooms) {
              const Ref<Object> daub = find_named(fmt::format("Code digit in the {}", room));
              code.push_back(std::stoi(daub->get<WorldText>()->text));
            }
            use(bot, lock->object());
            bot.session.expect("the padlock's close-up", [&] { return lock->lockCamera->active(); }, 3);
            for (std::size_t i = 0; i < lock->wheels.size() && i < code.size(); ++i) {
              combination::LockWheel& wheel = *lock->wheels[i];
              while (wheel.CurrentValue() != code[i]) {
                const int up = (code[i] - wheel.CurrentValue() + 10) % 10;
                const Vec2 centre{Camera::on_screen()->to_screen(wheel.object().position())};
                bot.controls.click_at(centre + Vec2{up <= 5 ? -12.0F : 12.0F, 0});
                bot.session.expect("the wheel to turn", [&] { return wheel.isRotating; }, 1);
                bot.session.expect("the wheel to stop", [&] { return !wheel.isRotating; }, 3);
              }
            }
            bot.session.expect("the pantry's doors to open", pantry_open, 3);
            bot.session.wait(1.2F);
            return true;
          }};
}

/// Looks at it from where the bot stands and uses it, where no way-finding reaches.
void press(Bot& bot, const Object& thing) {
  bot.look_at(thing.position());
  bot.session.expect(
      fmt::format("{} to be usable", thing.name()), [] { return Vista::vista->obtener_elemento() >= 0; }, 3);
  bot.controls.use();
}

/// Down to the cell from the garage's call button with empty hands, `there` in the cell, back up from the cell's, and
/// out of the cabin into the garage, since the cabin is no part of the way-finding's floors. False, having done
/// nothing, while the lift cannot be called.
bool to_the_cell_and_back(Bot& bot, const std::function<void()>& there) {
  const Ref<CustomMovement> cabin = find<CustomMovement>();
  const Ref<button_elevator2> down = find<button_elevator2>();
  if (!cabin || !down || !lift_powered(cabin->electricalPanel) || !within_reach(bot, down->object())) return false;
  if (Cartera::cartera->contiene_algo()) bot.drop();
  use(bot, down->object());
  ride(bot, *cabin);
  there();
  bot.use(find<button_elevator>()->object());
  ride(bot, *cabin);
  bot.step_to(cabin->position() + Vec3{0, 0, 2.4F}, 4);
  return true;
}

Errand ride_to_the_cell(const std::shared_ptr<bool>& ridden) {
  return {"ride the lift down to the cell and back",
          [ridden](Bot& bot) { return !*ridden && (*ridden = to_the_cell_and_back(bot, [] {})); }};
}

/// Into the service lift on the ground floor, up with its inner button, and out into the corridor above.
Errand ride_the_service_lift(const std::shared_ptr<bool>& ridden) {
  return {"ride the service lift up", [ridden](Bot& bot) {
            const Ref<ElevatorController> lift = find<ElevatorController>();
            if (*ridden || !lift || lift->isMoving) return false;
            Object& car = lift->object();
            const Ref<Object> up = car.descendant("Button upper floor");
            const auto& shaft = car.parent()->children();
            const auto call = std::ranges::find(shaft, "Button ground floor", &Object::name);
            if (!up || call == shaft.end() || !within_reach(bot, **call)) return false;
            if (!lift->doorsOpen || distance(car.position(), lift->firstFloorPosition->position()) > 0.1F) {
              bot.use(**call);
              bot.session.expect("the lift to open below", [&] { return lift->doorsOpen && !lift->isMoving; }, 20);
            }
            // It opens on the side that it faces.
            bot.walk_to(car.position() + car.forward() * 1.6F);
            bot.step_to(car.position(), 4);
            press(bot, *up);
            bot.session.expect("the lift to go up", [&] { return lift->isMoving; }, 6);
            bot.session.expect("the lift to open upstairs", [&] { return !lift->isMoving && lift->doorsOpen; }, 20);
            bot.step_to(car.position() + car.forward() * 1.6F, 4);
            *ridden = true;
            return true;
          }};
}

/// Beside the end of the crack that is nearer, then through it; the crack takes a use only from close by.
void squeeze(Bot& bot, const Fissure& crack) {
  const Vec3 near = distance(Bot::feet(), crack.entrada->position()) <= distance(Bot::feet(), crack.salida->position())
                        ? crack.entrada->position()
                        : crack.salida->position();
  bot.step_to(near + Vec3{0, -1, 0}, 3);
  press(bot, crack.object());
  bot.session.expect("the squeeze to start", [] { return !Bot::has_control(); }, 2);
  bot.wait_for_control(Fissure::carry_seconds + 2);
}

/// Through the fissure, once the switchboard has cut the current in its wires, `there` on the far side, and back.
void through_the_fissure(Bot& bot, const std::function<void()>& there) {
  const Ref<Fissure> crack = find<Fissure>();
  bot.walk_to(crack->entrada->position() + Vec3{0, -1, 0});
  squeeze(bot, *crack);
  there();
  squeeze(bot, *crack);
}

bool current_is_off() {
  const Ref<CortadorDeElectricidad> cutter = find<CortadorDeElectricidad>();
  return !cutter || cutter->cortado;
}

Errand cross_the_fissure(const std::shared_ptr<bool>& crossed) {
  return {"squeeze through the fissure and back", [crossed](Bot& bot) {
            if (*crossed || !current_is_off()) return false;
            if (holding<Shovel>()) bot.drop();
            through_the_fissure(bot, [] {});
            *crossed = true;
            return true;
          }};
}

/// A cartridge from whichever drawer keeps one, into the shotgun, while the hook still holds its key.
Errand load_the_shotgun() {
  return {"load the shotgun",
          [](Bot& bot) {
            const Ref<Gancho> hook = find<Gancho>();
            const Ref<Escopeta> gun = to_hand<Escopeta>(bot);
            if (!hook || hook->esta_roto || !gun || gun->cargada) return false;
            for (const Ref<Cartucho>& shell : find_all<Cartucho>()) {
              const Ref<DrawerControl> drawer = shell->object().get_in_parents<DrawerControl>();
              if (!within_reach(bot, drawer ? drawer->object() : shell->object())) continue;
              take(bot, gun);
              if (drawer && !drawer->EstaAbierto()) {
                use(bot, drawer->object());
                bot.session.wait(1);
              }
              bot.use(shell->object());
              bot.session.expect("the shotgun to be loaded", [&] { return gun->cargada; }, 2);
              return true;
            }
            return false;
          },
          [] { return holding<Escopeta>(); }};
}

/// From a step aside of the floor under the hook, a shot up at it, which brings its key down.
Errand shoot_the_hook() {
  return {"shoot the key off its hook",
          [](Bot& bot) {
            const Ref<Gancho> hook = find<Gancho>();
            const Ref<Escopeta> gun = to_hand<Escopeta>(bot);
            if (!hook || hook->esta_roto || !gun || !gun->cargada || !is_open(hook->position())) return false;
            take(bot, gun);
            const Vec3 at = hook->position();
            const auto room = std::ranges::find_if(scenes::room_plans(), [&](const scenes::RoomPlan& plan) {
              return scenes::Room{&plan}.bounds().contains(at);
            });
            const Bounds inside = scenes::Room{&*room}.bounds();
            const Vec3 below{at.x, inside.min.y, at.z};
            bot.walk_to(below + normalized(horizontal(inside.centre() - below)) * 1.6F);
            bot.look_at(at + Vec3{0, -0.2F, 0});
            bot.controls.shoot();
            bot.session.expect("the hook to come down", [&] { return hook->esta_roto; }, 3);
            bot.session.wait(1.5F);
            return true;
          },
          [] { return holding<Escopeta>(); }};
}

/// Through the fissure with the hook's key, to the casket on the ossuary's tomb and the rune that it keeps.
Errand open_the_casket() {
  return {"open the casket beyond the fissure",
          [](Bot& bot) {
            const Ref<Hamok> lock = find<Hamok>();
            if (!lock || lock->abierto || !current_is_off()) return false;
            const Ref<KeyHamok> key = to_hand<KeyHamok>(bot);
            if (!key) return false;
            take(bot, key);
            through_the_fissure(bot, [&] {
              bot.use(lock->object());
              bot.session.expect("the casket to open", [&] { return lock->abierto; }, 3);
              const Ref<Object> place = find_named("Rune place");
              const Ref<Runes> rune = place ? place->get_in_children<Runes>(Inactive::include) : nullptr;
              if (!rune) return;
              bot.session.expect("its rune to show", [&] { return rune->object().active(); }, 3);
              bot.use(rune->object());
              bot.session.expect("the rune to be taken", [&] { return !rune || !rune->object().active(); }, 3);
            });
            return true;
          },
          [] { return holding<KeyHamok>(); }};
}

/// Each rune that the bot can walk to; those in the cell on one trip down in its lift.
Errand take_a_rune() {
  return {"take a rune", [](Bot& bot) {
            Refs<Runes> in_the_cell;
            for (const Ref<Runes>& rune : find_all<Runes>()) {
              if (!is_open(rune->position())) continue;
              if (in_room("Cell", rune->position()) && !in_room("Cell", Bot::feet())) {
                in_the_cell.push_back(rune);
                continue;
              }
              if (!within_reach(bot, rune->object())) continue;
              use(bot, rune->object());
              bot.session.expect("the rune to be taken", [&] { return !rune || !rune->object().active(); }, 3);
              return true;
            }
            return !in_the_cell.empty() && to_the_cell_and_back(bot, [&] {
              for (const Ref<Runes>& rune : in_the_cell) {
                bot.use(rune->object());
                bot.session.expect("the rune to be taken", [&] { return !rune || !rune->object().active(); }, 3);
              }
            });
          }};
}

}  // namespace

std::vector<Errand> fire_errands() {
  return {
      unlock<LockerB, B_Key>("open the garage's locker"),
      {"pour the petrol",
       [](Bot& bot) {
         const Ref<GasolineManager> petrol = GasolineManager::Instance;
         if (!petrol) return false;
         for (const Ref<GasolinePlace>& place : petrol->gasolinePlaces) {
           if (place->isUsed || !is_open(place->position()) || !bot.can_reach(place->object())) continue;
           const Ref<Gasoline> can = to_hand<Gasoline>(bot);
           if (!can) return false;
           take(bot, can);
           bot.session.wait(0.3F);
           use(bot, place->object());
           bot.session.wait(1);
           return true;
         }
         return false;
       }},
      use_on<PuertaFinal, ZippoLighter>("set the house on fire",
                                        [](const PuertaFinal& door) {
                                          return PuertaFinal::AreAllGasolinePlacesUsed() &&
                                                 door.trabas_desbloqueadas == PuertaFinal::trabas_a_desbloquear();
                                        }),
  };
}

std::vector<Errand> door_errands() {
  return {
      unlock<TrabaLlaveRoja, LlaveRoja>("open the red padlock"),
      unlock<TrabaLlaveAzul, LlaveAzul>("open the blue bar"),
      use_on<TrabaElectricidad, Pinza>("cut the electrified bar", [](const auto& bar) { return !bar.cortado_2; }),
      cut_the_fuse_box(),
      use_on<TrabaMadera, Tenaza>("knock off a wooden bar", [](const auto& bar) { return !bar.caida; }),
      use_on<TrabaSoplete, Soplete>(
          "cut the pipe", [](const auto& pipe) { return !pipe.cortado; }, 3),
      use_on<PuertaFinal>("open the final door",
                          [](const PuertaFinal& door) {
                            return !door.abierta && door.trabas_desbloqueadas == PuertaFinal::trabas_a_desbloquear();
                          }),
  };
}

Errand take_the_knife() {
  return {"take the psychopath's knife", [](Bot& bot) {
            const Ref<KnifeManager> rage = find<KnifeManager>();
            const Ref<Knife> knife = find<Knife>();
            if (!rage || rage->isKnifePicked || !knife || !within_reach(bot, knife->object())) return false;
            // Each touch but the last only warns, for a while in which another touch is not taken.
            while (!rage->isKnifePicked) {
              bot.use(knife->object());
              bot.session.wait(2.2F);
            }
            return true;
          }};
}

std::vector<Errand> ring_errands() {
  return {
      use_on<ActivatableRing>("put on the ring", [](const ActivatableRing& ring) { return !ring.isActivated; }),
      unlock<SecretDoor, SecretKey>("open the secret room"),
  };
}

std::vector<Errand> knife_door_errands() {
  std::vector<Errand> errands = door_errands();
  errands.back() = use_on<PuertaFinal>("open the final door with the knife taken", [](const PuertaFinal& door) {
    const Ref<KnifeManager> rage = find<KnifeManager>();
    return rage && rage->isKnifePicked && !door.abierta &&
           door.trabas_desbloqueadas == PuertaFinal::trabas_a_desbloquear() &&
           !(door.finalArena && door.finalArena->active());
  });
  errands.insert(errands.begin(), take_the_knife());
  return errands;
}

std::vector<Errand> car_errands() {
  return {
      give<need_car_key, car_key>("put the key in the car"),
      give<need_gasoline, Gasoline>("fill the car's tank"),
      give<need_battery, Battery>("put the battery in the car"),
      bring_the_woman(),
      use_on<Car_Escape>(
          "drive away",
          [](const Car_Escape& car) { return !car.abierta && car.car_locks == Car_Escape::lock_for_car(); }),
  };
}

std::vector<Errand> house_errands() {
  std::vector<Errand> errands{
      give<Sink, bucket_without_water>("fill the bucket"),
      use_on<ice_, Bucket>(
          "melt the ice", [](const ice_& ice) { return !ice._ice; }, 2.5F),
      unlock<_safe, SafeKey>("open the safe"),
      unlock<Baul, LlaveOxidada>("open the attic chest"),
      crush_the_box(),
      give<BookToShelf, Book>("fill the bookcase's gap"),
      unlock<KitcherLock, KeyKitchern>("open the kitchen"),
      unlock<TrabaCellar, CellarKey>("open the workshop"),
      unlock<LockClass, ClassKey>("open the music room"),
      use_on<PageOctavesSurface, PagesOctaves>("put a page of music on its stand",
                                               [](const auto& stand) { return !stand.accionRealizada; }),
      play_the_piano(),
      dial_the_padlock(),
      unlock<TrabaCherdak, CherdakKey>("open the attic"),
      use_on<wooden_plank, Tenaza>("knock a board off the backyard door",
                                   [](const auto& board) { return !board.caida; }),
      use_on<Hole, Shovel>(
          "dig the grave that the hint names",
          [](const Hole& grave) { return !grave.isDug && named_by_the_hint(grave); }, 5),
      use_on<Backyard_Door>("open the backyard door",
                            [](const Backyard_Door& door) {
                              return !door.abierta && door.backyard_locks == Backyard_Door::lock_for_backyard();
                            }),
  };
  std::ranges::move(power_errands(), std::back_inserter(errands));
  return errands;
}

namespace {

/// Flights in a row on the way to one errand, after which the bot goes on with it while he is only near, as a player
/// who has waited long enough would; it still runs from him when he comes for the player.
constexpr int patience = 4;

/// He comes: the bot gets away from him first. A death on the way costs a day: the bot waits to wake, and reads the
/// house afresh. On the last day there is no waking, and the wait is what fails.
bool run_or_wake(Bot& bot, const Errand& errand, int& flights) {
  const FlagFor patient{bot.cautious, bot.wary && flights < patience};
  try {
    try {
      const bool done = errand.run(bot);
      if (done) {
        flights = 0;
        log::info("the bot did {} at {:.0f} s", errand.what, clock::now());
      }
      return done;
    } catch (const Hunted&) {
      log::info("the bot fled from him on the way to {} at {:.0f} s", errand.what, clock::now());
      ++flights;
      bot.get_away();
      return true;
    }
  } catch (const Died&) {
    log::info("the bot was caught on the way to {} at {:.0f} s", errand.what, clock::now());
    flights = 0;
    bot.session.expect("to wake again", [] { return !find<Jugador>()->muerto && Bot::has_control(); }, 120);
    return true;
  }
}

}  // namespace

std::vector<Errand> with_house(std::vector<Errand> errands) {
  std::ranges::move(house_errands(), std::back_inserter(errands));
  return errands;
}

void run_errands(Bot& bot, const std::vector<Errand>& errands, const std::function<bool()>& done, float limit) {
  // He is fled from while he hunts.
  const FlagFor hunted{bot.wary, !bot.session.options().unhunted};
  int flights = 0;
  for (const float deadline = clock::now() + limit; !done();) {
    if (clock::now() > deadline) throw Stuck{"to be done in time"};
    const auto run = [&](const Errand& errand) { return run_or_wake(bot, errand, flights); };
    auto next = std::ranges::find_if(errands, [&](const Errand& errand) { return errand.in_hand() && run(errand); });
    if (next == errands.end()) next = std::ranges::find_if(errands, run);
    if (next == errands.end()) {
      std::string left;
      for (const Errand& errand : errands) left += (left.empty() ? "" : ", ") + errand.what;
      throw Stuck{fmt::format("something to do among: {}", left)};
    }
  }
}

Puzzles puzzle_errands() {
  const auto crossed = std::make_shared<bool>(false);
  const auto to_the_cell = std::make_shared<bool>(false);
  const auto upstairs = std::make_shared<bool>(false);
  std::vector<Errand> errands{
      use_on<VentBolt, Screwdriver>(
          "unscrew a bolt of the vent's hatch", [](const VentBolt& bolt) { return !bolt.isRemoved; }, 0.8F),
      use_on<VentHatch>(
          "knock the vent's hatch off",
          [](const VentHatch& hatch) { return !hatch.hasOpened && hatch.AreAllBoltsRemoved(); }, 1.5F),
      give<BoardPlace, Board>("bridge the catwalk's gap"),
      use_on<TrabaCherdak2, CherdakKey2>("open the inner attic",
                                         [](const TrabaCherdak2& lock) {
                                           const Ref<BoardPlace> gap = find<BoardPlace>();
                                           return !lock.abierto && (!gap || gap->abierto);
                                         }),
      use_on<CortadorDeElectricidad, Pinza>("cut the current to the fissure",
                                            [](const CortadorDeElectricidad& cutter) { return !cutter.cortado; }),
      cross_the_fissure(crossed),
      ride_to_the_cell(to_the_cell),
      ride_the_service_lift(upstairs),
  };
  const auto done = [=] {
    const Ref<VentHatch> hatch = find<VentHatch>();
    const Ref<ElectricalPanel> panel = find<ElectricalPanel>();
    const Refs<Hole> graves = find_all<Hole>();
    return unlocked("Attic padlock") && pantry_open() && (!hatch || hatch->hasOpened) &&
           (!panel || panel->AllTubesInstalled()) &&
           std::ranges::any_of(graves, [](const Ref<Hole>& grave) { return grave->isDug && grave->right_grave(); }) &&
           *crossed && *to_the_cell && *upstairs;
  };
  return {std::move(errands), done};
}

std::vector<Errand> rune_errands() {
  return {
      take_a_rune(),
      unlock<SecretDoor, SecretKey>("open the secret room"),
      use_on<Cuadro>("tear the portrait down", [](const Cuadro& picture) { return !picture.ya_esta_roto; }),
      use_on<PuertaControl, KeyCabinet>("open the gun cabinet",
                                        [](const PuertaControl& door) { return door.estaBloqueada; }),
      load_the_shotgun(),
      shoot_the_hook(),
      open_the_casket(),
  };
}

}  // namespace encerrado::playtest
