/*
 * Covers the settings from control to effect: a control changes, its component applies the value
 * and in most cases stores it in the preferences, and a relaunch shows what is read back. Controls
 * are wired to their components before the first frame, because that is when stored values or
 * defaults are applied. Other tests cover components that share keys or keep none, the nightmare
 * look in the menu, and two ways of pausing.
 */
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/core/stage.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh.h"
#include "engine/render/quality.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/controls.h"
#include "game/audio/sound_pausing.h"
#include "game/effects/camera_filters.h"
#include "game/player/touch_controls.h"
#include "game/settings/brightness.h"
#include "game/settings/frame_rate.h"
#include "game/settings/graphics_quality.h"
#include "game/settings/menu_nightmare_toggle.h"
#include "game/settings/pause_manager.h"
#include "game/settings/persisted_toggles.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

class Settings : public WorldTest {
public:
  /// The settings' controls and appliers, as a scene holds them.
  struct Panel {
    // The controls and the filter are made before the constructor body runs, so the managers can
    // be wired to them there.
    Toggle& frame_rate = make<Toggle>();
    GraphicsQualityChangerUI& quality = make<GraphicsQualityChangerUI>();
    Slider& brightness = make<Slider>(Vec3{0}, 0.5F, 1.5F);
    BrightnessFilter& filter = make<BrightnessFilter>();
    Slider& sensitivity = make<Slider>(Vec3{0}, 0.2F, 3.0F);

    Panel() {
      make<GlobalSettingsManager>();
      make<FPSManager>().fpsToggle = frame_rate;
      quality.toggleQualityButton = make<Button>();
      auto& manager = make<BrightnessManager>();
      manager.brightnessScripts = {filter};
      auto& control = make<BrightnessControl>();
      control.brightnessSlider = brightness;
      control.brightnessManager = manager;
      make<FP_Lookpad>().sensitivitySlider = sensitivity;
    }
  };
};

TEST_F(Settings, WhatThePlayerSetsSurvivesARestart) {
  {
    Panel panel;
    run_frames(1);
    // With nothing stored, the defaults are 60 frames, quality level 1 and a brightness of 1; the
    // values set below differ from these.
    EXPECT_EQ(screen().target_frame_rate, 60);
    EXPECT_EQ(quality().level(), 1);
    EXPECT_EQ(panel.filter.Brightness, 1);
    panel.frame_rate.set_on(false);
    panel.quality.ToggleQuality();
    panel.brightness.set_value(1.3F);
    panel.sensitivity.set_value(2.5F);
    EXPECT_EQ(screen().target_frame_rate, 30);
    EXPECT_EQ(quality().level(), 2);
    EXPECT_EQ(panel.filter.Brightness, 1.3F);
  }
  relaunch();
  // Fresh controls, which can have their values only from the preferences.
  Panel panel;
  run_frames(1);
  EXPECT_EQ(screen().target_frame_rate, 30);
  EXPECT_FALSE(panel.frame_rate.is_on());
  EXPECT_EQ(quality().level(), 2);
  EXPECT_EQ(panel.filter.Brightness, 1.3F);
  EXPECT_EQ(panel.brightness.value(), 1.3F);
  EXPECT_EQ(find<FP_Lookpad>()->LookSensitivity, 2.5F);
}

TEST_F(Settings, AStoredValueThatNoControlCanHaveWrittenReadsAsTheDefault) {
  const struct {
    // Values out of reach of the controls: the frame rate toggle gives 30 or 60, the quality
    // levels are 0 to 2, and the brightness slider runs from 0.5 to 1.5. NaN fails every ordered
    // comparison, so a plain check for too low or too high would let it through.
    std::string_view key;
    float value;
  } damaged[]{{"FPS", 0},        {"FPS", 1000},      {"GraphicsQualityLevel", 7}, {"GraphicsQualityLevel", -1},
              {"Brightness", 0}, {"Brightness", -3}, {"Brightness", 40},          {"Brightness", std::nanf("")}};
  for (const auto& [key, value] : damaged) {
    SCOPED_TRACE(fmt::format("{} {}", key, value));
    relaunch();
    // Brightness is stored as a float and the other two as integers, so each has to be damaged in
    // its own type.
    if (key == "Brightness")
      preferences::set_float(key, value);
    else
      preferences::set_int(key, static_cast<int>(value));
    const Panel panel;
    run_frames(1);
    EXPECT_EQ(screen().target_frame_rate, 60);
    EXPECT_TRUE(panel.frame_rate.is_on());
    EXPECT_EQ(quality().level(), 1);
    EXPECT_EQ(panel.filter.Brightness, 1);
    EXPECT_EQ(panel.brightness.value(), 1);
  }
}

