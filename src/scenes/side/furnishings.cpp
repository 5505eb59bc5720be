/*
 * Fills rooms that already stand with what the child can use, and joins them with doors. Things to
 * look at are trigger boxes with a DialogueTrigger, and the quest ties them together by events and
 * item IDs: Mama's round in the kitchen releases the key, the key opens the cellar, the cellar
 * holds the bear, the bear in the bed releases the photograph, and the photograph is what the
 * mirror asks for. Handles to the quest's parts are left in SideRooms. Both public builders need
 * the rooms' objects to exist beforehand.
 */
#include "scenes/side/furnishings.h"

#include "art/furniture/lamps.h"
#include "art/furniture/tables.h"
#include "art/furniture/toys.h"
#include "art/pickups/items.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/side/quests.h"
#include "scenes/audio/sound_kit.h"

// What the child finds in the side story's rooms, and the doors between them.
namespace encerrado::scenes::side {
namespace {

using art::Modeller;

/// A box that the child walks into to use what stands there.
Object& volume(Object& room, std::string name, Vec3 at, Vec3 size) {
  // `at` is the middle of the box, in world coordinates as Room::at gives them: y 0.8 with a
  // height of 1.6 reaches from the floor at 0 up to 1.6. Being a trigger, the box is walked into
  // and doesn't block the way.
  Object& spot = room.add_child(std::move(name)).set_position(at);
  spot.add<BoxCollider>(size).set_trigger(true);
  return spot;
}

/// Something to look at: it talks when used, and says something else each time after.
DialogueTrigger& looks(Object& room, std::string name, Vec3 at, DialogueBranch lines, Vec3 size = {1.2F, 1.6F, 1.4F}) {
  DialogueTrigger& trigger = volume(room, std::move(name), at, size).add<DialogueTrigger>();
  // These are the lines for before the quest. A caller that makes a quest object of the thing adds
  // the during and post lines to the returned trigger itself.
  trigger.preQuestDialogue = std::move(lines);
  return trigger;
}

/// A door of this room, with its volume, and where a child coming through it from elsewhere arrives.
Door& door(const Room& from, const Room& to, float x, std::string name) {
  // The box is centred 0.55 in front of the back wall and is 0.8 deep, so in a room 3.6 deep it
  // covers z 2.65 to 3.45. `x` has to be that of a door opening in the room's plan, or the box
  // stands before a blank wall.
  Object& spot = volume(*from.object, std::move(name), from.at(x, 1, from.plan.depth - 0.55F), {1.0F, 2, 0.8F});
  Door& made = spot.add<Door>();
  // The origin is taken off because the arrival is placed relative to the room's object. It lies
  // in this door's own room, so it serves whoever comes in by the linked door.
  made.exitPoint = from.object->add_child("Arrival", from.before_door(x) - from.origin);
  made.currentRoom = from.object;
  made.nextRoom = to.object;
  made.cutsceneLockedMessage = say("Not now. She's coming.", "Не сейчас. Она идёт.");
  return made;
}

// Sets both ends at once, so that the way back can't be forgotten: a door knows its partner only
// through its own linkedDoor.
void link(Door& a, Door& b) {
  a.linkedDoor = b;
  b.linkedDoor = a;
}

// Two boxes here depend on each other: the drawer holds its photograph back until the bear has
// been used on the bed. The x of a box follows the furniture and openings laid out in bedroom(),
// such as the drawers at 2.35 and the window at 2.9, so moving one means moving the other.
void furnish_bedroom(SideRooms& rooms, const RoomWiring& wiring) {
  const Room& room = rooms.bedroom;
  Object& object = *room.object;
  DialogueTrigger& bed =
      looks(object, "Bed", room.at(1.0F, 0.8F, 1.3F),
            branch({say("My bed. It's cold without Misha in it.", "Моя кровать. Без Миши в ней холодно.")},
                   {{say("The sheets smell of the cellar.", "Простыни пахнут подвалом.")},
                    {say("I won't lie down alone. Not tonight.", "Я не лягу один. Не сегодня.")}}));
  // From here the bed is a step of the quest and not just something to look at: it is used with
  // the bear, and onSuccessfulUse then tells the two listeners added below.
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
  // Hidden until the bed has been used. Its pose follows the bed's in bedroom(): z 2.98 is the
  // room's depth of 3.6 less the bed's 0.62, so a bed that moves must take the bear along.
  sleeping.set_active(false);
  // The listener outlives this function and holds a Ref to the bear. The quest manager is looked
  // up when the event fires and may be absent, in which case the bear is still shown and only the
  // status goes unrecorded.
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
  // Holds the photograph back until ActivateCollection is called, which the bed's success does
  // below. Without the flag the drawer could be emptied before the bear is home.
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
  // A second listener on the event that shows the sleeping bear. It is separate because the drawer
  // doesn't exist yet where the first one is added.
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
  // Spoken on walking in, not on use. The box covers x 4.7 to 6.1, between the child's start at
  // 4.2 and the door's box, which begins at 6.1. So he doesn't stand in it from the first moment,
  // but meets it on his way to the door. The empty branch passed here is filled in just below.
  DialogueTrigger& waking = looks(object, "Waking", room.at(5.4F, 0.8F, 1.2F), {}, {1.4F, 1.6F, 2.4F});
  waking.triggerDialogueOnEnter = true;
  waking.isQuestObject = true;
  waking.preQuestDialogue = branch({say("Mama's door is at the end of the hall.", "Мамина дверь в конце коридора.")});
  waking.duringQuestDialogue = branch({say("The house is listening.", "Дом прислушивается.")});
  waking.postQuestDialogue = branch({say("Misha is watching me go.", "Миша смотрит, как я ухожу.")});
  rooms.start = room.at(4.2F, art::side::child_middle + 0.02F, 1.2F);
}

// Nothing here belongs to the quest, so no handle is kept and no wiring is needed. The boxes stay
// clear of each other: the window's covers x 6.85 to 7.75, between the coat stand's, which ends at
// 6.45, and the portrait's, which begins at 8.2. Keep such gaps when adding a thing, or two of
// them answer in the same spot.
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

// The table, the pantry and Mama's round make one scene. The child sets off the round on his way
// in, has the pantry to hide in, and finds the key on the table once the last lines are over. The
// key and the hiding place are made first because the round's director is given both.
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

