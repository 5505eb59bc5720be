/*
 * Builds the playable piano and its music stand, and wires them to the player, the HUD, the
 * timeline and the spawner. add_piano makes the root object and its PianoMechanic, which the
 * helpers then fill: keys, close-up view, reward, stand. The order counts, because reward looks up
 * its sounds among the keys that add_keys has stored and plays them through the audio source set
 * before it. Key names, the attic key, the sheets on the stand and the doll are built inactive, to
 * be switched on later.
 */
#include "art/furniture/piano.h"

#include "art/furniture/toys.h"
#include "art/pickups/paper_writing.h"
#include "art/pickups/pickups.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/core/search.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/house/piano.h"
#include "game/house/pickups.h"
#include "game/layers.h"
#include "game/services/achievement_tracker.h"
#include "scenes/house/close_ups.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/pickups.h"
#include "scenes/widgets/widgets.h"

// The music room's piano, which keeps the attic key in a drawer that the right tune slides out, and the stand beside
// it that waits for the two pages of that tune.
namespace encerrado::scenes {
namespace {

/// A key's pivot rests tipped back by this much, with the key laid flat again below it: the press tips it to the
/// pressed pose's -82 degrees, so that its front dips by four.
constexpr float key_rest_pitch = -86;
constexpr float white_length = 0.15F;
constexpr float black_length = 0.095F;

/// Where each page of music can be found: none behind the music room, nor up in the attic that the piano opens.
struct PagePlaces {
  PagesOctaves::Tipo tipo;
  Pickup pickup;
  std::array<std::pair<std::string_view, std::string_view>, 3> places;
};
// The order matters: add_stand takes entry 0 as the first octave's page and entry 1 as the
// second's. No room is listed twice, so the two pages can't land on the same spot.
const std::array<PagePlaces, 2> pages{{
    {PagesOctaves::Tipo::Tipo_1,
     {"page_octave_1", {"Page of music, I", "Нотный лист, I"}, "drop_soft_1"},
     {{{"Study", "cupboard"}, {"Library", "armchair"}, {"Hall", "table"}}}},
    {PagesOctaves::Tipo::Tipo_2,
     {"page_octave_2", {"Page of music, II", "Нотный лист, II"}, "drop_soft_1"},
     {{{"Bathroom", "basin"}, {"CoalPassage", "shelf"}, {"GunRoom", "cupboard"}}}},
}};

/// Laid once; the spawner puts it in one of its places.
Ref<Object> lay_page(HouseScene& scene, const PagePlaces& page, Refs<Object> ObjectSpawner::* group,
                     Refs<Object> ObjectSpawner::* points) {
  const art::Model& looks = art::model(page.pickup.hand_model, art::pickup_design(page.pickup.hand_model)->design);
  std::vector<Pose> places;
  for (const auto& [room, spot] : page.places) places.push_back(resting_on(scene.house.room(room).spot(spot), looks));
  // The first place is only provisional: leave_to_spawner hides the page and gives the spawner all
  // three places to choose from.
  PagesOctaves& sheet = lay<PagesOctaves>(scene.hud, page.pickup, places.front());
  sheet.tipo = page.tipo;
  sheet.liviano = true;
  leave_to_spawner(*scene.spawner, {group, points}, sheet.object(), places);
  return sheet.object();
}

WorldText& letter(Object& parent, std::string name, const Pose& where, std::string text, float size, Color color) {
  Object& at = parent.add_child(std::move(name)).set_local_pose(where);
  WorldText& words = at.add<WorldText>(std::move(text), size, color, WorldText::Lighting::lit);
  words.area = {60, 12};
  return words;
}

void add_keys(PianoMechanic& piano) {
  Object& root = piano.object();
  for (const art::PianoKeyPlace& place : art::piano_keys()) {
    if (!place.played) continue;
    Object& pivot = root.add_child(fmt::format("Key {}", place.note), place.back, {key_rest_pitch, 0, 0});
    pivot.set_layer(layer::Elemento);
    // The opposite pitch cancels the pivot's, so -86 and +86 leave the model level at rest. With
    // the pivot at -82 the sum is +4, which is the dip of a pressed key.
    Object& flat = pivot.add_child("Lying", {}, {-key_rest_pitch, 0, 0});
    art::show(flat, art::model(place.black ? "piano black key" : "piano white key",
                               place.black ? art::piano_black_key : art::piano_white_key));
    // Its box in the pivot's own axes, in which the key runs along y.
    const float length = place.black ? black_length : white_length;
    // Carries the box's centre from the key's flat axes into the pivot's. For a white key, half of
    // 0.15 is 0.075, which comes out as about 0.075 along y and only 0.005 along z.
    const Quat lying = from_euler({-key_rest_pitch, 0, 0});
    pivot.add<BoxCollider>(Vec3{place.black ? 0.013F : 0.024F, length, 0.03F}, lying * Vec3{0, 0, length / 2})
        .set_trigger(true);
    // Each pass adds one key here and one name below, so pianoKeys and textObjects match index for
    // index.
    piano.pianoKeys.push_back({place.note,
                               load_sound(fmt::format("piano_{}",
                                                      [&] {
                                                        // The clip's name is the note in lower case with its
                                                        // sharp spelt as s: a note written C#4 would load
                                                        // piano_cs4.
                                                        std::string name = place.note;
                                                        for (char& c : name) c = static_cast<char>(std::tolower(c));
                                                        if (const auto sharp = name.find('#');
                                                            sharp != std::string::npos) {
                                                          name.replace(sharp, 1, "s");
                                                        }
                                                        return name;
                                                      }())),
                               pivot});
    // Its name, on the rail behind it, shown close up.
    const Vec3 rail{place.back.x, art::piano_name_rail_y + (place.black ? 0.03F : 0), 0.361F};
    piano.textObjects.emplace_back(letter(root, fmt::format("Key name {}", place.note), {rail, from_euler({0, 180, 0})},
                                          place.note, place.black ? 1.3F : 1.5F,
                                          place.black ? Color::hex(0xE8C890) : Color::hex(0xF0E8D4)));
    piano.textObjects.back()->object().set_active(false);
  }
}

/// The view of the keys, and its way back.
void add_close_up(HouseScene& scene, PianoMechanic& piano) {
  Object& root = piano.object();
  // The target has the eye's x but is 0.4 lower and 0.5 further back, so the view is square to the
  // keyboard and looks down by about 39 degrees. The eye is given in the piano's axes, the target
  // in the world's.
  piano.pianoViewPosition = root.add_child("Piano view", {-0.3F, 1.14F, 0.9F})
                                .look_at(root.pose().position + root.rotation() * Vec3{-0.3F, 0.74F, 0.4F});
  // A separate object, given no pose here; it is tied to the view position only through the
  // piano's fields.
  Object& view = Object::create("Piano close-up camera");
  Camera& camera = view.add<Camera>();
  camera.field_of_view = 45;
  camera.near_plane = 0.02F;
  camera.depth = 1;
  Light& lamp = view.add_child("Lamp", {0, 0.3F, 0.2F}).add<Light>(Color::hex(0xFFD8A8), 0.9F, 3);
  lamp.dynamic = true;
  piano.pianoCamera = view;
  piano.mainCamera = scene.player.camera->object();

  Canvas& canvas = add_canvas("Piano close-up", order::close_up);
  Object& panel = canvas.object();
  add_label(panel, {"Play the tune on its keys", "Сыграйте мелодию на клавишах"},
            Layout::at(anchor::bottom, {0, 40}, {700, 40}), 26, palette::brass);
  Button& back = add_button(panel, {"Step back", "Отойти"}, Layout::at(anchor::top_right, {-30, -30}, {220, 56}));
  panel.set_active(false);
  piano.canvasToEnable = panel;
  piano.canvasToDisable = scene.hud.canvas;
  piano.backButton = back;
}

/// A drawer under the keyboard, with the attic key in it, which the tune slides out.
Timeline reward(PianoMechanic& piano, Object& key) {
  // The timeline is worked out once, from correctSequence and pianoKeys as they stand now, so
  // changing the sequence later would not change the tune played here.
  Object& drawer = piano.object().add_child("Piano drawer", art::piano_drawer_at);
  art::show(drawer, art::model("piano drawer", art::piano_drawer));
  // Changing parent keeps the key's heading in the world; only its position is then set anew, to
  // lie in the drawer.
  key.set_parent(drawer, Keep::world_pose);
  key.set_local_position({0, 0.008F, -0.13F});
  // Kinematic, so that the key rides out with the drawer and is not moved by gravity. It has to
  // come with a Body already.
  key.get<Body>()->set_kinematic(true);
  key.set_active(false);
  Timeline tune;
  float at = 0;
  for (const std::string& note : piano.correctSequence) {
    const auto played = std::ranges::find(piano.pianoKeys, note, &PianoMechanic::PianoKey::note);
    // A note with no matching key adds no sound but still takes its 0.45 seconds, so the others
    // keep their beat.
    if (played != piano.pianoKeys.end()) tune.sound(at, played->sound, 0.8F, piano.audioSource);
    at += 0.45F;
  }
  // The tune is over at this point. Five notes, for instance, would start at 0, 0.45, 0.9, 1.35
  // and 1.8, and end at 2.25; the drawer would slide until 3.45 and the timeline last until 4.25.
  const Vec3 shut = art::piano_drawer_at;
  // The callback keeps its own Ref to the key, since it runs long after this function has
  // returned.
  return tune.signal(at, [held = Ref{key}] { set_active(held, true); })
      .position(drawer, {{at, shut}, {at + 1.2F, shut + Vec3{0, 0, 0.22F}, Ease::out}})
      .sound(at, load_sound("drawer_open"), 0.8F, piano.audioSource)
      .lasts(at + 2);
}

void add_stand(HouseScene& scene, PianoMechanic& piano) {
  const Pose place = scene.house.place("page_stand");
  Object& stand = Object::create("Page stand").set_pose(place).set_layer(layer::Elemento);
  art::show(stand, art::model("music stand", art::music_stand));
  art::add_colliders(stand, art::model("music stand", art::music_stand));
  Object& desk = stand.add_child("Desk", art::music_desk, {art::music_desk_tilt, 0, 0});
  PageOctavesSurface& surface = stand.add<PageOctavesSurface>();
  surface.piano = piano;
  // Looking towards -z, +x is on the left, so page 1 lies to the left of page 2.
  for (const int page : {1, 2}) {
    Object& sheet =
        desk.add_child(fmt::format("Page {} on the stand", page), {page == 1 ? 0.15F : -0.15F, 0.02F, 0.004F});
    const std::string texture = fmt::format("music_page_{}", page);
    art::show(sheet, art::model(fmt::format("music sheet {}", page),
                                [texture](art::Modeller m) { art::music_sheet(m, texture); }));
    // These sheets are for show and start hidden; the pages to be found are the separate objects
    // that lay_page makes below.
    sheet.set_active(false);
    (page == 1 ? surface.fakeOctave1 : surface.fakeOctave2) = sheet;
  }
  surface.box = letter(desk, "Missing pages", {{0, 0.05F, 0.01F}, from_euler({0, 180, 0})}, "· · ·  I  ·  II  · · ·",
                       2.2F, Color::hex(0x807058))
                    .object();
  // Both lists must belong to the same octave: the page joins the first, and its three places join
  // the second.
  surface.realOctave1 =
      lay_page(scene, pages[0], &ObjectSpawner::primeraOctava, &ObjectSpawner::primeraOctavaSpawnPoints);
  surface.realOctave2 =
      lay_page(scene, pages[1], &ObjectSpawner::segundaOctava, &ObjectSpawner::segundaOctavaSpawnPoints);

  // Now and then, once the pages are up, a doll is found sitting on the piano.
  Object& doll =
      art::stand(piano.object(), "Doll on the piano", art::doll, {{0.45F, 1.35F, 0.16F}, from_euler({0, -15, 0})});
  doll.set_active(false);
  surface.randomActivationObject = doll;
}

}  // namespace

// The caller's attic_key is taken over: reward moves it into the drawer and hides it, so its
// earlier position is lost.
void add_piano(HouseScene& scene, Object& attic_key) {
  const Pose place = scene.house.place("piano");
  Object& root = Object::create("Piano").set_pose(place).set_layer(layer::Elemento);
  const art::Model& looks = art::model("upright piano", art::upright_piano);
  art::show(root, looks);
  art::add_colliders(root, looks);
  root.add<AudioSource>();
  PianoMechanic& piano = root.add<PianoMechanic>();
  piano.audioSource = root.get<AudioSource>();
  add_keys(piano);
  add_close_up(scene, piano);
  piano.jugador = scene.player.jugador->object();
  piano.fpController = scene.player.walk;
  piano.fpCameraLook = scene.player.look;
  piano.uiManager = scene.hud.messages;
  // Looked up once, among what exists now, so the tracker has to be made before the piano.
  piano.AchievementTracker = find<AchievementTracker>();
  piano.statusLockedEnglish = "The piano's lid won't lift. Its stand has no music on it.";
  piano.statusLockedEspañol = "Крышка пианино не поднимается. На пюпитре нет нот.";
  piano.statusUnlockedEnglish = "Both pages are up. The lid lifts.";
  piano.statusUnlockedEspañol = "Оба листа на месте. Крышка поднимается.";
  piano.feedbackText =
      letter(root, "Piano feedback", {{-0.3F, 0.9F, 0.37F}, from_euler({0, 180, 0})}, "", 1.6F, Color::hex(0xC02A1E));
  Object& glow = root.add_child("Piano glow", {-0.28F, 0.7F, 0.9F});
  glow.add<Light>(Color::hex(0xFFC880), 0.8F, 2).dynamic = true;
  glow.set_active(false);
  piano.successEffect = glow;
  TimelineDirector& director = root.add<TimelineDirector>();
  director.timeline = reward(piano, attic_key);
  piano.playableDirector = director;
  add_stand(scene, piano);
}

}  // namespace encerrado::scenes
