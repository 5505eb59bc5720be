/*
 * Checks the credits on three levels: the parser on literal text, a small roll built by hand with
 * easily counted timings, and the shipped scenes from start to finish. A roll waits for the main
 * camera to enter its trigger volume, then for its delay, and then scrolls its rows through a text
 * of limited height until the last one is in.
 */
#include "game/flow/credits.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/configuration.h"
#include "engine/ui/text.h"
#include "game/tags.h"
#include "scenes/credits/credits_scene.h"
#include "scenes/scenes.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CreditsTest : public WorldTest {
public:
  /// A roll of `rows` behind a trigger volume at the origin, and a camera that can walk into it.
  Credits& roll(std::string file, int on_screen = 3) {
    Object& volume = Object::create("Roll");
    volume.add<BoxCollider>(Vec3{2}).set_trigger(true);
    // Rows are 10 high and scroll at 10 a second, so one row comes in each second, which the
    // timings in the rolling test rely on.
    Credits& credits = volume.add<Credits>();
    credits.creditsFile = std::move(file);
    credits.text = add_canvas("Canvas").object().add_child("Text").add<Text>();
    credits.textTrans = credits.text->object().add<Widget>();
    credits.delay = 2;
    credits.lineHeight = credits.yDistance = 10;
    credits.scrollSpeed = 10;
    credits.maxLinesOnScreen = on_screen;
    camera = make<Body>(Vec3{0, 0, 5}, Motion::kinematic).object().set_tag(tag::MainCamera);
    camera->add<SphereCollider>(0.3F);
    return credits;
  }

  // Splits the text at its newlines. A newline at the very end adds no empty last line, while one
  // in the middle of two would show up as an empty string.
  std::vector<std::string> shown(const Credits& credits) const {
    std::vector<std::string> lines;
    std::string_view text = credits.text->text;
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      lines.emplace_back(text.substr(0, end));
      text = end == std::string_view::npos ? "" : text.substr(end + 1);
    }
    return lines;
  }

  Ref<Object> camera;
};

TEST_F(CreditsTest, DropsEmptyRowsAndColumns) {
  EXPECT_EQ(Credits::parse("a,b\r\n\r\n,c,,\r\nd\r\n"),
            (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}, {"d"}}));
  EXPECT_THAT(Credits::parse("\r\n\r\n"), IsEmpty());
}

TEST_F(CreditsTest, RollsFromTheDelayAfterTheCameraEntersToTheLastRow) {
  Credits& credits = roll("Title\r\nCode,Sound\r\nC\r\nD\r\nE\r\nLast,HIDDEN");
  // Longer than the delay of 2 s, so a delay counted from the scene's start instead of the
  // camera's entry would be caught.
  run_for(3);
  EXPECT_FALSE(credits.play) << "the camera is not in the volume yet";
  camera->set_position(Vec3{0});
  run_for(1.9F);
  EXPECT_FALSE(credits.play);
  run_for(0.2F);
  EXPECT_TRUE(credits.play);

  // About 3.1 s into the roll two rows are in, at 5.1 s four and at 7.1 s all six, of which the
  // last three remain on screen.
  run_for(3);
  EXPECT_THAT(shown(credits), ElementsAre("Title", "Code - Sound"));
  run_for(2);
  EXPECT_THAT(shown(credits), ElementsAre("Code - Sound", "C", "D")) << "a screenful at most";
  run_for(2);
  EXPECT_THAT(shown(credits), ElementsAre("D", "E", "Last - HIDDEN")) << "the window runs on to the last row";
  EXPECT_FALSE(credits.play);
  run_for(3);
  EXPECT_THAT(shown(credits), ElementsAre("D", "E", "Last - HIDDEN")) << "and stays there";
}

TEST_F(CreditsTest, TheShippedRollEndsWithTheHiddenStorysCodeAndGoesBackToTheMenu) {
  // The menu is registered with an empty builder: the test needs only its name, to see the credits
  // go there.
  stage::set_scenes({{0, "EscenaMenu", [] {}}, {6, "Creditos", scenes::build_credits_scene}});
  load_scene("Creditos");
  const Ref credits = find<Credits>();
  ASSERT_TRUE(run_until([&] { return credits->play; }, 10)) << "the camera drifts into the roll";
  ASSERT_TRUE(run_until([&] { return !credits->play; }, 120));
  EXPECT_THAT(shown(*credits).back(), HasSubstr(configuration::text("codes.hidden_scene")));
  EXPECT_TRUE(run_until([] { return stage::current() == "EscenaMenu"; }, 6));
}

TEST_F(CreditsTest, TheFlightUpTheLaneAndTheBonusSceneRollTheCreditsBeforeTheMenu) {
  stage::set_scenes(scenes::shipped());
  for (const std::string_view way_out : {"EscenaSalida", "EscenaFinalSecreta"}) {
    SCOPED_TRACE(way_out);
    load_scene(std::string{way_out});
    // Waiting stops at the first change of scene, so the next check proves that the credits come
    // directly after.
    EXPECT_TRUE(run_until([way_out] { return stage::current() != way_out; }, 30));
    EXPECT_EQ(stage::current(), "Creditos");
  }
}

}  // namespace
}  // namespace encerrado