  // In x this box runs from 5.4 to 7.0 and overlaps the icebox's, which begins at 6.4. In depth it
  // ends at z 1.7 and the icebox's begins at 1.9, so the two share no ground.
  DialogueTrigger& key =
      looks(object, "Table", room.at(6.2F, 1, 1.2F),
            branch({say("The kitchen table. Mama's place, and mine.", "Кухонный стол. Мамино место и моё.")},
                   {{say("There is a third chair. Nobody sits on it.", "Есть третий стул. На нём никто не сидит.")}}),
            {1.6F, 1.6F, 1.0F});
  key.isQuestObject = true;
  key.questAction = DialogueTrigger::QuestActionType::Collect;
  // The same hold as on the bedroom drawer, released here when the round's last lines end.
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
            [](Modeller m) { art::key(m.scaled(3), {.bow = art::KeyLook::Bow::trefoil, .metal = art::finish::brass}); },
            {room.at(6.0F, art::table_height + 0.01F, 1.6F), from_euler({0, 70, 0})});
  lying.set_parent(key.object());  // it goes with the collection
  // Shown by the same listener that activates the collection, so the key isn't seen on the table
  // while it can't be taken yet.
  lying.set_active(false);
  rooms.key = key;

  // The pantry, where she does not look.
  Object& pantry = volume(object, "Pantry", room.at(2.8F, 1, 2.55F), {1.0F, 1.6F, 1.0F});
  auto& hiding = pantry.add<HidingSpot>();
  // In front of the pantry at z 1.5, clear of its box, which begins at z 2.05. The height is the
  // one the child has at the start of the story, so both places change together if his size does.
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
  // Gives her a picture from the start, before she is told to do anything. front() needs
  // mother_idle() to hold at least one sprite.
  looks_of_her.sprite = mom.idleSprites.front();

