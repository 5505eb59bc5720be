#include "scenes/credits/credits_scene.h"

#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/configuration.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/ui/ui.h"
#include "engine/ui/utf8.h"
#include "game/flow/credits.h"
#include "game/menu/fade_ui.h"
#include "game/menu/scene_helpers.h"
#include "game/tags.h"
#include "game/text/manager_idioma.h"
#include "scenes/exit/night_lane.h"
#include "scenes/looks.h"
#include "scenes/managers.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {
namespace {

constexpr float eye = 1.7F;
constexpr float glide = 0.45F;  // metres a second
constexpr float start_z = 26;
/// Where the camera comes into the roll's volume.
constexpr float roll_z = 24.5F;
/// After the last row, before the menu: the title fades in, holds and fades out.
constexpr float title_fade = 1.5F;
constexpr float linger = title_fade * 2 + 2;

/// Gives the roll the file of the language in force, with the hidden story's code written in, and takes the player
/// back to the menu once it has run and the title has shown, or at the back key.
class CreditsStage : public Component {
public:
  Ref<Credits> roll;
  Ref<FadeUI> title;
  Ref<SceneLoader> wayBack;

  static std::string file_for(std::string_view language) {
    const std::string_view asset = language == "en" ? "texts/credits_en.txt" : "texts/credits_ru.txt";
    std::string text = assets::read(asset);
    // Bytes that are no text would roll as a column of boxes.
    if (utf8::decode(text).find(U'\uFFFD') != std::u32string::npos) {
      throw FatalError{"the text " + assets::path(asset) + " is damaged"};
    }
    const std::string code = configuration::text("codes.hidden_scene");
    if (const std::size_t at = text.find("{code}"); at != std::string::npos) text.replace(at, 6, code);
    return text;
  }

  void on_create() override {
    const Ref language = ManagerIdioma::managerIdioma;
    roll->creditsFile = file_for(language ? language->idioma : "en");
  }

  void on_frame() override {
    if (input::pressed(Key::escape)) return wayBack->LoadScene();
    started_ = started_ || roll->play;
    if (started_ && !roll->play && !leaving_) {
      leaving_ = true;
      title->fadeOutDelay = linger - title_fade * 2;
      title->FadeIn(title_fade);
      after(linger, [this] { wayBack->LoadScene(); });
    }
  }

private:
  bool started_ = false;
  bool leaving_ = false;
};

}  // namespace

void build_credits_scene() {
  add_managers();
  set_night_air();
  environment().fog.end = 55;
  environment().stray_light = Color::hex(0x56648A);
  build_night_lane();

  Object& eyes = Object::create("Eyes").set_tag(tag::MainCamera);
  eyes.set_pose(
      {{lane_x(start_z) + 0.5F, eye, start_z}, look_rotation(Vec3{0, 2.2F, house_front} - Vec3{0, eye, start_z})});
  eyes.add<Camera>().field_of_view = 55;
  eyes.add<AudioListener>();
  add_normal_look(eyes);
  add_night_sky(eyes, eye);
  eyes.add<Body>(Motion::kinematic);
  eyes.add<SphereCollider>(0.3F);
  const Vec3 from = eyes.position();
  eyes.add<TimelineDirector>(Timeline{}.position(eyes, {{0, from}, {60, from + Vec3{0, 0, -glide * 60}, Ease::linear}}))
      .play_on_enable = true;

  AudioSource& music = eyes.add<AudioSource>();
  music.clip = load_sound("credits_music");
  music.loop = music.play_on_enable = true;
  music.volume = 0.7F;
  music.bypass_reverb = true;

  Object& canvas = add_canvas("Credits", order::captions).object();
  add_widget(canvas, "Shade", Layout::stretch({0.2F, 0}, {0.8F, 1})).add<Image>(Color::hex(0x000000, 0.45F));
  constexpr float line = 46;
  constexpr int lines = 12;
  Text& rows = add_text(canvas, "Rows", Layout::at(anchor::centre, {0, 0}, {1000, line * lines}), 30);
  rows.alignment = anchor::bottom;

  Object& volume = Object::create("Credits roll").set_position({lane_x(roll_z), eye, roll_z});
  volume.add<BoxCollider>(Vec3{8, 4, 1}).set_trigger(true);
  Credits& roll = volume.add<Credits>();
  roll.text = rows;
  roll.textTrans = rows.get<Widget>();
  roll.delay = 1;
  roll.lineHeight = line;
  roll.yDistance = line;
  roll.scrollSpeed = 34;
  roll.maxLinesOnScreen = lines;

  // The game's name, once the last row has gone: the night darkens and the rows go under it.
  Object& title = add_widget(canvas, "Title", Layout::fill());
  auto& fader = title.add<FadeUI>();
  fader.displayImage = add_widget(title, "Dusk", Layout::fill()).add<Image>(Color::hex(0x000000, 0.96F));
  fader.displayText = add_text(title, "Name", Layout::at(anchor::centre, {0, 0}, {1000, 200}), 110, palette::blood);
  fader.displayText->text = "ENCERRADO";

  Object& stage_keeper = Object::create("Credits stage");
  auto& stage = stage_keeper.add<CreditsStage>();
  stage.roll = roll;
  stage.title = fader;
  stage.wayBack = stage_keeper.add<SceneLoader>();
  stage.wayBack->SceneName = "EscenaMenu";
}

}  // namespace encerrado::scenes
