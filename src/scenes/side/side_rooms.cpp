#include "scenes/side/side_rooms.h"

#include "art/furniture/clutter.h"
#include "art/furniture/fittings.h"
#include "art/furniture/lamps.h"
#include "art/furniture/ornaments.h"
#include "art/furniture/seats.h"
#include "art/furniture/storage.h"
#include "art/furniture/tables.h"
#include "art/furniture/toys.h"
#include "art/modelling/model.h"
#include "art/pickups/items.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/layers.h"
#include "game/side/quests.h"
#include "scenes/audio/sound_kit.h"

namespace encerrado::scenes::side {
namespace {

using art::Modeller;
using art::side::Opening;
using art::side::RoomPlan;
namespace finish = art::finish;
using Kind = Opening::Kind;

/// How far apart the rooms lie along x.
constexpr float room_spacing = 30;

/// A box that the child walks into to use what stands there.
Object& volume(Object& room, std::string name, Vec3 at, Vec3 size) {
  Object& spot = room.add_child(std::move(name)).set_position(at);
  spot.add<BoxCollider>(size).set_trigger(true);
  return spot;
}

/// Something to look at: it talks when used, and says something else each time after.
DialogueTrigger& looks(Object& room, std::string name, Vec3 at, DialogueBranch lines, Vec3 size = {1.2F, 1.6F, 1.4F}) {
  DialogueTrigger& trigger = volume(room, std::move(name), at, size).add<DialogueTrigger>();
  trigger.preQuestDialogue = std::move(lines);
  return trigger;
}

/// Standing against the back wall, facing into the room.
Pose against_back(const Room& room, float x, float out = 0) {
  return {room.at(x, 0, room.plan.depth - out), from_euler({0, 180, 0})};
}

Object& stand(const Room& room, std::string_view name, const art::Design& design, const Pose& pose) {
  Object& thing = art::stand(*room.object, name, design);
  thing.set_pose(pose);
  return thing;
}

Light& lamp_light(const Room& room, Vec3 at, Color color, float intensity, float range) {
  Light& light = room.object->add_child("Light", at).add<Light>(color, intensity, range);
  light.dynamic = true;
  return light;
}

/// The room's shell, its floor that says what steps sound of, its walls to keep the child in, and its settings.
Room make_room(int index, RoomPlan plan, std::string_view ground, CameraMode mode, float distance, float height,
               Color ambient, float intensity) {
  Room room{.plan = std::move(plan), .origin = {static_cast<float>(index) * room_spacing, 0, 0}};
  Object& object = Object::create(room.plan.name).set_position(room.origin);
  room.object = object;
  art::show(object,
            art::model("side " + room.plan.name, [plan = room.plan](Modeller m) { art::side::room_shell(m, plan); }));
  const float w = room.plan.width;
  const float d = room.plan.depth;
  object.add_child("Floor", {w / 2, -0.1F, d / 2}).set_tag(ground).add<BoxCollider>(Vec3{w, 0.2F, d});
  // The walls are what the camera keeps inside; the missing front wall only keeps the child in.
  for (const auto& [centre, size] :
       {std::pair{Vec3{-0.1F, 1.5F, d / 2}, Vec3{0.2F, 3, d}}, std::pair{Vec3{w + 0.1F, 1.5F, d / 2}, Vec3{0.2F, 3, d}},
        std::pair{Vec3{w / 2, 1.5F, d + 0.1F}, Vec3{w, 3, 0.2F}}}) {
    object.add_child("Wall", centre).set_layer(layer::Estatico).add<BoxCollider>(size);
  }
  object.add_child("Front", {w / 2, 1.5F, 0.2F}).add<BoxCollider>(Vec3{w, 3, 0.2F});
  auto& settings = object.add<RoomSettings>();
  settings.cameraMode = mode;
  settings.cameraDistance = distance;
  settings.cameraHeight = height;
  settings.ambientColor = ambient;
  settings.ambientIntensity = intensity;
  room.settings = settings;
  return room;
}

/// A door of this room, with its volume, and where a child coming through it from elsewhere arrives.
Door& door(const Room& from, const Room& to, float x, std::string name) {
  Object& spot = volume(*from.object, std::move(name), from.at(x, 1, from.plan.depth - 0.55F), {1.0F, 2, 0.8F});
  Door& made = spot.add<Door>();
  made.exitPoint = from.object->add_child("Arrival", from.before_door(x) - from.origin);
  made.currentRoom = from.object;
  made.nextRoom = to.object;
  made.cutsceneLockedMessage = say("Not now. She's coming.", "Не сейчас. Она идёт.");
  return made;
}

void link(Door& a, Door& b) {
  a.linkedDoor = b;
  b.linkedDoor = a;
}

// The rooms -------------------------------------------------------------------------------------------------------

Room bedroom() {
  Room room = make_room(0,
                        {.name = "Bedroom",
                         .width = 8,
                         .depth = 3.6F,
                         .height = 2.7F,
                         .floor = finish::planks.shaded(0.75F),
                         .walls = finish::nursery_paper.shaded(0.7F),
                         .openings = {{Kind::window, 2.9F}, {Kind::door, 6.6F}}},
                        "Wood", CameraMode::Base, -4.6F, 1.1F, Color::hex(0x6A7EA8), 0.55F);
  // Along the wall, with its head to the corner.
  stand(room, "side bed", [](Modeller m) { art::iron_bed(m.scaled(0.8F)); },
        {room.at(0.05F, 0, room.plan.depth - 0.62F), from_euler({0, 90, 0})});
  stand(
      room, "side drawers", [](Modeller m) { art::drawer_case(m, {0.6F, 0.6F, 0.45F}, 2); }, against_back(room, 2.35F));
  stand(room, "side rocking horse", art::rocking_horse, {room.at(4.6F, 0, 2.6F), from_euler({0, 100, 0})});
  stand(room, "side blocks", art::building_blocks, {room.at(3.8F, 0, 1.6F), no_rotation});
  stand(room, "side bedroom drawing", [](Modeller m) { art::framed(m, "childs_drawing", {0.5F, 0.4F}); },
        {room.at(4.7F, 1.6F, room.plan.depth - 0.02F), from_euler({0, 180, 0})});
  stand(room, "side bedroom rug", [](Modeller m) { art::rug(m, "blue_rug", {2.2F, 1.4F}); },
        {room.at(3.6F, 0.005F, 1.7F), no_rotation});
  stand(room, "side night lamp", art::table_lamp, {room.at(7.4F, 0, 3.1F), no_rotation});
  lamp_light(room, room.at(7.4F, 1.5F, 2.9F), Color::hex(0xFFB070), 1.1F, 6);
  lamp_light(room, room.at(2.9F, 1.6F, 2.6F), Color::hex(0x7890D0), 0.8F, 5.5F);  // the moon through the window
  return room;
}

Room hall() {
  Room room = make_room(
      1,
      {.name = "Hall",
       .width = 14,
       .depth = 3.0F,
       .height = 2.8F,
       .floor = finish::parquet.shaded(0.7F),
       .walls = finish::striped_paper.shaded(0.6F),
       .openings =
           {{Kind::door, 1.2F}, {Kind::door, 4.6F}, {Kind::window, 7.3F}, {Kind::door, 10.0F}, {Kind::door, 12.8F}}},
      "Wood", CameraMode::FreeLook3D, 4.4F, 0, Color::hex(0x9C8060), 0.45F);
  stand(room, "side clock", art::grandfather_clock, against_back(room, 2.9F));
  stand(room, "side coat stand", art::coat_stand, {room.at(6.0F, 0, 2.5F), no_rotation});
  stand(room, "side hall portrait", [](Modeller m) { art::framed(m, "torn_portrait", {0.55F, 0.7F}); },
        {room.at(8.7F, 1.7F, room.plan.depth - 0.02F), from_euler({0, 180, 0})});
  stand(room, "side hall portrait 2", [](Modeller m) { art::framed(m, "portrait_child", {0.4F, 0.5F}); },
        {room.at(11.4F, 1.6F, room.plan.depth - 0.02F), from_euler({0, 180, 0})});
  stand(room, "side hall rug", [](Modeller m) { art::rug(m, "red_rug", {9.0F, 1.1F}); },
        {room.at(7.0F, 0.005F, 1.3F), no_rotation});
  for (const float x : {3.0F, 9.0F}) {
    Object& shade = room.object->add_child("Pendant", room.at(x, room.plan.height, 1.5F) - room.origin);
    art::show(shade, art::model("side pendant", [](Modeller m) { art::pendant_lamp(m, 0.5F); }));
    lamp_light(room, room.at(x, 2.0F, 1.5F), Color::hex(0xFFB878), 0.9F, 6);
  }
  return room;
}

Room kitchen() {
  Room room = make_room(2,
                        {.name = "Kitchen",
                         .width = 10,
                         .depth = 3.6F,
                         .height = 2.7F,
                         .floor = finish::chequered_tiles.shaded(0.65F),
                         .walls = finish::wall_tiles.shaded(0.55F),
                         .openings = {{Kind::door, 1.2F}, {Kind::window, 5.2F}, {Kind::door, 9.0F}},
                         .seen_from_above = true},
                        "Tile", CameraMode::Isometric3D, -3.2F, 3.2F, Color::hex(0x8C9070), 0.5F);
  stand(room, "side pantry", art::wardrobe_case, against_back(room, 2.8F));
  stand(room, "side stove", art::cooking_range, against_back(room, 4.0F));
  stand(room, "side icebox", art::icebox, against_back(room, 6.9F));
  stand(room, "side kitchen table", [](Modeller m) { art::table(m, {1.4F, art::table_height, 0.8F}); },
        {room.at(6.2F, 0, 1.7F), no_rotation});
  stand(room, "side kitchen chair", art::chair, {room.at(5.3F, 0, 1.7F), from_euler({0, 90, 0})});
  stand(room, "side kitchen chair 2", art::chair, {room.at(7.1F, 0, 1.7F), from_euler({0, -90, 0})});
  stand(room, "side shelf", [](Modeller m) { art::wall_shelf(m, 1.2F); },
        {room.at(4.0F, 2.0F, room.plan.depth - 0.01F), from_euler({0, 180, 0})});
  Object& bulb = room.object->add_child("Bulb", room.at(6.2F, room.plan.height, 1.7F) - room.origin);
  art::show(bulb, art::model("side kitchen bulb", [](Modeller m) {
              art::bare_bulb(m, {.color = Color::hex(0xFFD8A0), .intensity = 0, .range = 1});
            }));
  lamp_light(room, room.at(6.2F, 2.2F, 1.7F), Color::hex(0xFFD8A0), 1.4F, 8);
  lamp_light(room, room.at(5.2F, 1.6F, 2.8F), Color::hex(0x7890D0), 0.6F, 5);
  return room;
}

Room cellar() {
  Room room = make_room(3,
                        {.name = "Cellar",
                         .width = 8,
                         .depth = 3.6F,
                         .height = 2.4F,
                         .floor = finish::flagstones.shaded(0.6F),
                         .walls = finish::brick.shaded(0.7F),
                         .ceiling = finish::rough_boards.shaded(0.5F),
                         .skirting = finish::stone.shaded(0.5F),
                         .openings = {{Kind::door, 1.2F}}},
                        "Stone", CameraMode::Base, -4.2F, 1.0F, Color::hex(0x6A5A4A), 0.8F);
  stand(room, "side jars", [](Modeller m) { art::rack(m, 1.8F); }, against_back(room, 3.4F));
  stand(room, "side crates", art::crates, against_back(room, 6.0F, 0.1F));
  stand(room, "side barrel", art::barrel, {room.at(4.9F, 0, 3.1F), no_rotation});
  stand(room, "side cellar cobweb", [](Modeller m) { art::cobweb(m, 0.8F); },
        {room.at(7.9F, room.plan.height, room.plan.depth), from_euler({0, 225, 0})});
  Object& bulb = room.object->add_child("Bulb", room.at(4.4F, room.plan.height, 1.8F) - room.origin);
  art::show(bulb, art::model("side cellar bulb", [](Modeller m) {
              art::bare_bulb(m, {.color = Color::hex(0xFFB060), .intensity = 0, .range = 1});
            }));
  lamp_light(room, room.at(4.4F, 1.9F, 1.8F), Color::hex(0xFFB060), 2.0F, 9);
  return room;
}

Room mothers_room() {
  Room room = make_room(4,
                        {.name = "Mother's room",
                         .width = 8,
                         .depth = 3.6F,
                         .height = 2.8F,
                         .floor = finish::planks.shaded(0.6F),
                         .walls = finish::rose_paper.shaded(0.75F),
                         .openings = {{Kind::door, 1.2F}, {Kind::mirror, 4.6F}, {Kind::window, 7.0F}}},
                        "Carpet", CameraMode::Base, -4.4F, 2.2F, Color::hex(0x9C6A68), 0.75F);
  stand(room, "side mothers bed", art::iron_bed, against_back(room, 2.7F));
  stand(room, "side dress form", art::dress_form, {room.at(6.2F, 0, 2.7F), from_euler({0, 200, 0})});
  stand(room, "side mothers rug", [](Modeller m) { art::rug(m, "red_rug", {2.6F, 1.5F}); },
        {room.at(4.6F, 0.005F, 1.6F), no_rotation});
  stand(room, "side candles", [](Modeller m) { art::candles(m, 3); }, {room.at(7.6F, 0, 1.0F), no_rotation});
  lamp_light(room, room.at(7.5F, 0.6F, 1.0F), Color::hex(0xFFA050), 1.2F, 6);
  lamp_light(room, room.at(4.6F, 2.2F, 1.4F), Color::hex(0xC08080), 0.8F, 6);
  return room;
}

// What the child finds -------------------------------------------------------------------------------------------

void furnish_bedroom(SideRooms& rooms, const RoomWiring& wiring) {
  const Room& room = rooms.bedroom;
  Object& object = *room.object;
  DialogueTrigger& bed =
      looks(object, "Bed", room.at(1.0F, 0.8F, 1.3F),
            branch({say("My bed. It's cold without Misha in it.", "Моя кровать. Без Миши в ней холодно.")},
                   {{say("The sheets smell of the cellar.", "Простыни пахнут подвалом.")},
                    {say("I won't lie down alone. Not tonight.", "Я не лягу один. Не сегодня.")}}));
  bed.isQuestObject = true;
  bed.questAction = DialogueTrigger::QuestActionType::Use;
  bed.requiredItemID = item::bear;
  bed.duringQuestDialogue = branch(
      {say("Misha sleeps by the wall. His side is empty.", "Миша спит у стенки. Его место пустое.")},
      {{say("I have to find him first. He's somewhere in the house.", "Сначала надо найти его. Он где-то в доме.")}});
  bed.successLine = say("There. Back where you belong, Misha.", "Вот. Ты снова на своём месте, Миша.");
  bed.postQuestDialogue =
      branch({say("He's looking at the door. He always looks at the door.",
                  "Он смотрит на дверь. Он всегда смотрит на дверь."),
              say("The drawer is open. It wasn't open before.", "Ящик открыт. Раньше он был закрыт.")},
             {{say("Sleep, Misha. I'll be back soon.", "Спи, Миша. Я скоро вернусь.")}});
  // The bear, once he is back, sleeps on the pillow.
  Object& sleeping = stand(room, "side sleeping bear", [](Modeller m) { art::teddy(m.scaled(0.9F)); },
                           {room.at(0.5F, 0.5F, 2.98F), from_euler({0, 120, -15})});
  sleeping.set_active(false);
  bed.onSuccessfulUse.add([sleeping = Ref{sleeping}] {
    set_active(sleeping, true);
    if (QuestManager::Instance) QuestManager::Instance->SetBearInBedStatus(true);
  });
  rooms.bed = bed;

  DialogueTrigger& drawer =
      looks(object, "Drawer", room.at(2.35F, 0.8F, 2.6F),
            branch({say("My drawer. Crayons, a broken watch, a tooth.", "Мой ящик. Мелки, сломанные часы, зуб.")},
                   {{say("Nothing else. Nothing I want to remember.", "Больше ничего. Ничего, что хочется помнить.")}}),
            {0.8F, 1.6F, 1.4F});
  drawer.isQuestObject = true;
  drawer.questAction = DialogueTrigger::QuestActionType::Collect;
  drawer.collectionRequiresActivation = true;
  drawer.lockInteractionAfterAction = true;
  drawer.itemToCollectID = item::photograph;
  drawer.itemIcon = wiring.photograph_icon;
  drawer.pickupLine =
      say("A photograph: Mama and me, before. We are both smiling.", "Фотография: мама и я, раньше. Мы оба улыбаемся.");
  drawer.duringQuestDialogue =
      branch({say("Only crayons. The red one is worn down to nothing.", "Одни мелки. Красный стёрт почти до конца.")});
  drawer.postQuestDialogue = branch({say("I don't remember smiling.", "Я не помню, чтобы я улыбался."),
                                     say("I'll keep it with me.", "Возьму её с собой.")});
  bed.onSuccessfulUse.add([photo = Ref{drawer}] {
    if (photo) photo->ActivateCollection();
  });
  rooms.photograph = drawer;

  looks(object, "Window", room.at(2.9F, 1, 2.6F),
        branch({say("The garden. The swing is moving, but there is no wind.", "Сад. Качели качаются, а ветра нет.")},
               {{say("Someone has been digging by the fence again.", "Кто-то опять копал у забора.")},
                {say("I don't look out of the window any more.", "Я больше не смотрю в окно.")}}),
        {0.7F, 1.6F, 1.4F});
  looks(object, "Rocking horse", room.at(4.6F, 0.8F, 2.2F),
        branch({say("My horse. His name is Tuesday.", "Моя лошадка. Её зовут Вторник.")},
               {{say("Mama says I'm too old for him.", "Мама говорит, что я для неё слишком большой.")},
                {say("He rocks by himself when I'm not looking.", "Она качается сама, когда я не смотрю.")}}),
        {1.0F, 1.6F, 1.6F});
  DialogueTrigger& waking = looks(object, "Waking", room.at(5.4F, 0.8F, 1.2F), {}, {1.4F, 1.6F, 2.4F});
  waking.triggerDialogueOnEnter = true;
  waking.isQuestObject = true;
  waking.preQuestDialogue = branch({say("Mama's door is at the end of the hall.", "Мамина дверь в конце коридора.")});
  waking.duringQuestDialogue = branch({say("The house is listening.", "Дом прислушивается.")});
  waking.postQuestDialogue = branch({say("Misha is watching me go.", "Миша смотрит, как я ухожу.")});
  rooms.start = room.at(4.2F, art::side::child_middle + 0.02F, 1.2F);
}

void furnish_hall(SideRooms& rooms) {
  const Room& room = rooms.hall;
  Object& object = *room.object;
  looks(object, "Clock", room.at(2.9F, 1, 2.3F),
        branch({say("It stopped at twenty past three. It always stops at twenty past three.",
                    "Они встали в двадцать минут четвёртого. Они всегда встают в это время.")},
               {{say("Papa used to wind it. Nobody winds it now.", "Папа их заводил. Теперь их никто не заводит.")}}),
        {0.9F, 1.6F, 1.2F});
  looks(object, "Coat stand", room.at(6.0F, 1, 2.1F),
        branch({say("Papa's coat is still here. It still smells of rain.",
                    "Папино пальто всё ещё здесь. Оно пахнет дождём.")},
               {{say("He went out in the rain and never came back. Mama said so.",
                     "Он ушёл под дождь и не вернулся. Так сказала мама.")}}),
        {0.9F, 1.6F, 1.2F});
  looks(object, "Portrait", room.at(8.7F, 1, 2.3F),
        branch({say("A picture of us. My face is scratched out.", "Наша фотография. Моё лицо выцарапано.")},
               {{say("I didn't do it. I don't think I did.", "Это не я. Кажется, не я.")}}),
        {1.0F, 1.6F, 1.2F});
  looks(object, "Window", room.at(7.3F, 1, 2.3F),
        branch({say("The road is empty. Nobody comes here.", "Дорога пустая. Сюда никто не приезжает.")},
               {{say("There's a light in the shed. There is never anyone in the shed.",
                     "В сарае горит свет. В сарае никогда никого нет.")}}),
        {0.9F, 1.6F, 1.2F});
}

void furnish_kitchen(SideRooms& rooms, const RoomWiring& wiring) {
  const Room& room = rooms.kitchen;
  Object& object = *room.object;
  looks(object, "Stove", room.at(4.0F, 1, 2.5F),
        branch({say("The stove is still warm. Something is in the pot. I don't lift the lid.",
                    "Плита ещё тёплая. В кастрюле что-то есть. Я не поднимаю крышку.")},
               {{say("It smells sweet. It smells wrong.", "Пахнет сладко. Пахнет неправильно.")}}),
        {1.0F, 1.6F, 1.2F});
  looks(object, "Icebox", room.at(6.9F, 1, 2.5F),
        branch({say("Chained shut. Mama says it's for meat.", "Закрыт на цепь. Мама говорит, там мясо.")},
               {{say("It hums. Sometimes it knocks.", "Он гудит. Иногда он стучит.")}}),
        {1.0F, 1.6F, 1.2F});

  DialogueTrigger& key =
      looks(object, "Table", room.at(6.2F, 1, 1.2F),
            branch({say("The kitchen table. Mama's place, and mine.", "Кухонный стол. Мамино место и моё.")},
                   {{say("There is a third chair. Nobody sits on it.", "Есть третий стул. На нём никто не сидит.")}}),
            {1.6F, 1.6F, 1.0F});
  key.isQuestObject = true;
  key.questAction = DialogueTrigger::QuestActionType::Collect;
  key.collectionRequiresActivation = true;
  key.itemToCollectID = item::key;
  key.itemIcon = wiring.key_icon;
  key.pickupLine = say("The cellar key, on its string. It is warm, as if someone has just been holding it.",
                       "Ключ от подвала, на верёвочке. Он тёплый, будто его только что держали в руке.");
  key.duringQuestDialogue = branch({say("Crumbs. A knife. Nothing for me.", "Крошки. Нож. Ничего для меня.")});
  key.postQuestDialogue = branch({say("She wants me to go down there.", "Она хочет, чтобы я спустился туда.")});
  // Drawn larger than life, so that it reads from across the room.
  Object& lying =
      stand(room, "side key on the table",
            [](Modeller m) { art::key(m.scaled(3), {.bow = art::KeyLook::Bow::trefoil, .metal = finish::brass}); },
            {room.at(6.0F, art::table_height + 0.01F, 1.6F), from_euler({0, 70, 0})});
  lying.set_parent(key.object());  // it goes with the collection
  lying.set_active(false);
  rooms.key = key;

  // The pantry, where she does not look.
  Object& pantry = volume(object, "Pantry", room.at(2.8F, 1, 2.55F), {1.0F, 1.6F, 1.0F});
  auto& hiding = pantry.add<HidingSpot>();
  hiding.reappearPoint =
      object.add_child("Out of the pantry", room.at(2.8F, art::side::child_middle + 0.02F, 1.5F) - room.origin);
  hiding.hideSound = load_sound("small_door_close");
  hiding.reappearSound = load_sound("small_door_open_1");

  Object& mother = object.add_child("Mother", room.at(9.2F, 0, 0.8F) - room.origin);
  auto& looks_of_her = mother.add<SpriteRenderer>(nullptr, SpriteRenderer::Lighting::lit);
  looks_of_her.flip_x = true;
  auto& mom = mother.add<MomController>();
  mom.idleSprites = art::side::mother_idle();
  mom.walkSprites = art::side::mother_walk();
  looks_of_her.sprite = mom.idleSprites.front();

  Object& round = volume(object, "Mother's round", room.at(2.0F, 1, 1.8F), {0.8F, 2, 3.2F});
  auto& director = round.add<DorvsMomSequence>();
  director.momController = mom;
  director.momPointB = object.add_child("Where she stops", room.at(4.4F, 0, 0.8F) - room.origin);
  director.dangerAudioSource = add_music(round, "danger_music", 0.8F);
  director.dangerAudioSource->play_on_enable = false;
  director.dangerMusicClip = load_sound("danger_music");
  director.flashingText = wiring.hide_prompt;
  director.mainHidingSpot = hiding;
  director.hideMessage = say("Hide! In the pantry!", "Спрячься! В кладовку!");
  director.initialDialogue =
      branch({say("Footsteps. Mama's footsteps.", "Шаги. Мамины шаги."),
              say("She mustn't see me out of bed.", "Она не должна увидеть, что я не в кровати.")});
  director.momDialogue = branch(
      {say("Mama: I know you're up. I can always tell.", "Мама: Я знаю, что ты не спишь. Я всегда знаю."),
       say("Mama: A good boy would be asleep, with his bear.", "Мама: Хороший мальчик спал бы. Со своим мишкой."),
       say("Mama: I'll leave the key where you can see it. Don't make me come back.",
           "Мама: Я оставлю ключ на виду. Не заставляй меня возвращаться.")});
  director.finalPlayerDialogue = branch(
      {say("She's gone.", "Она ушла."), say("She left something on the table.", "Она что-то оставила на столе.")});
  director.finalPlayerDialogue.onDialogueCompleteAction.add([key = Ref{key}, lying = Ref{lying}] {
    set_active(lying, true);
    if (key) key->ActivateCollection();
  });
  director.caughtDialogue = branch({say("Mama: There you are.", "Мама: Вот ты где."),
                                    say("Mama: Out of bed. Again.", "Мама: Опять не в кровати."),
                                    say("Mama: You know what happens to boys who wander.",
                                        "Мама: Ты знаешь, что бывает с мальчиками, которые бродят по ночам.")});
  // Caught, she comes for him while she speaks, and stops an arm's length away.
  director.onPlayerCaught.add(mom, [&mom, child = wiring.child] {
    if (!child) return;
    const float side = child->position().x < mom.position().x ? 0.9F : -0.9F;
    mom.StartMoving(child->position() + Vec3{side, 0, 0});
  });
  rooms.mother_round = director;
}

void furnish_cellar(SideRooms& rooms, const RoomWiring& wiring) {
  const Room& room = rooms.cellar;
  Object& object = *room.object;
  looks(object, "Jars", room.at(3.4F, 1, 2.6F),
        branch({say("Jars. Mama writes names on them. This one says Papa.",
                    "Банки. Мама подписывает их именами. На этой написано «Папа».")},
               {{say("I don't read the other labels.", "Остальные надписи я не читаю.")}}),
        {1.6F, 1.6F, 1.2F});
  looks(object, "Barrel", room.at(4.9F, 1, 2.4F),
        branch({say("Boxes of my old clothes. Smaller and smaller ones.",
                    "Коробки с моей старой одеждой. Всё меньше и меньше.")},
               {{say("Someone was smaller than me, down here.", "Кто-то был меньше меня. Здесь, внизу.")}}),
        {1.0F, 1.6F, 1.0F});
  DialogueTrigger& bear = looks(object, "Bear", room.at(7.0F, 0.8F, 2.4F),
                                branch({say("Misha! What are you doing down here?", "Миша! Что ты здесь делаешь?"),
                                        say("I'll ask Mama first. She doesn't like it when I take things.",
                                            "Сначала спрошу у мамы. Она не любит, когда я что-то беру.")}),
                                {1.4F, 1.6F, 1.2F});
  bear.isQuestObject = true;
  bear.questAction = DialogueTrigger::QuestActionType::Collect;
  bear.lockInteractionAfterAction = true;
  bear.itemToCollectID = item::bear;
  bear.itemIcon = wiring.bear_icon;
  bear.pickupLine =
      say("Misha. One of his eyes is gone. He smells of earth.", "Миша. Одного глаза нет. Он пахнет землёй.");
  bear.postQuestDialogue = branch({say("Who brought you down here, Misha?", "Кто принёс тебя сюда, Миша?"),
                                   say("Don't tell me. I don't want to know.", "Не говори. Я не хочу знать.")});
  art::show(bear.object(), art::model("side cellar bear", [](Modeller m) { art::teddy(m.scaled(1.1F)); }));
  bear.object().set_pose({room.at(7.0F, 0.0F, 2.4F), from_euler({0, 200, 0})});
  // Someone left a candle burning beside him.
  stand(room, "side cellar candle", [](Modeller m) { art::candle(m, 0.1F); }, {room.at(7.45F, 0, 2.55F), no_rotation});
  lamp_light(room, room.at(7.2F, 0.7F, 1.9F), Color::hex(0xFFA850), 2.4F, 4);
  rooms.bear = bear;

  DialogueTrigger& steps = looks(object, "Foot of the stairs", room.at(2.2F, 0.8F, 1.6F), {}, {1.0F, 1.6F, 3.0F});
  steps.triggerDialogueOnEnter = true;
  steps.isQuestObject = true;
  steps.preQuestDialogue = branch({say("It's cold down here.", "Здесь холодно.")});
  steps.duringQuestDialogue = branch({say("Misha? Are you down here?", "Миша? Ты здесь?")});
  steps.postQuestDialogue =
      branch({say("Nothing else of mine is down here. Nothing I want.", "Больше тут нет ничего моего.")});
}

void furnish_mothers_room(SideRooms& rooms, const RoomWiring& wiring) {
  const Room& room = rooms.mothers_room;
  Object& object = *room.object;
  looks(object, "Mama's bed", room.at(2.7F, 1, 1.3F),
        branch({say("Mama's bed is made. It is always made. I have never seen her sleep.",
                    "Мамина кровать заправлена. Она всегда заправлена. Я никогда не видел, как она спит.")},
               {{say("The pillow is cold.", "Подушка холодная.")}}),
        {1.6F, 1.6F, 1.2F});
  looks(object, "Dress", room.at(6.2F, 1, 2.2F),
        branch({say("Her Sunday dress, waiting for Sunday.", "Её воскресное платье ждёт воскресенья.")},
               {{say("It turned to look at me. It didn't. It did.", "Оно повернулось ко мне. Нет. Да.")}}),
        {0.9F, 1.6F, 1.0F});

  // The mirror: its glass, a hollow behind it where the reflection stands, and the demon before the glass.
  const float x = 4.6F;
  const float d = room.plan.depth;
  stand(room, "side mirror frame", art::side::mirror_surround,
        {room.at(x, art::side::mirror_bottom, d - 0.01F), no_rotation});
  Object& glass = object.add_child(
      "Mirror glass", room.at(x, art::side::mirror_bottom + art::side::mirror_size.y / 2, d) - room.origin);
  MeshRenderer& glass_look = art::show(glass, art::model("side mirror glass", art::side::mirror_glass));

  // Close enough to touch it, the demon shows; a step back, and the glass shows the child.
  Object& mirror_object = volume(object, "Mirror", room.at(x, 1, d - 0.75F), {1.4F, 2, 1.5F});
  // Its own x runs out of the glass, so that the reflection is the child's place with that x turned round.
  Object& plane = object.add_child("Mirror plane", room.at(x, 0, d) - room.origin, {0, 90, 0});
  auto& mirror = mirror_object.add<HauntedMirror>();
  mirror.mirrorRenderer = glass_look;
  mirror.hauntedMirrorColor = Color::hex(0x080202, 0.94F);
  mirror.demonColor = Color::hex(0xFF5040);
  mirror.requiredItemID = item::photograph;
  Object& demon = object.add_child("Demon", room.at(x, art::side::mirror_bottom + 0.02F, d - 0.03F) - room.origin);
  auto& demon_look = demon.add<SpriteRenderer>();
  mirror.demonRenderer = demon_look;
  mirror.demonAnimationFrames = art::side::demon();
  demon_look.sprite = mirror.demonAnimationFrames.front();
  const std::vector<std::vector<DialogueLine>> steps{
      {say("There is someone in Mama's mirror.", "В мамином зеркале кто-то есть."),
       say("Demon: You came back. You always come back.", "Демон: Ты вернулся. Ты всегда возвращаешься.")},
      {say("Demon: Does she still tell you it was an accident?",
           "Демон: Она всё ещё говорит тебе, что это был несчастный случай?"),
       say("Demon: Look at your hands.", "Демон: Посмотри на свои руки.")},
      {say("Demon: They were never clean.", "Демон: Они никогда не были чистыми."),
       say("I want Mama. I want Mama.", "Я хочу к маме. Я хочу к маме.")}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    InteractionStep& step = mirror.interactionSteps.emplace_back();
    step.dialogueLines = steps[i];
    step.triggersPlayerCollapse = i + 1 == steps.size();
  }
  mirror.playerCryingAnimation = art::side::child_looks().crying;
  mirror.preSuccessDialogue = {say("I hold up the photograph.", "Я поднимаю фотографию."),
                               say("Demon: Put that away.", "Демон: Убери это."),
                               say("Mama and me, before. We were smiling.", "Мама и я, раньше. Мы улыбались.")};
  mirror.successDialogue = {say("The glass is only glass now.", "Теперь стекло — просто стекло."),
                            say("Just a boy in pyjamas. Just me.", "Просто мальчик в пижаме. Просто я."),
                            say("Goodnight, Mama.", "Спокойной ночи, мама.")};
  auto cleared = std::make_shared<Material>(*glass_look.materials.front());
  cleared->set_color(Color::hex(0xC8D8E0, 0.25F));
  mirror.clearedMirrorMaterial = cleared;
  mirror.crackSound = load_sound("mirror_crack");
  rooms.mirror = mirror;

  Object& reflection = object.add_child("Reflection", room.at(x, 1, d + 1) - room.origin);
  auto& reflected = reflection.add<SpriteRenderer>();
  reflected.color = Color::hex(0x8C96A8);
  auto& mirroring = reflection.add<MirrorReflection>();
  mirroring.playerTransform = wiring.child;
  mirroring.mirrorTransform = plane;
  mirroring.reflectionSpriteRenderer = reflected;
  rooms.reflection = reflection;

  // The face that leaps out of the glass, between it and the camera.
  Object& scare = object.add_child("Jumpscare", room.at(x, -0.3F, 0.5F) - room.origin);
  scare.add<SpriteRenderer>(art::side::sprite("side_demon_face", 2.6F, {0.5F, 0}));
  add_speaker(scare, 1, 20);
  auto& jumpscare = scare.add<DemonJumpscare>();
  jumpscare.fadeInDuration = 0.15F;
  jumpscare.visibleDuration = 1.2F;
  jumpscare.fadeOutDuration = 0.6F;
  jumpscare.jumpscareSound = load_sound("screamer_1");
  rooms.jumpscare = jumpscare;
  mirror.onItemUseAction.add(jumpscare, [&jumpscare] { jumpscare.TriggerJumpscare(); });
  mirror.onPlayerCollapseStart.add(jumpscare, [&jumpscare] { jumpscare.TriggerJumpscare(); });
}

/// The doors, each pair joined, and the quest's.
void hang_doors(SideRooms& rooms) {
  Door& bedroom_out = door(rooms.bedroom, rooms.hall, 6.6F, "Bedroom door");
  Door& hall_bedroom = door(rooms.hall, rooms.bedroom, 1.2F, "Door to the bedroom");
  link(bedroom_out, hall_bedroom);
  Door& hall_kitchen = door(rooms.hall, rooms.kitchen, 4.6F, "Door to the kitchen");
  Door& kitchen_out = door(rooms.kitchen, rooms.hall, 1.2F, "Kitchen door");
  link(hall_kitchen, kitchen_out);
  Door& hall_cellar = door(rooms.hall, rooms.cellar, 10.0F, "Door to the cellar");
  Door& cellar_out = door(rooms.cellar, rooms.hall, 1.2F, "Cellar stairs");
  link(hall_cellar, cellar_out);
  Door& hall_mother = door(rooms.hall, rooms.mothers_room, 12.8F, "Mama's door");
  Door& mother_out = door(rooms.mothers_room, rooms.hall, 1.2F, "Door to the hall");
  link(hall_mother, mother_out);

  hall_cellar.isLocked = true;
  hall_cellar.requiredItemID = item::key;
  hall_cellar.lockedMessage = say("The cellar. Locked. Mama keeps the key.", "Подвал. Заперто. Ключ у мамы.");
  hall_cellar.unlockedMessage = say("The key turns. It is cold down there.", "Ключ поворачивается. Внизу холодно.");
  hall_mother.isQuestDoor = true;
  hall_mother.questStartMessage =
      say("Mama's voice, through the door: \"Not one step in here until that bear is in your bed.\"",
          "Мамин голос из-за двери: «Ни шагу сюда, пока мишка не будет в твоей кровати».");
  hall_mother.questLockedMessage =
      say("\"The bear. In your bed. Then you may come in.\"", "«Мишка. В твоей кровати. Тогда можешь войти».");
  rooms.bedroom_door = bedroom_out;
  rooms.mothers_door = hall_mother;
  rooms.cellar_door = hall_cellar;
}

}  // namespace

DialogueLine say(std::string english, std::string russian) {
  return {.es = std::move(russian), .en = std::move(english)};
}

DialogueBranch branch(std::vector<DialogueLine> first, std::vector<std::vector<DialogueLine>> later) {
  DialogueBranch made{.lines = std::move(first), .useDialogueSequences = !later.empty()};
  for (std::vector<DialogueLine>& lines : later) made.subsequentDialogues.push_back({.lines = std::move(lines)});
  return made;
}

SideRooms build_rooms(const RoomWiring& wiring) {
  SideRooms rooms{
      .bedroom = bedroom(), .hall = hall(), .kitchen = kitchen(), .cellar = cellar(), .mothers_room = mothers_room()};
  furnish_bedroom(rooms, wiring);
  furnish_hall(rooms);
  furnish_kitchen(rooms, wiring);
  furnish_cellar(rooms, wiring);
  furnish_mothers_room(rooms, wiring);
  hang_doors(rooms);
  for (const Room* room : rooms.all()) set_active(room->object, room == &rooms.bedroom);
  return rooms;
}

}  // namespace encerrado::scenes::side