  // A strip across the room, x 1.6 to 2.4 and z 0.2 to 3.4, so the child can't get from the hall
  // door at 1.2 to the stove or the table without crossing it. The pantry's box begins at x 2.3,
  // so the hiding place is next to where the danger starts.
  Object& round = volume(object, "Mother's round", room.at(2.0F, 1, 1.8F), {0.8F, 2, 3.2F});
  auto& director = round.add<DorvsMomSequence>();
  director.momController = mom;
  // She starts at x 9.2, by the kitchen's second door, and walks towards the child's end of the
  // room; 4.4 keeps her short of the pantry at 2.8.
  director.momPointB = object.add_child("Where she stops", room.at(4.4F, 0, 0.8F) - room.origin);
  director.dangerAudioSource = add_music(round, "danger_music", 0.8F);
  // The kitchen is switched off when the rooms are built and on later, and being switched on must
  // not start the music by itself. The director is given the source and the clip to play at the
  // right moment.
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
  // Added after finalPlayerDialogue has been assigned, because the event lives inside the branch:
  // assigning a new branch after this line would drop the listener, and the key would never be
  // released.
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
    // With no child to go to, she stays where she is.
    if (!child) return;
    // She stops on the side she comes from. The kitchen begins at world x 60, so from 69.2 towards
    // a child at 62 she goes to 62.9; if she stood to his left, it would be 61.1. At equal x she
    // takes the left side.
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
  // Unlike the key and the photograph, the bear doesn't set collectionRequiresActivation, so no
  // other object has to release it.
  bear.questAction = DialogueTrigger::QuestActionType::Collect;
  bear.lockInteractionAfterAction = true;
  bear.itemToCollectID = item::bear;
  bear.itemIcon = wiring.bear_icon;
  bear.pickupLine =
      say("Misha. One of his eyes is gone. He smells of earth.", "Миша. Одного глаза нет. Он пахнет землёй.");
  bear.postQuestDialogue = branch({say("Who brought you down here, Misha?", "Кто принёс тебя сюда, Миша?"),
                                   say("Don't tell me. I don't want to know.", "Не говори. Я не хочу знать.")});
  art::show(bear.object(), art::model("side cellar bear", [](Modeller m) { art::teddy(m.scaled(1.1F)); }));
  // The model hangs on the trigger's own object, so this pose moves the box too: its middle drops
  // from y 0.8 to 0 and it turns with the bear. It also replaces the place given to looks() above,
  // so this is the line to change when the bear moves.
  bear.object().set_pose({room.at(7.0F, 0.0F, 2.4F), from_euler({0, 200, 0})});
  // Someone left a candle burning beside him.
  stand(room, "side cellar candle", [](Modeller m) { art::candle(m, 0.1F); }, {room.at(7.45F, 0, 2.55F), no_rotation});
  lamp_light(room, room.at(7.2F, 0.7F, 1.9F), Color::hex(0xFFA850), 2.4F, 4);
  rooms.bear = bear;

  // Begins at x 1.7, where the box of the door at 1.2 ends, and runs from z 0.1 to 3.1, nearly the
  // whole depth. The child therefore hears these lines as he comes away from the stairs, without
  // using anything.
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
  // The mirror's parts are laid out from this x and d. The 4.6 has to stay the x of the mirror
  // opening in mothers_room(), or the glass and the hole in the wall part ways. Going into the
  // wall, the order is the demon at d - 0.03, the frame at d - 0.01, the glass at d and the
  // reflection at d + 1.
  const float d = room.plan.depth;
  stand(room, "side mirror frame", art::side::mirror_surround,
        {room.at(x, art::side::mirror_bottom, d - 0.01F), no_rotation});
  // The glass is placed by its middle, hence the half of the mirror's height, while the frame is
  // placed by its lower edge.
  Object& glass = object.add_child(
      "Mirror glass", room.at(x, art::side::mirror_bottom + art::side::mirror_size.y / 2, d) - room.origin);
  MeshRenderer& glass_look = art::show(glass, art::model("side mirror glass", art::side::mirror_glass));

  // Close enough to touch it, the demon shows; a step back, and the glass shows the child.
  Object& mirror_object = volume(object, "Mirror", room.at(x, 1, d - 0.75F), {1.4F, 2, 1.5F});
  // Its own x runs out of the glass, so that the reflection is the child's place with that x turned round.
  Object& plane = object.add_child("Mirror plane", room.at(x, 0, d) - room.origin, {0, 90, 0});
  // The box this sits on covers z 2.1 to 3.6 and x 3.9 to 5.3, so it reaches 1.5 out from the
  // glass.
  auto& mirror = mirror_object.add<HauntedMirror>();
  mirror.mirrorRenderer = glass_look;
  mirror.hauntedMirrorColor = Color::hex(0x080202, 0.94F);
  mirror.demonColor = Color::hex(0xFF5040);
  // The photograph from the bedroom drawer parts the two endings: the success lines go with it,
  // and the steps below, which end in the child's collapse, go without it.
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
  // Of the three steps only the last collapses the child: i + 1 == 3 holds for i = 2 alone.
  // Comparing with the size keeps this true when a step is added to the list. `step` is used only
  // within its own turn, since the next emplace_back may move the vector's elements.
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
  // A copy, because recolouring the glass's own material would clear the mirror from the start.
  // The copy is much fainter, 0.25 against the haunted colour's 0.94, and needs the glass to have
  // at least one material to copy.
  auto cleared = std::make_shared<Material>(*glass_look.materials.front());
  cleared->set_color(Color::hex(0xC8D8E0, 0.25F));
  mirror.clearedMirrorMaterial = cleared;
  mirror.crackSound = load_sound("mirror_crack");
  rooms.mirror = mirror;