TEST_F(Settings, EachFrameRateKeyIsAppliedByItsOwnComponentsAndTheLastToStartDecides) {
  make<GlobalSettingsManager>();
  Toggle& own = make<Toggle>();
  auto& target = make<FPSToggle>();
  target.fpsToggle = own;
  run_frames(1);
  // With nothing stored, this key defaults to 30 while the manager's defaults to 60. The later
  // start wins.
  EXPECT_EQ(screen().target_frame_rate, 30) << "the toggle of \"TargetFPS\" started after the manager";
  EXPECT_FALSE(own.is_on());

  make<ApplyFPSSettings>();
  run_frames(1);
  // Started last, this one applies the other key's default and so brings back 60.
  EXPECT_EQ(screen().target_frame_rate, 60);
  own.set_on(true);
  EXPECT_EQ(preferences::get_int("TargetFPS"), 60);
  // Applying a default does not store it.
  EXPECT_FALSE(preferences::has("FPS")) << "the keys are independent";
}

TEST_F(Settings, TheQualityButtonStepsRoundAndShowsOneLabel) {
  preferences::set_int("GraphicsQualityLevel", 2);
  auto& changer = make<GraphicsQualityChangerUI>();
  Button& button = make<Button>();
  changer.toggleQualityButton = button;
  changer.lowQualityText = Object::create("Low");
  changer.mediumQualityText = Object::create("Medium");
  changer.highQualityText = Object::create("High");
  run_frames(1);
  const auto shown = [&] {
    std::string names;
    // Joins the names of the visible labels, so two shown at once would read as "LowHigh" and
    // match nothing.
    for (const Ref<Object>& label : {changer.lowQualityText, changer.mediumQualityText, changer.highQualityText}) {
      if (label->active()) names += label->name();
    }
    return names;
  };
  EXPECT_EQ(shown(), "High");
  // Starting from the highest level, the first press wraps round to the lowest.
  for (const auto* expected : {"Low", "Medium", "High"}) {
    button.clicked();
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(quality().level_name(), expected);
  }
}

TEST_F(Settings, AQualityChangerWithoutItsButtonStillAppliesTheStoredLevel) {
  // Level 0 differs from the default of 1, so the final check can't pass on the default.
  preferences::set_int("GraphicsQualityLevel", 0);
  make<GraphicsQualityChangerUI>();
  run_frames(1);
  EXPECT_THAT(take_errors(), testing::ElementsAre(testing::HasSubstr("Toggle Quality Button is not assigned!")));
  EXPECT_EQ(quality().level(), 0);
}

TEST_F(Settings, TheNarrowBrightnessSliderMapsItsValueAndKeepsNothing) {
  auto& filter = make<BrightnessFilter>();
  auto& slider = make<Slider>();
  auto& narrow = make<BrightnessSlider>();
  narrow.filter = filter;
  narrow.slider = slider;
  // Stands in for the wiring a scene would make; the component is told of a change through this
  // handler.
  slider.changed.add([&](float) { narrow.OnSliderValueChanged(); });
  run_frames(1);
  EXPECT_EQ(slider.value(), 1) << "it shows the filter's value as it is";
  slider.set_value(0.5F);
  // Half of the slider gives 1.05, whereas at the start the filter's 1 was put on the slider
  // unmapped. The two directions are not inverses of one another.
  EXPECT_FLOAT_EQ(filter.Brightness, 1.05F);
  EXPECT_FALSE(preferences::has("Brightness"));
}

TEST_F(Settings, IndexedTogglesShareTheirKeysWithTheSingleOne) {
  // The number in the key is the index counted from 0, so this switches on the third toggle.
  preferences::set_int("Toggle2State", 1);
  auto& toggles = make<ToggleManager>();
  toggles.toggles = {make<Toggle>(), make<Toggle>(), make<Toggle>()};
  run_frames(1);
  EXPECT_FALSE(toggles.toggles[0]->is_on());
  EXPECT_TRUE(toggles.toggles[2]->is_on());
  toggles.toggles[1]->set_on(true);

  relaunch();
  Toggle& single = make<Toggle>();
  make<ToggleControl>().toggle1 = single;
  run_frames(1);
  // The single toggle is on because it reads the key written for index 1 before the relaunch.
  EXPECT_TRUE(single.is_on());
}

TEST_F(Settings, TheDataToggleIsWrittenEveryFrameAndShowsItsObjectAtTheNextStart) {
  Toggle& toggle = make<Toggle>();
  make<ToggleDataSaver>().myToggle = toggle;
  run_frames(1);
  toggle.set_on(true);
  // The saver writes the toggle's state as frames pass, so without this one the change would not
  // be stored.
  run_frames(1);

  relaunch();
  // Starts hidden, so that being active later can only be the stored state's doing.
  Object& shown_when_on = Object::create("Extra").set_active(false);
  make<CheckToggleData>().myObj = shown_when_on;
  Toggle& again = make<Toggle>();
  make<ToggleDataSaver>().myToggle = again;
  run_frames(1);
  EXPECT_TRUE(shown_when_on.active());
  EXPECT_TRUE(again.is_on());
}

