// The lines that places of the house show on the player's screen: as the eyes open, on the first run, in his den and
// at the telephone that no longer rings.

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/scripted/scene_utilities.h"
#include "game/text/message_sources.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/house_scene.h"

namespace encerrado::scenes {
namespace {

void say(SceneMessage& message, const Words& words) {
  message.statusClosedEnglish = words.english;
  message.statusClosedEspañol = words.russian;
}

/// The first thought, while the eyelids are still heavy.
void add_waking_thought(Object& parent) {
  say(parent.add_child("Waking thought").add<StartTextImageDisplay>(), {"Where am I? My head…", "Где я? Голова…"});
}

/// On the game's first run alone: what the player is up against, a few seconds in, and once more on the landing, the
/// first time that they step out of the bedroom.
void add_first_run_hint(HouseScene& scene, Object& parent) {
  const Pose doorway = scene.house.room("Landing").at(-3.3F, -1.2F);
  Object& zone = add_zone(parent, "First-run hint", doorway, {0.9F, 2, 1.8F}, {0, 1, 0}).set_active(false);
  auto& hint = zone.add<TextImageDisplay>();
  say(hint, {"He hears what falls and what creaks. Put things down, crouch on loose boards, hide when he is near, and "
             "get out before the sixth night.",
             "Он слышит всё, что падает и скрипит. Кладите вещи, пригибайтесь на досках, прячьтесь, когда он рядом, и "
             "выберитесь до шестой ночи."});
  hint.textDisplayDuration = 8;
  parent.add<OneTimeActivation>().objectToActivate = zone;
}

/// His den, each time that the player walks in.
void add_den_warning(HouseScene& scene, Object& parent) {
  const Room& lair = scene.house.room("Lair");
  const Bounds inside = lair.bounds();
  Object& zone = add_zone(parent, "Den warning", {inside.centre(), Quat{}}, inside.size() - Vec3{0.6F, 0, 0.6F});
  say(zone.add<TriggerTextDisplay>(),
      {"He sleeps here. The mattress is still warm.", "Здесь он спит. Матрас ещё тёплый."});
}

/// The corridor's telephone: the line was cut long ago.
void add_dead_telephone(HouseScene& scene, Object& parent) {
  Object& telephone = parent.add_child("Telephone").set_pose(scene.house.place("telephone")).set_layer(layer::Elemento);
  telephone.add<BoxCollider>(Vec3{0.3F, 0.2F, 0.3F}, Vec3{0, 0.09F, 0});
  auto& answer = telephone.add<TextInteraction>();
  answer.uiManager = scene.hud.messages;
  answer.audioSource = add_speaker(telephone, 0.7F, 8);
  answer.actionSound = load_sound("dial_click");
  answer.textDisplayDuration = 2;
  answer.actionTextEnglish = "Not a sound on the line. He has cut the wire.";
  answer.actionTextEspañol = "В трубке тишина. Он перерезал провод.";
  scene.hud.name(telephone, {"Telephone", "Телефон"});
}

}  // namespace

void add_messages(HouseScene& scene) {
  Object& messages = Object::create("Messages");
  add_waking_thought(messages);
  add_first_run_hint(scene, messages);
  add_den_warning(scene, messages);
  add_dead_telephone(scene, messages);
}

}  // namespace encerrado::scenes
