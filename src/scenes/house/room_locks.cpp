#include "art/furniture/ornaments.h"
#include "art/furniture/strongboxes.h"
#include "art/pickups/pickups.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/flow/estado_juego.h"
#include "game/house/consumers.h"
#include "game/house/doors.h"
#include "game/house/padlocks.h"
#include "game/house/passages.h"
#include "game/layers.h"
#include "game/player/weapons/escopeta.h"
#include "game/tags.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/pickups.h"
#include "scenes/managers.h"
#include "scenes/player/hand_models.h"

// The rooms that are locked, and what keeps the keys of the exits locked away: each lock stands where the key that
// opens it can be found before it is needed.
namespace encerrado::scenes {
namespace {

namespace finish = art::finish;

/// A pick-up laid where it is to be found, looking as its catalogue says.
template <class T>
T& lay_at(const HouseScene& scene, const Pickup& pickup, const Pose& spot) {
  const art::PickupDesign& design = *art::pickup_design(pickup.hand_model);
  return lay<T>(scene.hud, pickup, resting_on(spot, art::model(pickup.hand_model, design.design)));
}

/// Kept still, inside something, until it is taken.
template <class T>
T& keep_at(const HouseScene& scene, const Pickup& pickup, const Pose& spot) {
  T& thing = lay_at<T>(scene, pickup, spot);
  thing.template get<Body>()->hold_still();
  return thing;
}

/// Something whose part moves: `name` is its object, which plays the clips.
Object& fitting(std::string_view name, const Pose& pose, const art::Design& design) {
  Object& root = Object::create(std::string{name}).set_pose(pose);
  art::show(root, art::model(name, design));
  art::add_colliders(root, art::model(name, design));
  return root;
}

// Padlocked doors: the padlock's shackle springs, it drops, and the door swings open and works as any other.

AnimationClip unlocking(const HungDoor& door, float drop) {
  return AnimationClip{"Abrir"}
      .move("Shackle", {{0, {}}, {0.15F, {0, 0.025F, 0}, Ease::out}})
      .move("", {{0.3F, {}}, {0.75F, {0, -drop, 0.12F}, Ease::in}})
      .turn("", {{0.3F, {}}, {0.75F, {70, 0, 25}, Ease::in}})
      .event(0.45F, [leaf = door.leaf](Object&) {
        if (!leaf || leaf->get<Puerta>()) return;
        leaf->add<Puerta>().estado = AnimatedDoor::Estado::Abierta;
      });
}

template <class Lock>
Lock& padlock(HouseScene& scene, std::string_view door_name, const art::Finish& body) {
  const HungDoor& door = scene.house.door(door_name);
  const std::string name = fmt::format("{} padlock", door_name);
  // Its shackle hangs from the hasp, in front of the leaf.
  Object& lock = Object::create(name).set_layer(layer::Elemento).set_pose(offset(door.hasp, {0, 0, 0.06F}));
  const art::Model& looks =
      art::model(fmt::format("padlock {}", body.tint.rgb()), [&body](art::Modeller m) { art::door_padlock(m, body); });
  art::show(lock, looks);
  art::add_colliders(lock, looks);
  art::show(lock.add_child("Shackle"), art::model("padlock shackle", art::padlock_shackle));
  const float drop = door.hasp.position.y - door.hinge->position().y - art::padlock_drop - 0.02F;
  lock.add<Animator>(AnimatorController{unlocking(door, drop)});
  // The staple that it hangs from stays on the door.
  art::show(door.leaf->add_child(name + " hasp").set_pose(lock.pose()), art::model("padlock hasp", art::padlock_hasp));
  return lock.add<Lock>();
}

/// A lockable door that has no lock in this run: anybody opens it, he too, so it is no obstacle to him.
Puerta& ordinary(const HungDoor& door) {
  set_enabled(door.hinge->get<NavObstacle>(), false);
  return door.leaf->add<Puerta>();
}

/// The easiest run leaves the kitchen open: there the set-up shows the door as it really is, which takes its padlock
/// off before the first frame.
void add_kitchen_lock(HouseScene& scene, KitcherLock& lock) {
  Object& open = Object::create("Kitchen door without its padlock");
  open.add<TimelineDirector>(Timeline{}.signal(0,
                                               [door = scene.house.door("Kitchen"), lock = Ref{lock.object()}] {
                                                 destroy(lock);
                                                 ordinary(door);
                                               }))
      .play_on_enable = true;
  open.set_active(false);
  scene.setup->RealKitcherDoor = open;
}

void lock_doors(HouseScene& scene) {
  constexpr art::Finish brass = finish::brass.shaded(0.8F);
  constexpr art::Finish iron = finish::iron;
  add_kitchen_lock(scene, padlock<KitcherLock>(scene, "Kitchen", brass));
  padlock<TrabaCellar>(scene, "Workshop", iron);
  padlock<LockClass>(scene, "MusicRoom", brass);
  padlock<TrabaCherdak>(scene, "Attic", finish::rust);
  padlock<TrabaCherdak2>(scene, "InnerAttic", finish::rust.shaded(0.8F));
  padlock<SecretDoor>(scene, "SecretRoom", finish::brass);
  add_pantry_padlock(scene);
}

// The red key: the empty bucket filled at the kitchen sink melts the ice round the safe key, which opens the study's
// safe.

/// The bucket that the sink fills, which the ice takes.
Object& add_sink(HouseScene& scene, Object& empty_bucket) {
  const Pose place = scene.house.place("sink");
  art::stand(*scene.house.root, "Kitchen sink", art::kitchen_sink, place);
  const Pose basin = offset(place, {0, art::sink_basin, 0.3F});
  Object& gap = Object::create("Sink").set_layer(layer::Elemento).set_pose(offset(basin, {0, 0.08F, 0}));
  gap.add<BoxCollider>(Vec3{0.9F, 0.16F, 0.42F});
  Sink& sink = gap.add<Sink>();
  sink.bucket = empty_bucket;
  Bucket& full = lay_at<Bucket>(scene, {"bucket", {"Bucket of water", "Ведро с водой"}, "drop_bucket_1"}, basin);
  full.object().set_tag(tag::Bucket).set_active(false);
  sink.action_sink = full.object();

  // The tap runs as the bucket stands in the basin.
  Object& tap = add_zone(*scene.house.root, "Sink tap", offset(basin, {0, 0.2F, 0}), {0.9F, 0.4F, 0.42F});
  Object& stream = tap.add_child("Running water", {0, 0.1F, -0.02F});
  art::show(stream, art::model("tap water", [](art::Modeller m) {
              m.with(finish::glass.tinted(0xB8D8E8)).at({0, -0.1F, 0}).cylinder(0.008F, 0.3F, 5);
            }));
  stream.set_active(false);
  tap.add<Animator>(AnimatorController{AnimationClip{"mixer"}.show("Running water", 0, 2.2F).event(0, [](Object& at) {
    play_clip_at_point(load_sound("tap_water"), at.position(), 0.5F);
  })});
  tap.add<WatterToBucket>();
  return full.object();
}

void add_ice(HouseScene& scene, Object& full_bucket) {
  const Pose place = scene.house.place("ice");
  art::stand(*scene.house.root, "Drain", art::drain, place);
  Object& block = fitting("Ice", offset(place, {0, 0.05F, 0}), art::ice_block).set_layer(layer::Elemento);
  SafeKey& key = keep_at<SafeKey>(scene, {"safe_key", {"Safe key", "Ключ от сейфа"}, "drop_key_2"},
                                  offset(place, {0, 0.18F, 0}, 30));
  const Ref<Object> frozen = key.object();
  block.add<Animator>(AnimatorController{AnimationClip{"ice_off"}
                                             .scale("", {{0, Vec3{1}}, {2.4F, Vec3{0.9F, 0.04F, 0.9F}, Ease::in}})
                                             .event(1.2F,
                                                    [frozen](Object& ice) {
                                                      for (const Ref<Collider>& solid : ice.get_all<Collider>())
                                                        set_enabled(solid, false);
                                                      if (frozen) frozen->get<Body>()->let_fall();
                                                    })
                                             .event(0.8F, &EventosAnimacion::cambiar_color_material, 1)
                                             .event(2.3F, &EventosAnimacion::desactivar_animator)
                                             .hide("", 2.4F)});
  // Clear ice, and then the grey of melting slush.
  auto& melt = block.add<EventosAnimacion>();
  melt.animator = block.get<Animator>();
  // Its own, since its finish is shared with all glass.
  std::shared_ptr<Material>& look = block.get<MeshRenderer>()->materials.at(0);
  look = std::make_shared<Material>(*look);
  melt.material = look;
  melt.colores = {melt.material->color(), Color::hex(0x8090A0, 0.7F)};
  ice_& melting = block.add<ice_>();
  melting.animator = block.get<Animator>();
  melting.uiManager = scene.hud.messages;
  // Its water is spent on the ice: the bucket that is put down by the drain goes with it.
  melting.bucket_del = full_bucket;
  melting.noBucketTextEnglish = "The key is frozen in. Warm water would melt it.";
  melting.noBucketTextEspañol = "Ключ вмёрз в лёд. Тёплая вода растопила бы его.";
  scene.setup->red_key = frozen;
}

void add_safe(HouseScene& scene) {
  const Pose place = scene.house.place("safe");
  art::stand(*scene.house.root, "Safe", art::safe_body, place);
  constexpr Vec2 door_size{0.5F, 0.64F};
  const HungDoor door = hang_door(*scene.house.root, "Safe door", offset(place, {-0.25F, 0.06F, 0.58F}), door_size,
                                  [door_size](art::Modeller m) { art::safe_door(m, door_size); });
  door.open_when_played();
  door.leaf->set_layer(layer::Elemento).add<_safe>();
  LlaveRoja& red = keep_at<LlaveRoja>(scene, {"llaveRoja", {"Red key", "Красный ключ"}, "drop_key_2"},
                                      offset(place, {0, 0.065F, 0.3F}, 80));
  scene.setup->llaveRoja = red.object();
}

// The blue key: the rusty key opens the attic chest, whose wooden box the workshop's vice crushes.

CajaDeMadera& add_chest(HouseScene& scene) {
  const Pose place = scene.house.place("chest");
  Object& chest = fitting("Attic chest", place, art::chest_body);
  Object& lid = chest.add_child("Lid", {0, art::chest_height, -0.28F}).set_layer(layer::Elemento);
  art::show(lid, art::model("chest lid", art::chest_lid));
  art::add_colliders(lid, art::model("chest lid", art::chest_lid));
  chest.add<Animator>(
      AnimatorController{AnimationClip{"Abrir"}.turn("Lid", {{0, {}}, {0.9F, {-105, 0, 0}, Ease::out}})});
  Baul& baul = lid.add<Baul>();

  CajaDeMadera& box = keep_at<CajaDeMadera>(
      scene, {"caja_de_madera", {"Wooden box", "Деревянная шкатулка"}, "drop_wood_1"}, offset(place, {0, 0.085F, 0}));
  box.baul = baul;
  scene.setup->cajaDeMadera = box.object();
  return box;
}

void add_vice(HouseScene& scene, CajaDeMadera& box) {
  const Pose place = scene.house.place("vice");
  Object& vice = fitting("Vice", place, art::vice_body).set_layer(layer::Elemento);
  // Its first child is what the box held.
  LlaveAzul& blue =
      lay_at<LlaveAzul>(scene, {"llaveAzul", {"Blue key", "Синий ключ"}, "drop_key_1"}, offset(place, {0.22F, 0, 0}));
  blue.object().set_parent(vice, Keep::world_pose);
  Object& jaw = vice.add_child("Jaw", {0, 0, 0.16F});
  art::show(jaw, art::model("vice jaw", art::vice_jaw));
  vice.add<Animator>(
      AnimatorController{AnimationClip{"Cerrar"}.move("Jaw", {{0, {}}, {0.5F, {0, 0, -0.08F}, Ease::in}})});
  Morza& morza = vice.add<Morza>();
  morza.caja_de_madera = box;
  morza.caja_posicion = {0, 0.06F, 0.07F};
  scene.setup->llaveAzul = vice;
}

// The workshop's key is in the alcove that the library's bookcase hides, until a book fills its gap.

void add_sliding_bookcase(HouseScene& scene) {
  const Pose place = scene.house.place("sliding_shelf");
  Object& shelf = fitting("Sliding bookcase", place, art::sliding_bookcase);
  // It slides through whoever stands in its way, and is solid again where it stops.
  const Ref<Collider> body = shelf.get<Collider>();
  shelf.add<EventosCollider>().collider = body;
  shelf.add<Animator>(AnimatorController{AnimationClip{"Abrir"}
                                             .move("", {{0.4F, {}}, {2.6F, {1.45F, 0, 0}}})
                                             .event(0.4F, [body](Object&) { body->set_trigger(true); })
                                             .event(2.6F, &EventosCollider::desactivar_is_trigger)});
  Object& gap = shelf.add_child("Gap", {0.45F, 1.25F, 0.3F}).set_layer(layer::Elemento);
  gap.add<BoxCollider>(Vec3{0.18F, 0.26F, 0.12F});
  BookToShelf& slot = gap.add<BookToShelf>();
  const Refs<Object>& books = scene.setup->books;
  slot.book = books.at(0);
  slot.book1 = books.at(1);
  slot.book2 = books.at(2);

  // A book thrown into the gap does it too: the books' copies are known by their tag.
  for (const Ref<Object>& book : books) book->set_tag(BookshelfMove::book_tag);
  gap.add<ClipPlayer>(std::vector{AnimationClip{"Fall into place"}
                                      .turn("", {{0, {}}, {0.1F, {0, 0, 3}}, {0.25F, {}}})
                                      .event(0.1F, [slot = Ref{slot}](Object&) {
                                        if (!slot || slot->abierto) return;
                                        slot->abierto = true;
                                        if (slot->animator) slot->animator->play("Abrir");
                                      })});
  auto& caught = add_zone(gap, "Thrown book", gap.pose(), {0.3F, 0.3F, 0.3F}).add<BookshelfMove>();
  caught.AnimationObject = gap;
  caught.AnimationSound = load_sound("shelf_slide");

  lay_at<CellarKey>(scene, {"cellar_key", {"Cellar key", "Ключ от подвала"}, "drop_key_2"},
                    scene.house.room("Alcove").spot("table"));
}

// The shotgun: the picture hides the key of its cabinet.

void add_gun_cabinet(HouseScene& scene) {
  const Pose picture = scene.house.place("picture");
  Object& frame = Object::create("Picture").set_layer(layer::Elemento).set_pose(offset(picture, {0, 0, 0.03F}));
  frame.add<BoxCollider>(Vec3{0.62F, 0.8F, 0.05F});
  art::stand(frame, "Picture whole", [](art::Modeller m) {
    art::framed(m.with(finish::brass.shaded(0.7F)), "portrait_mother", {0.6F, 0.78F});
  });
  art::stand(frame, "Picture torn",
             [](art::Modeller m) { art::framed(m.with(finish::brass.shaded(0.7F)), "torn_portrait", {0.6F, 0.78F}); });
  frame.add<Cuadro>();
  keep_at<KeyCabinet>(scene, {"key_cabinet", {"Cabinet key", "Ключ от шкафчика"}, "drop_key_2"},
                      offset(picture, {0, -0.12F, 0.01F}, 0));

  const Pose place = scene.house.place("gun_cabinet");
  art::stand(*scene.house.root, "Gun cabinet", art::gun_cabinet_case, place);
  const HungDoor door =
      hang_door(*scene.house.root, "Gun cabinet door", offset(place, {-0.36F, 0.05F, 0.44F}), art::gun_cabinet_door,
                [](art::Modeller m) { art::glazed_door(m, art::gun_cabinet_door); });
  // Locked until its key is used on it: tried with anything else, it only rattles.
  PuertaControl& glass = controlled(door);
  glass.estado = PuertaControl::Estado::Bloqueada;
  glass.estaBloqueada = true;
  // Upright in its rack.
  auto& gun =
      lay<Escopeta>(scene.hud, {"escopeta", {"Shotgun", "Ружьё"}, "drop_wood_1"}, offset(place, {0, 0.58F, 0.2F}, 90));
  gun.get<Body>()->hold_still();
  // It kicks in the hand at a shot.
  gun.animator = hand_animator(*scene.player.hands, "escopeta");
}

// The lighter: the key from the graves opens the garage's locker.

void add_locker(HouseScene& scene) {
  const Pose place = scene.house.place("locker");
  art::stand(*scene.house.root, "Locker", art::locker_case, place);
  const HungDoor door =
      hang_door(*scene.house.root, "Locker door", offset(place, {-0.26F, 0.08F, 0.49F}), art::locker_door_size,
                [](art::Modeller m) { art::locker_door(m, art::locker_door_size); });
  door.open_when_played();
  door.leaf->set_layer(layer::Elemento).add<LockerB>();
  keep_at<ZippoLighter>(scene, {"zippo_light", {"Lighter", "Зажигалка"}, "drop_metal_2"},
                        offset(place, {0, 1.52F, 0.25F}, 20));
}

// The attic's keys and the board across the catwalk's gap.

void add_attic_ways(HouseScene& scene) {
  // The piano keeps it.
  add_piano(scene, lay_at<CherdakKey>(scene, {"cherdak_key", {"Attic key", "Ключ от чердака"}, "drop_key_1"},
                                      scene.house.room("MusicRoom").spot("side table"))
                       .object());
  lay_at<CherdakKey2>(scene, {"cherdak_key2", {"Inner attic key", "Ключ от дальнего чердака"}, "drop_key_2"},
                      scene.house.place("vent_key"));
  const Pose crate = scene.house.room("BoxRoom").spot("crate");
  Board& plank = lay_at<Board>(scene, {"Board", {"Plank", "Доска"}, "drop_wood_1"}, crate);
  // Where it lay for years the crate's lid is clean: taking it shows the mark that it leaves in the dust.
  Object& mark = scene.house.root->add_child("Plank's mark in the dust").set_pose(crate);
  art::show(mark, art::model(mark.name(), art::plank_mark));
  mark.set_active(false);
  plank.myObject = mark;

  const Pose gap = scene.house.place("board_gap");
  Object& edge = Object::create("Board gap").set_layer(layer::Elemento).set_pose(offset(gap, {0, 0.02F, -1.25F}));
  edge.add<BoxCollider>(Vec3{1.8F, 0.04F, 0.3F});
  BoardPlace& place = edge.add<BoardPlace>();
  Object& bridge = art::stand(
      *scene.house.root, "Board across the gap",
      [](art::Modeller m) {
        m.with(finish::rough_boards.shaded(0.9F)).block({-0.2F, 0, -1.35F}, {0.2F, 0.05F, 1.35F}, 0.01F);
        m.solid({-0.45F, 0, -1.35F}, {0.45F, 0.05F, 1.35F});
      },
      gap);
  bridge.set_layer(layer::PisoAgente).set_active(false);
  place.actionPlace = bridge;
  // The plank in the hand is the one laid across: it is put down there, and is gone from the hand.
  place.boardObject = plank.object();
  // Across the near edge, where it stops a jump over the gap but not the eye, until the board takes its place.
  Object& barrier = Object::create("Board gap's barrier").set_layer(layer::EstaticoLigeroAlSonido);
  barrier.set_pose(offset(gap, {0, 1.3F, -1.1F})).add<BoxCollider>(Vec3{2.2F, 2.6F, 0.1F});
  place.barier = barrier;
}

}  // namespace

void add_room_locks(HouseScene& scene) {
  lock_doors(scene);
  Object& empty_bucket =
      lay_at<bucket_without_water>(scene, {"bucket_without_water", {"Empty bucket", "Пустое ведро"}, "drop_bucket_2"},
                                   scene.house.room("Bathroom").spot("stool"))
          .object();
  add_ice(scene, add_sink(scene, empty_bucket));
  add_safe(scene);
  add_vice(scene, add_chest(scene));
  add_sliding_bookcase(scene);
  add_gun_cabinet(scene);
  add_locker(scene);
  add_attic_ways(scene);
}

}  // namespace encerrado::scenes