TEST_F(Settings, AToggleForAnotherSceneShowsItsObjectThereAndOutlivesTheLoad) {
  // The wanted object starts inactive in its scene, and the component has to find it by name even
  // so.
  stage::set_scenes({{0, "EscenaMenu", [] {}}, {2, "EscenaJuego", [] { Object::create("Extra").set_active(false); }}});
  load_scene("EscenaJuego");
  Object& keeper = Object::create("Extras").set_active(false);  // wired before it wakes, as in a scene
  Toggle& toggle = keeper.add<Toggle>();
  auto& control = keeper.add<ToggleObjectInAnotherScene>();
  control.toggle = toggle;
  control.targetSceneName = "EscenaJuego";
  control.targetObjectName = "Extra";
  control.defaultState = true;
  toggle.changed.add([&](bool) { control.OnToggle(); });
  keeper.set_active(true);
  run_frames(1);
  ASSERT_TRUE(control.targetObject);
  EXPECT_TRUE(control.targetObject->active()) << "shown by default";
  EXPECT_TRUE(toggle.is_on());
  toggle.set_on(false);
  EXPECT_FALSE(control.targetObject->active());
  // The key is made from the name of the object holding the component, "Extras". The fallback of 1
  // makes sure that the 0 was really stored.
  EXPECT_EQ(preferences::get_int("ExtrasToggleState", 1), 0);

  load_scene("EscenaMenu");
  run_frames(1);
  EXPECT_TRUE(find<ToggleObjectInAnotherScene>()) << "it did not outlive the load";
}

TEST_F(Settings, TheNightmareLookBlackensTheEyesInAnyCaseAndPutsTheMaterialsBack) {
  auto mesh = std::make_shared<Mesh>();
  mesh->blend_shapes.push_back({.name = "Scary"});
  const Materials materials{Material::make("Lit"), Material::make("Lit"), Material::make("Lit")};
  // One name without the eye part and two with it in different cases and positions, so the match
  // must ignore case and look inside the name.
  materials[0]->name = "Skin";
  materials[1]->name = "Left_EYE_glow";
  materials[2]->name = "eyes";
  for (const auto& material : materials) material->set_color(colors::white);
  auto& body = make<SkinnedMeshRenderer>(Vec3{0}, mesh, materials);
  Toggle& toggle = make<Toggle>();
  auto& look = make<MenuNightmareToggle>();
  look.nightmareToggle = toggle;
  look.targetSkinnedMesh = body;
  run_frames(1);
  EXPECT_EQ(body.blend_shape_weight(0), 0);

  toggle.set_on(true);
  EXPECT_EQ(body.blend_shape_weight(0), 100);
  // The skin keeps its very material; the eyes are given other instances, as the untouched white
  // of the originals shows below.
  EXPECT_EQ(body.materials[0], materials[0]);
  for (const std::size_t eye : {1U, 2U}) {
    EXPECT_EQ(body.materials[eye]->color(), colors::black);
    EXPECT_EQ(body.materials[eye]->shader, Shader::named("Unlit/Color"));
    EXPECT_EQ(materials[eye]->color(), colors::white) << "the shared material stays as it was";
  }
  EXPECT_TRUE(preferences::get_flag("NightmareModeEnabled"));

  toggle.set_on(false);
  EXPECT_EQ(body.blend_shape_weight(0), 0);
  // The original materials are back in their order, not copies painted white again.
  EXPECT_EQ(body.materials, materials);
}

TEST_F(Settings, ThePauseManagerStopsTheTimelinesButNotTime) {
  auto& first = make<TimelineDirector>();
  auto& second = make<TimelineDirector>();
  // A director on an inactive object must be stopped too.
  second.object().set_active(false);
  auto& pause = make<PauseManager>();
  run_frames(1);
  pause.SetPause(true);
  EXPECT_EQ(first.speed, 0);
  EXPECT_EQ(second.speed, 0);
  // Time itself runs on, so whatever isn't a timeline is not held by this pause.
  EXPECT_EQ(clock::scale(), 1);
  pause.SetPause(false);
  EXPECT_EQ(first.speed, 1);
}

TEST_F(Settings, APausableObjectIsHeldByTheManualPauseOnlyWhileItIsEnabled) {
  auto& manager = make<AudioStopManager>();
  auto& animator = make<Animator>();
  // An unusual speed, so that resuming to a plain 1 instead of the former value would be noticed.
  animator.speed = 1.4F;
  auto& pausable = animator.object().add<PausableObject>();
  run_frames(1);
  manager.PauseGame();
  EXPECT_EQ(animator.speed, 0);
  manager.ResumeGame();
  EXPECT_EQ(animator.speed, 1.4F);

  // Once disabled, the component no longer answers the pause and the animator keeps its speed.
  pausable.set_enabled(false);
  manager.PauseGame();
  EXPECT_EQ(animator.speed, 1.4F);
}

}  // namespace
}  // namespace encerrado
