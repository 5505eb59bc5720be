/*
 * Opens the shipped menu with chosen preferences and checks that the nightmare look, its music and
 * the worn skin agree. Each check compares what the body and the audio source show with what the
 * toggle and the skin shop hold. The preference has to be stored before open_menu() loads the
 * scene.
 */
#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/controls.h"
#include "game/menu/skins.h"
#include "game/settings/menu_nightmare_toggle.h"
#include "scenes/scenes.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

class MenuTest : public WorldTest {
public:
  /// The shipped menu, with what the preferences hold.
  MenuNightmareToggle& open_menu() {
    stage::set_scenes(scenes::shipped());
    load_scene("EscenaMenu");
    run_frames(2);
    const Ref look = find<MenuNightmareToggle>(Inactive::include);
    // Throws because the function returns a reference, while the ASSERT macros work only in
    // functions that return void.
    if (!look) throw std::logic_error{"the menu has no nightmare"};
    return *look;
  }

  static bool eyes_black(const SkinnedMeshRenderer& body) {
    // Empty material slots are skipped. The name is matched by case, so only a lower-case "eye"
    // counts.
    return std::ranges::any_of(body.materials, [](const auto& material) {
      return material && material->name.find("eye") != std::string::npos && material->color() == colors::black;
    });
  }

  static float scary(const SkinnedMeshRenderer& body) {
    return body.blend_shape_weight(body.mesh->blend_shape_index("Scary"));
  }
};

TEST_F(MenuTest, TheMusicAndTheLookAreTheStoredOnesFromTheFirstFrameWithTheOptionsStillHidden) {
  for (const bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "a nightmare stored" : "none stored");
    preferences::set_flag("NightmareModeEnabled", stored);
    const MenuNightmareToggle& look = open_menu();
    // The panel that holds the options is still hidden here, so the look cannot depend on its
    // being opened.
    EXPECT_FALSE(find_named("Options panel", Inactive::include)->active());
    const AudioSource& music = *look.menuAudioSource;
    EXPECT_TRUE(music.playing());
    EXPECT_FLOAT_EQ(music.pitch, stored ? 1.1F : 0.21F) << "the normal music is made to be played slowed down";
    EXPECT_EQ(music.clip, stored ? look.nightmareMenuMusic : look.normalMenuMusic);
    EXPECT_EQ(look.nightmareToggle->is_on(), stored);
    EXPECT_EQ(look.menuScriptToToggle->enabled(), stored);
    EXPECT_EQ(scary(*look.targetSkinnedMesh), stored ? 100 : 0);
    EXPECT_EQ(eyes_black(*look.targetSkinnedMesh), stored);
  }
}

TEST_F(MenuTest, SwitchingTheNightmareOffLeavesOnTheSkinWornNow) {
  MenuNightmareToggle& look = open_menu();
  Toggle& nightmare = *look.nightmareToggle;
  MaterialChanger& shop = *find<MaterialChanger>();
  const SkinnedMeshRenderer& body = *look.targetSkinnedMesh;
  // The skin and the eyes sit in slots 0 and 1, and both must come from the same index.
  const auto wears = [&](std::size_t skin) {
    return body.materials[0] == shop.materials[skin] && body.materials[1] == shop.eyeMaterials[skin];
  };
  ASSERT_TRUE(wears(0));

  // Switches the look on and off once with skin 0, then changes the skin. A toggle that kept what
  // it saw the first time would now bring back 0 instead of 2.
  nightmare.set_on(true);
  nightmare.set_on(false);
  shop.SetMaterialIndex(2);
  nightmare.set_on(true);
  EXPECT_TRUE(eyes_black(body));
  nightmare.set_on(false);
  EXPECT_TRUE(wears(2)) << "a skin put on after the look was first on";
  EXPECT_FALSE(eyes_black(body));

  nightmare.set_on(true);
  // This change comes while the look is on, so switching it off must give skin 1, not the 2 worn
  // when it went on.
  shop.SetMaterialIndex(1);
  nightmare.set_on(false);
  EXPECT_TRUE(wears(1)) << "a skin put on while the look was on";
  EXPECT_EQ(scary(body), 0);
}

}  // namespace
}  // namespace encerrado
