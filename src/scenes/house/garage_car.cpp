/*
 * Builds the escape car in the garage, the film that ends the run with it, and the captive in her
 * cell. add_car works in that order because the ending animates the parts that build_car returns
 * and hands itself to the Car_Escape on the car's root. Key, petrol, battery and woman each have a
 * place on the car, and these four are given to the difficulty's set-up switched off. The ending
 * is one Timeline under an inactive object and plays once that object is enabled. Its cuts, sounds
 * and motion are worked out from the marks below and travelled(), which keeps them in step.
 */
#include "scenes/house/garage_car.h"

#include "art/car/car.h"
#include "art/modelling/model.h"
#include "art/pickups/pickups.h"
#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "art/woman/woman.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/flow/car_escape.h"
#include "game/flow/jugador.h"
#include "game/house/consumers.h"
#include "game/house/need_woman.h"
#include "game/house/passages.h"
#include "game/layers.h"
#include "game/player/player_damage.h"
#include "game/psychopath/psicopata.h"
#include "game/tags.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/house_scene.h"
#include "scenes/looks.h"
#include "scenes/managers.h"

namespace encerrado::scenes {
namespace {

namespace car = art::car;

// The ending, from the moment the car opens. The driver's door shuts behind the player, the engine catches and the
// lamps come on; the car bursts the gate, and in its rear window he runs out after it and screams.
constexpr float seated = 0.9F;
// Like the other marks, this counts seconds from the start of the film.
constexpr float engine_catches = 2.0F;
constexpr float lamps_on = 2.7F;
constexpr float moves_off = 4.0F;
constexpr float acceleration = 2;
constexpr float top_speed = 3;
// The cut to the garden comes at 3.9, just before the car moves, so its whole run is seen from
// outside.
constexpr float outside = moves_off - 0.1F;
constexpr float rear_window = moves_off + 2.5F;
// At 6.3, which is 0.2 before the cut to the rear window, so he is already on his way when that
// view opens.
constexpr float he_runs_out = moves_off + 2.3F;
constexpr float he_screams = moves_off + 3.3F;
// At 9.9. The marks after it are counted from here, so a longer chase needs only this one moved.
constexpr float black = moves_off + 5.9F;
constexpr float end_sign = black + 1;
constexpr float to_the_credits = black + 6.7F;

/// How far the car has gone by then.
float travelled(float seconds) {
  // Held at zero until the car moves off. Without that the square below would put it 16 m ahead at
  // second 0, since -4 squared is 16.
  const float moving = std::max(0.0F, seconds - moves_off);
  // 3 / 2, so it gathers speed for 1.5 seconds.
  const float speeding_up = top_speed / acceleration;
  if (moving < speeding_up) return acceleration * moving * moving / 2;
  // The first 1.5 seconds cover 2.25 m, and the rest goes by at 3 m a second. At 6.5 it has gone
  // 2.25 + 3 * 1 = 5.25 m.
  return acceleration * speeding_up * speeding_up / 2 + top_speed * (moving - speeding_up);
}

/// The moment the car's nose reaches `distance` ahead of where it stood.
float reaches(float distance) {
  // Searches forward in hundredths of a second instead of inverting travelled(), so it still holds
  // if the motion is changed, as long as the car gets that far; otherwise the loop would not end.
  // For 2.1 m it gives about 5.45.
  float seconds = moves_off;
  while (travelled(seconds) < distance) seconds += 0.01F;
  return seconds;
}

/// A volume for the aim alone, on its own object.
Object& aimed_at(Object& object, Vec3 size, Vec3 centre = Vec3{0}) {
  // This changes the layer of the object itself, which is why the car's solid body is a separate
  // child with a layer of its own.
  object.set_layer(layer::Elemento);
  object.add<BoxCollider>(size, centre).set_trigger(true);
  return object;
}

// Returns the new child, so that the caller can hide it, aim at it or animate it.
Object& part(Object& parent, std::string name, Vec3 where, std::string_view model, const art::Design& design) {
  Object& made = parent.add_child(std::move(name), where);
  art::show(made, art::model(model, design));
  return made;
}

/// An animator that rests until it is told to play "Abrir".
Animator& opens_with(Object& object, AnimationClip opening) {
  // The resting state has an empty clip, so nothing is moved before "Abrir". Names inside the clip
  // are those of children of this object, and an empty name means the object itself.
  return object.add<Animator>(
      AnimatorController{}.state("Shut", AnimationClip{"Shut"}).state("Abrir", opening).start_in("Shut"));
}

// Both points are in the parent's space. The view starts switched off, and the film shows it for
// its own stretch.
Object& camera_at(Object& parent, std::string name, Vec3 where, Vec3 looking_at) {
  Object& view = parent.add_child(std::move(name), where);
  // The direction is taken between world points, so the view must already be in its place under
  // the parent.
  view.set_rotation(look_rotation(parent.to_world(looking_at) - view.position()));
  Camera& camera = view.add<Camera>();
  camera.depth = 10;  // over the player's own
  camera.field_of_view = 58;
  add_normal_look(view);
  view.set_active(false);
  return view;
}

// What build_car hands to add_ending: the parts that the film moves, shows or sounds.
struct Car {
  Ref<Object> root;
  Ref<Object> wheels;
  Ref<Object> lights;
  Ref<Object> engine;
  Refs<Object> spinning;
};

/// Chocks before the front wheels, kicked away as it opens.
Object& add_chocks(Object& root) {
  // Both hang from one object, so that a single reference is enough to clear them away.
  Object& chocks = root.add_child("Chocks");
  for (const float side : {1.0F, -1.0F}) {
    // Its high face against the tyre.
    art::show(chocks.add_child("Chock", car::front_wheel * Vec3{side, 0, 1} + Vec3{0, 0, car::wheel_radius + 0.1F},
                               {0, -90, 0}),
              art::model("wheel chock", [](art::Modeller m) {
                // The wedge is 0.14 high at x = -0.1 and runs out at 0.12. Placed wheel_radius +
                // 0.1 ahead of the axle and turned a quarter, its high face comes exactly
                // wheel_radius ahead, where the tyre ends.
                m.with(art::finish::driftwood).extrude({{-0.1F, 0}, {0.12F, 0}, {-0.1F, 0.14F}}, 0.2F);
              }));
  }
  return chocks;
}

/// The ignition: the key goes in at the driver's door.
Object& add_ignition(HouseScene& scene, Object& driver) {
  // A child of the driver's door, so it swings along with it.
  Object& lock = aimed_at(driver.add_child("Door lock", {0.05F, 0.46F, -0.92F}), {0.2F, 0.3F, 0.3F});
  // The same design as the key that is picked up. The result is used unchecked, so a design of
  // that name has to exist.
  const art::PickupDesign& key_looks = *art::pickup_design("car_key");
  art::show(lock.add_child("Key", Vec3{0.02F, 0, 0}, {0, 0, -90}), art::model("car_key", key_looks.design));
  lock.child(0)->set_active(false);
  // The key appears at once, rests for 0.2 seconds and then turns a quarter by 0.5. The clip finds
  // it by its name, so the child has to stay "Key".
  opens_with(lock, AnimationClip{"Abrir"}.show("Key", 0).turn("Key", {{0.2F, {}}, {0.5F, {90, 0, 0}}}));
  lock.add<need_car_key>();
  scene.hud.name(lock, {"Keyhole", "Замок зажигания"});
  return lock;
}

/// The tank, behind the flap on the passenger's side.
Object& add_fuel_cap(HouseScene& scene, Object& root) {
  Object& tank = aimed_at(root.add_child("Fuel cap", car::fuel_cap), {0.25F, 0.3F, 0.35F});
  // The flap's holder sits 0.06 to one side and the cap is drawn 0.06 back, so it turns about its
  // edge and still closes over the middle of the opening.
  part(tank.add_child("Flap", {0, 0, 0.06F}), "Cap", {0, 0, -0.06F}, "car fuel flap", car::fuel_flap);
  opens_with(tank, AnimationClip{"Abrir"}.turn("Flap", {{0, {}}, {0.4F, {0, 100, 0}, Ease::out}}));
  tank.add<need_gasoline>().uiManager = scene.hud.messages;
  scene.hud.name(tank, {"Petrol cap", "Бензобак"});
  return tank;
}

/// The battery goes in under the bonnet, which is left up.
Object& add_bonnet(HouseScene& scene, Object& root) {
  Object& bonnet = part(root, "Bonnet", car::bonnet_hinge, "car bonnet", car::bonnet);
  // Above the body's solid, where a look at the bonnet reaches it.
  aimed_at(bonnet, {1.5F, 0.3F, 1.1F}, {0, 0.28F, 0.6F});
  const art::PickupDesign& battery_looks = *art::pickup_design("battery");
  // A child of the car and not of the bonnet, or it would be lifted out of its tray as the bonnet
  // goes up.
  const Ref<Object> battery =
      part(root, "Battery", car::battery_tray + Vec3{0, 0.02F, 0}, "battery", battery_looks.design).set_active(false);
  // The bonnet reaches 52 degrees in 0.8 seconds and has no key that lowers it. The battery
  // appears at 0.6, when the tray is nearly uncovered.
  opens_with(bonnet,
             AnimationClip{"Abrir"}.turn("", {{0, {}}, {0.8F, {-52, 0, 0}, Ease::out}}).event(0.6F, [battery](Object&) {
               set_active(battery, true);
             }));
  bonnet.add<need_battery>();
  scene.hud.name(bonnet, {"Bonnet", "Капот"});
  return bonnet;
}

/// The passenger's seat takes the woman from the arms of whoever walks up to it carrying her.
Object& add_passenger_seat(HouseScene& scene, Object& root) {
  // The passenger's side is -x, the driver's +x. The origin stands on the ground 0.55 clear of the
  // bodywork.
  Object& seat = root.add_child("Passenger seat", {-car::half_width - 0.55F, 0, car::door_hinge.z - 0.5F});
  seat.add<Body>(Motion::kinematic);
  aimed_at(seat.add_child("Door"), {0.5F, 1.2F, 1.1F}, {0.25F, 0.85F, 0});
  // The volume to stand in, apart from the one to aim at and on another layer. It is 2 high and
  // centred at 1, so it rises from the ground.
  seat.add_child("Beside")
      .set_layer(layer::Zona)
      .add<BoxCollider>(Vec3{1.1F, 2, 1.8F}, Vec3{0, 1, 0})
      .set_trigger(true);
  // The seated figure is made now and kept hidden. As a child of the car it drives away with it.
  seat.add<need_woman>().woman_in_car =
      part(root, "Woman in the car", car::passenger_seat + Vec3{0, 0.03F, 0}, "woman seated", art::woman::seated)
          .set_active(false);
  scene.hud.name(seat, {"Passenger seat", "Пассажирское сиденье"});
  return seat;
}

/// Every copy of what the car takes that the level may have laid, and the places that take them, which the
/// difficulty's set-up brings out as the run asks for them.
void hand_to_setup(EstadoEscena& setup, Object& lock, Object& tank, Object& bonnet, Object& seat) {
  // An index past the end gives an empty reference. With two cans laid, gasoline2 is left empty
  // and nothing is read out of range.
  const auto copy = [](const Refs<Object>& copies, std::size_t index) {
    return index < copies.size() ? copies[index] : Ref<Object>{};
  };
  // The components are fetched unchecked, here and below, so each place must have been given its
  // own before this is called.
  auto& filler = *tank.get<need_gasoline>();
  filler.gasoline = copy(setup.gasoline, 0);
  filler.gasoline1 = copy(setup.gasoline, 1);
  filler.gasoline2 = copy(setup.gasoline, 2);
  auto& slot = *bonnet.get<need_battery>();
  slot.battery = copy(setup.battery, 0);
  slot.battery1 = copy(setup.battery, 1);
  slot.battery2 = copy(setup.battery, 2);
  auto& ignition = *lock.get<need_car_key>();
  ignition.real_car_key = copy(setup.car_key, 0);
  ignition.real_car_key1 = copy(setup.car_key, 1);

  // Off from the start. The references stored below are how the set-up reaches them again.
  for (Object* consumer : {&lock, &tank, &bonnet, &seat}) consumer->set_active(false);
  setup.need_car_key = lock;
  // add_gasoline reads this reference to link its pouring places to the tank, so the car has to be
  // added before it.
  setup.need_gasoline = tank;
  setup.need_battery = bonnet;
  setup.need_woman = seat;
}

// Everything hangs from one root, so the film moves the whole car by moving that. The parts that
// only the ending uses are made here too, switched off.
Car build_car(HouseScene& scene) {
  const Pose spot = scene.house.place("car");
  Object& root = Object::create("Car").set_pose(spot);
  Car made{.root = root};

  Object& shell = part(root, "Body", Vec3{0}, "car body", car::body);
  shell.set_layer(layer::Estatico);
  art::add_colliders(shell, art::model("car body", car::body));
  for (const Vec3& wheel : {car::front_wheel, car::rear_wheel}) {
    for (const float side : {1.0F, -1.0F}) {
      // One wheel model serves both sides: x is mirrored for the place, and the far side is given
      // half a turn.
      Object& spinner = root.add_child("Wheel", wheel * Vec3{side, 1, 1}, {0, side > 0 ? 0.0F : 180.0F, 0});
      art::show(spinner.add_child("Tyre"), art::model("car wheel", car::wheel));
      // The tyre is kept and not its holder, because the film replaces the whole local rotation
      // and would wipe out the holder's half turn.
      made.spinning.push_back(spinner.child(0));
    }
  }
  part(root, "Engine bay", {0, car::bonnet_hinge.y, 0}, "car engine bay", car::engine_bay);
  made.lights = part(root, "Lamps", Vec3{0}, "car lamps alight", car::lights_on).set_active(false);

  // The driver's door swings open as the car is opened, and shuts behind the player.
  Object& driver =
      part(root, "Driver door", car::door_hinge, "car driver door", [](art::Modeller m) { car::front_door(m, 1); });
  part(root, "Passenger door", car::door_hinge * Vec3{-1, 1, 1}, "car passenger door",
       [](art::Modeller m) { car::front_door(m, -1); });
  // The place to open the car from, on the root itself. It reaches from 0.05 inside the bodywork
  // to 0.55 outside it, beside the driver's door.
  aimed_at(root, {0.6F, 1.2F, 1.1F}, {car::half_width + 0.25F, 0.85F, car::door_hinge.z - car::door_length / 2});
  Car_Escape& escape = root.add<Car_Escape>();
  // Open by 0.7, held until 1.3 and shut at 1.9. The film's door_close sounds at 0.9 + 0.9 = 1.8,
  // so a change to these times should be matched there.
  opens_with(root,
             AnimationClip{"Abrir"}.turn(
                 driver.name(), {{0, {}}, {0.7F, {0, -68, 0}, Ease::out}, {1.3F, {0, -68, 0}}, {1.9F, {}, Ease::in}}));
  scene.hud.name(root, {"Car", "Машина"});
  escape.static_obj = add_chocks(root);

  // C++ does not fix the order in which these arguments are evaluated, so none of the four
  // builders may rely on what another has made.
  hand_to_setup(*scene.setup, add_ignition(scene, driver), add_fuel_cap(scene, root), add_bonnet(scene, root),
                add_passenger_seat(scene, root));

  Object& engine = root.add_child("Engine", {0, 0.7F, 1.5F});
  AudioSource& running = add_speaker(engine, 0.7F, 30);
  running.clip = load_sound("car_engine");
  running.loop = true;
  // The loop starts when the film shows this object, at 2.3, and needs no sound call of its own.
  running.play_on_enable = true;
  made.engine = engine.set_active(false);
  return made;
}

/// The car bursts out of the gate, and he runs out after it.
void add_ending(HouseScene& scene, const Car& car) {
  // Must stay inactive while it is being filled, since its director plays as soon as it is
  // enabled.
  Object& ending = Object::create("Car ending").set_active(false);
  Object& root = *car.root;
  Car_Escape& escape = *root.get<Car_Escape>();
  escape.DorvCar_Final = ending;

  const float floor = scene.house.room("Garage").plan->floor;
  // Start and direction are read once, while the car stands on its spot. The curves keep copies,
  // because they run long after this function has returned.
  const Vec3 start = root.position();
  const Vec3 ahead = root.forward();
  const Vec3 eye{car::driver_seat.x, 1.24F, car::driver_seat.z - 0.05F};
  // In the car's space, so the view rides along. It looks down 0.12 in 1 m, about 7 degrees.
  Object& seat_view = camera_at(root, "Driver's view", eye, eye + Vec3{0, -0.12F, 1});
  // In the mirror, through the rear window.
  Object& rear_view = camera_at(root, "Rear view", {0, 1.35F, 0.05F}, {0.15F, 1.2F, -6});
  const Vec3 gate = scene.house.place("Gate").position;
  // The ending is given no pose of its own, so the gate's world coordinates serve as they are. The
  // view stands beyond the gate and looks back at it.
  Object& garden_view = camera_at(ending, "Garden view", {gate.x + 1.7F, floor + 1.05F, gate.z + 5.6F},
                                  Vec3{gate.x - 0.3F, floor + 0.9F, gate.z - 0.4F});

  // He comes out of the broken gate into the red of the tail lamps.
  Object& him = ending.add_child("Psychopath").set_pose({{gate.x + 0.4F, floor, gate.z - 0.6F}, root.rotation()});
  him.add_child("Red of the lamps", {0, 1.6F, 1.2F}).add<Light>(Color::hex(0xC01808), 1.2F, 5.0F);
  art::psychopath::add_figure(him);
  // Starts in the walk, so he is in stride from the frame in which he is shown.
  Animator& stride = him.add<Animator>(
      AnimatorController{art::psychopath::walk(), art::psychopath::idle()}.start_in(art::psychopath::walk().name()));
  const Vec3 out_of_gate = him.position();
  // 3.5 m between 6.3 and 9.9 is just under 1 m a second against the car's 3, so he drops steadily
  // behind.
  const Vec3 after_the_car = out_of_gate + ahead * 3.5F;

  const auto nose_at = [start, ahead](float seconds) { return start + ahead * travelled(seconds); };
  // Degrees of turn for each metre travelled: a full turn for one circumference.
  const float wheel_turns = 360 / (2 * pi * car::wheel_radius);
  // A jolt that is strongest at `from` and dies away a third of a second to either side. The two
  // sines run at different rates, so the view does not just swing along one line.
  const auto shake = [](float from, float strength) {
    return Curve<Vec3>{[=](float seconds) {
      const float left = std::max(0.0F, 1 - std::abs(seconds - from) * 3);
      return Vec3{strength * left * std::sin(seconds * 61), strength * left * std::sin(seconds * 47), 0};
    }};
  };

  // Each view ends at the mark where the next begins, so there is no gap between them: 0.9 to 3.9,
  // to 6.5, to 10.4. The last outlives the start of the black screen by half a second, which
  // covers the change back.
  Timeline film;
  film.position(root, Curve<Vec3>{[=](float seconds) { return nose_at(seconds); }})
      .show(seat_view, seated, outside)
      .show(garden_view, outside, rear_window)
      .show(rear_view, rear_window, black + 0.5F)
      .rotation(seat_view, Curve<Vec3>{[=, base = to_euler(seat_view.local_rotation())](float seconds) {
                  // The curve sets the whole rotation, so the view's own downward tilt has to be
                  // added back to the jolts.
                  return base + shake(engine_catches + 0.2F, 1.2F)(seconds) + shake(moves_off + 0.1F, 0.8F)(seconds);
                }})
      .show(car.lights, lamps_on)
      .show(car.engine, engine_catches + 0.3F, black + 1.5F)
      .show(him, he_runs_out)
      .position(him, {{he_runs_out, out_of_gate}, {black, after_the_car, Ease::linear}})
      .play_state(black - 0.6F, stride, art::psychopath::idle().name(), 0.3F)
      .hide(scene.hud.parts->mano, 0)
      .hide(scene.hud.parts->dejar_caer, 0)
      .hide(scene.hud.parts->punto, 0)
      .show(scene.hud.black_screen, black)
      .show(scene.hud.parts->cartel_fin, end_sign)
      .sound(seated + 0.9F, load_sound("door_close"), 0.8F)
      .sound(engine_catches - 0.4F, load_sound("car_key"), 0.7F)
      .sound(engine_catches, load_sound("car_start"), 1)
      .sound(lamps_on, load_sound("lever"), 0.4F)
      .sound(reaches(2.1F), load_sound("wood_break"), 1)
      .sound(reaches(2.1F) + 0.05F, load_sound("door_slam"), 0.9F)
      .sound(he_runs_out + 0.2F, load_sound("heavy_step_earth_1"), 0.6F)
      .sound(he_screams, load_sound("psychopath_scream"), 1)
      .sound(black - 0.4F, load_sound("car_drive_off"), 0.9F)
      .sound(end_sign, load_sound("sting_escape"), 0.8F)
      .signal(0,
              [psicopata = scene.psicopata] {
                // The one who hunted the player is put away at second 0, so that he is not seen
                // beside the film's own figure. The reference may be empty.
                if (psicopata) psicopata->object().set_active(false);
              })
      .signal(reaches(2.1F) - 0.05F,
              [leaves = std::array{scene.house.door("Gate"), scene.house.door("Gate 2")}] {
                // Both leaves start to swing at about 5.40, a twentieth of a second before the
                // crash is heard.
                for (const HungDoor& leaf : leaves) leaf.swing_open();
              })
      .signal(to_the_credits, way_to(ending, credits_scene));
  for (const Ref<Object>& wheel : car.spinning) {
    // Taken from travelled() like the car's position, so wheels and body keep to the same speed.
    film.rotation(wheel, Curve<Vec3>{[=](float seconds) { return Vec3{travelled(seconds) * wheel_turns, 0, 0}; }});
  }
  const Sounds gravel = load_sounds("step_earth");
  // The first crunch is at 4.3, then one every 0.45 until the screen goes black. The time picks
  // the sound, so the order is the same on each run: at 4.75 it is number 47 modulo the count. The
  // list must not be empty.
  for (float at = moves_off + 0.3F; at < black; at += 0.45F) {
    film.sound(at, gravel[static_cast<std::size_t>(at * 10) % gravel.size()], 0.35F);
  }
  // The film is moved away here, so whatever belongs to it has to be added above.
  ending.add<TimelineDirector>(std::move(film)).play_on_enable = true;
  // As it starts, the player is stood up and let go of for good, and the chocks are gone from the wheels.
  auto& taking_over = ending.add<ActiveObject>();
  taking_over.player = scene.player.damage;
  // The same chocks that the escape holds, so build_car must have set static_obj by now.
  taking_over.basa = escape.static_obj;
}

/// The captive, huddled on the floor of her cell, sobbing.
void add_woman(HouseScene& scene) {
  const Pose spot = scene.house.place("woman");
  Object& woman = Object::create("Woman").set_layer(layer::Elemento).set_pose(spot);
  // Only this child sways. The colliders and the sobbing belong to the woman herself and keep
  // still.
  Object& figure = woman.add_child("Figure");
  const art::Model& looks = art::model("woman huddled", art::woman::huddled);
  art::show(figure, looks);
  art::add_colliders(woman, looks);
  // The keys at 0 and 2.1 are alike for both turn and scale, so the loop closes without a jump.
  figure
      .add<ClipPlayer>(std::vector{
          AnimationClip{"Sob"}
              .turn("", {{0, {}}, {0.45F, {3, 0, 1}}, {0.8F, {0.5F, 0, -0.5F}}, {1.3F, {3.5F, 0, 0.6F}}, {2.1F, {}}})
              .scale("", {{0, Vec3{1}}, {0.45F, {1, 1.015F, 1.02F}}, {2.1F, Vec3{1}}})
              .looping()})
      .play_on_enable = true;
  AudioSource& sobbing = add_speaker(woman.add_child("Sobbing", {0, 0.6F, 0.2F}), 0.55F, 14);
  sobbing.clip = load_sound("woman_sob");
  sobbing.loop = true;
  sobbing.play_on_enable = true;
  woman.add<Woman>();
  scene.hud.name(woman, {"The woman", "Девушка"});
}

}  // namespace

void add_car(HouseScene& scene) {
  // The copy holds references, and add_ending finds the escape component through its root.
  const Car car = build_car(scene);
  add_ending(scene, car);
  add_woman(scene);
}

}  // namespace encerrado::scenes
