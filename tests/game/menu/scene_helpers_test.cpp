/*
 * Runs the menu's small scene components in a world of five empty scenes and checks what each one
 * leaves behind: the current scene, the quality level, the clock's pace, a canvas group's alpha or
 * a renderer's shader. The fixture registers the scenes before a test begins, since the loaders go
 * to them by index or by name. Tests create and link the components first and then run frames, so
 * that their start-up and any scene change have happened before the result is read.
 */
#include "game/menu/scene_helpers.h"

#include "engine/core/stage.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/menu/fade_ui.h"
#include "game/menu/skins.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

/// Five scenes at the indices that the loaders name, each empty.
class SceneHelpers : public WorldTest {
public:
  SceneHelpers() {
    // The number is the key, not the place in the list: 1 and 5 are absent, and level 2 still has
    // to open EscenaJuego.
    stage::set_scenes({{0, "EscenaMenu", [] {}},
                       {2, "EscenaJuego", [] {}},
                       {3, "EscenaSalida", [] {}},
                       {4, "GameOver", [] {}},
                       {6, "Creditos", [] {}}});
  }
};

TEST_F(SceneHelpers, EachLoaderGoesWhereItSays) {
  // Two frames pass before the scene is read, so a load that does not finish at once still counts.
  // The checks below follow one another, each starting from the scene that the last one reached.
  const auto after = [this](const std::function<void()>& press) {
    press();
    run_frames(2);
    return stage::current();
  };
  auto& named = make<SceneLoader>();
  named.SceneName = "Creditos";
  EXPECT_EQ(after([&] { named.LoadScene(); }), "Creditos");
  auto& start = make<MainMenu>();
  start.level = 2;
  EXPECT_EQ(after([&] { start.startGame(); }), "EscenaJuego");
  EXPECT_EQ(after([] { MenuScript::ChangeScene("EscenaMenu"); }), "GameOver") << "whatever it is asked for";
  // Nothing is called on these two: making one and letting the frames run is enough to change the
  // scene.
  EXPECT_EQ(after([] { make<BadScene2>(); }), "EscenaSalida");
  EXPECT_EQ(after([] { make<MenuShange>(); }), "EscenaMenu");

  for (const auto& [set, level] : std::vector<std::pair<void (*)(), int>>{
           {MainMenu::LowQuality, 0}, {MainMenu::UltraQuality, 2}, {MainMenu::MediumQuality, 1}}) {
    set();
    EXPECT_EQ(quality().level(), level);
  }
}

TEST_F(SceneHelpers, TheFirstKeptObjectOutlivesScenesAndALaterCopyGoes) {
  // Held by Ref, which turns false once its object is destroyed. A plain reference to the second
  // copy would dangle by the time it is checked.
  const Ref<DontDestroy> first = make<DontDestroy>();
  const Ref<CheckNet> net = make<CheckNet>();
  run_frames(1);
  // Set after the first CheckNet has had its frame, so a later return to 1 can only come from the
  // second one.
  clock::set_scale(0.5F);
  const Ref<DontDestroy> second = make<DontDestroy>();
  run_frames(2);
  EXPECT_FALSE(second) << "a second copy destroys its object";
  EXPECT_EQ(clock::scale(), 0.5F);
  make<CheckNet>();
  run_frames(1);
  EXPECT_EQ(clock::scale(), 1) << "each copy puts time back to its pace";

  load_scene("Creditos");
  run_frames(2);
  ASSERT_TRUE(first);
  EXPECT_TRUE(net);
  first->set_enabled(false);
  EXPECT_FALSE(first->object().active()) << "switched off, it switches its object off";
}

TEST_F(SceneHelpers, AFadeHoldsThenGoesAndTheHatchesGiveItTheirTimes) {
  Canvas& canvas = add_canvas("Canvas");
  auto& fade = canvas.object().add<FadeUI>();
  fade.displayText = add_widget(canvas.object(), "Status").add<Text>();
  Object& hatch = Object::create("Hatch").set_active(false);
  // The first entry has no object and is passed over. The times come from the second, so the
  // duration below is 0.5 and not 5.
  fade.ventHatchObjects = {{.ventHatchObject = {}, .customFadeDuration = 5, .customFadeOutDelay = 5},
                           {.ventHatchObject = hatch, .customFadeDuration = 0.5F, .customFadeOutDelay = 2}};
  run_frames(1);
  ASSERT_TRUE(fade.textCanvasGroup);
  EXPECT_EQ(fade.textCanvasGroup->alpha, 0);

  fade.UpdateVentHatchFadeSettings();
  EXPECT_TRUE(hatch.active());
  EXPECT_EQ(fade.fadeDuration, 0.5F);
  fade.UpdateDoorStatusText("Locked");
  EXPECT_EQ(fade.displayText->text, "Locked");
  // The negative duration leaves the hatch's times in force: 0.5 s up, about 2 s held, then down
  // again. The samples at 0.25, 1.75 and 3.25 s fall halfway up, in the hold and after the end.
  fade.FadeIn(-1);
  run_for(0.25F);
  EXPECT_NEAR(fade.textCanvasGroup->alpha, 0.5F, 0.1F);
  run_for(1.5F);
  EXPECT_EQ(fade.textCanvasGroup->alpha, 1) << "held";
  run_for(1.5F);
  EXPECT_EQ(fade.textCanvasGroup->alpha, 0) << "gone by itself after the hold";
}

TEST_F(SceneHelpers, AMaterialToggleSwapsTheModelsShaderBothWays) {
  Object& model = Object::create("Model");
  auto own = std::make_shared<Material>(Shader::named("Unlit"));
  auto& renderer = model.add<MeshRenderer>(nullptr, own);
  Canvas& canvas = add_canvas("Canvas");
  Object& row = add_widget(canvas.object(), "Shiny");
  row.add<Image>();
  Toggle& toggle = row.add<Toggle>();
  auto& swap = row.add<MaterialToggle>();
  swap.modelObject = model;
  swap.activeShader = Shader::named("Lit");
  // The swap takes the model's present shader as its original at start-up, so this frame has to
  // come before the first switch.
  run_frames(1);
  const std::shared_ptr<Shader> original = swap.originalShader;
  ASSERT_TRUE(original);
  toggle.set_on(true);
  EXPECT_EQ(renderer.materials.front()->shader, swap.activeShader);
  toggle.set_on(false);
  EXPECT_EQ(renderer.materials.front()->shader, original);
}

}  // namespace
}  // namespace encerrado