  Object& reflection = object.add_child("Reflection", room.at(x, 1, d + 1) - room.origin);
  auto& reflected = reflection.add<SpriteRenderer>();
  reflected.color = Color::hex(0x8C96A8);
  auto& mirroring = reflection.add<MirrorReflection>();
  // The reflection is worked out from the child's transform and the turned plane. The glass can't
  // stand in for the plane, as it isn't turned and its own x runs along the wall.
  mirroring.playerTransform = wiring.child;
  mirroring.mirrorTransform = plane;
  mirroring.reflectionSpriteRenderer = reflected;
  rooms.reflection = reflection;

  // The face that leaps out of the glass, between it and the camera.
  Object& scare = object.add_child("Jumpscare", room.at(x, -0.3F, 0.5F) - room.origin);
  // The pivot is the middle of the sprite's lower edge, so the face rises from y -0.3, below the
  // floor's level.
  scare.add<SpriteRenderer>(art::side::sprite("side_demon_face", 2.6F, {0.5F, 0}));
  add_speaker(scare, 1, 20);
  auto& jumpscare = scare.add<DemonJumpscare>();
  // Fading in, staying and fading out take 0.15 + 1.2 + 0.6 = 1.95 together.
  jumpscare.fadeInDuration = 0.15F;
  jumpscare.visibleDuration = 1.2F;
  jumpscare.fadeOutDuration = 0.6F;
  jumpscare.jumpscareSound = load_sound("screamer_1");
  rooms.jumpscare = jumpscare;
  // One face serves both endings: it leaps out when the photograph is used, and also when the
  // child begins to collapse.
  mirror.onItemUseAction.add(jumpscare, [&jumpscare] { jumpscare.TriggerJumpscare(); });
  mirror.onPlayerCollapseStart.add(jumpscare, [&jumpscare] { jumpscare.TriggerJumpscare(); });
}

}  // namespace

// `pose` is in world space, as Room::at gives it, and is set once the thing hangs on the room's
// object. As a child of the room it is hidden and shown along with it.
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

// Each call reads its own room and writes its own handles into `rooms`, so none of them relies on
// another having run.
void furnish_rooms(SideRooms& rooms, const RoomWiring& wiring) {
  furnish_bedroom(rooms, wiring);
  furnish_hall(rooms);
  furnish_kitchen(rooms, wiring);
  furnish_cellar(rooms, wiring);
  furnish_mothers_room(rooms, wiring);
}

// Four pairs, with the hall on one side of each. A door's x has to match a door opening in that
// room's plan, such as the hall's 1.2, 4.6, 10.0 and 12.8, and nothing here checks that it does.
// The first room passed to door() is where it hangs, the second where it leads.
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

  // The lock is put on the hall's side only; the door back up from the cellar has none, so the
  // child isn't asked for the key from below.
  hall_cellar.isLocked = true;
  hall_cellar.requiredItemID = item::key;
  hall_cellar.lockedMessage = say("The cellar. Locked. Mama keeps the key.", "Подвал. Заперто. Ключ у мамы.");
  hall_cellar.unlockedMessage = say("The key turns. It is cold down there.", "Ключ поворачивается. Внизу холодно.");
  // No item is named for this door. What its messages ask for, the bear in the bed, is what the
  // bed reports to QuestManager when it is used with success.
  hall_mother.isQuestDoor = true;
  hall_mother.questStartMessage =
      say("Mama's voice, through the door: \"Not one step in here until that bear is in your bed.\"",
          "Мамин голос из-за двери: «Ни шагу сюда, пока мишка не будет в твоей кровати».");
  hall_mother.questLockedMessage =
      say("\"The bear. In your bed. Then you may come in.\"", "«Мишка. В твоей кровати. Тогда можешь войти».");
  // Three of the eight doors are kept by name; the others are reached through the rooms and
  // through linkedDoor.
  rooms.bedroom_door = bedroom_out;
  rooms.mothers_door = hall_mother;
  rooms.cellar_door = hall_cellar;
}

}  // namespace encerrado::scenes::side
