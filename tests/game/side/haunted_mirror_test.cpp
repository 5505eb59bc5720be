/*
 * Checks a mirror that speaks step by step, can end the child's control, and is completed by an
 * item the child carries. The fixture fills in the mirror's renderers, three one-word steps and
 * the required item, and use_it then plays one use from the interaction to the closed panel. Other
 * tests move the child into and out of the mirror's volume to watch the demon fade, or compare a
 * reflection with the child across a plane.
 */
#include "game/side/haunted_mirror.h"

#include "engine/audio/audio.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "side_world.h"

namespace encerrado {
namespace {

class Mirror : public SideWorld {
public:
  // The mirror member already exists when this body runs, so its fields can be filled here before
  // the first frame passes.
  Mirror() {
    Object& glass = Object::create("Glass");
    // The alpha of 0.3 is the value the glass must return to once the demon has faded away.
    auto material = Material::unlit(nullptr, Color{0.8F, 0.8F, 0.8F, 0.3F});
    mirror.mirrorRenderer = glass.add<MeshRenderer>(std::make_shared<Mesh>(), Materials{material});
    mirror.demonRenderer = Object::create("Demon").add<SpriteRenderer>();
    for (const char* words : {"one", "two", "three"})
      mirror.interactionSteps.emplace_back().dialogueLines = lines({words});
    // No item is handed out here, so uses go through the steps unless a test adds the photograph
    // first.
    mirror.requiredItemID = "photograph";
    run_frames(1);
  }

  // Returns an empty string when the use starts no dialogue, which is how the tests recognise a
  // mirror that no longer answers. The 0.3 seconds give a short word time to be typed before it is
  // read, and the panel is closed before returning so that the next use starts afresh.
  std::string use_it() {
    mirror.Interact(*interactor);
    if (!dialogue->IsDialogueActive()) return "";
    run_for(0.3F);
    std::string words = shown();
    say_through();
    return words;
  }

  float demon_alpha() const { return mirror.demonRenderer->color.a; }

  // Interact is called directly, so the steps can be tested while the child stands at x = 0,
  // outside the volume around x = 5. The fade test moves him in.
  HauntedMirror& mirror = usable_here<HauntedMirror>({5, 0.6F, 0});
};

TEST_F(Mirror, EachUseSaysTheNextStepAndTheLastRepeats) {
  std::vector<std::string> heard;
  for (int use = 0; use < 5; ++use) heard.push_back(use_it());
  EXPECT_THAT(heard, testing::ElementsAre("one", "two", "three", "three", "three"));
}

TEST_F(Mirror, ACollapseStepEndsTheChildsControlAndTheMirrorsUse) {
  // Index 1 is the second step, so the first use must leave both counters at 0 and the second must
  // raise them to 1.
  mirror.interactionSteps[1].triggersPlayerCollapse = true;
  mirror.playerCryingAnimation = numbered_frames(2);
  int collapsed = 0;
  int step_done = 0;
  mirror.onPlayerCollapseStart.add([&] { ++collapsed; });
  mirror.interactionSteps[1].onCompleteAction.add([&] { ++step_done; });
  use_it();
  EXPECT_EQ(collapsed, 0);
  use_it();
  EXPECT_EQ(collapsed, 1);
  EXPECT_EQ(step_done, 1);
  EXPECT_TRUE(mirror.isPlayerCollapsed);
  EXPECT_FALSE(player->enabled());
  // The collapse closes the mirror for good: a third step exists, yet the use says nothing.
  EXPECT_EQ(use_it(), "");
}

TEST_F(Mirror, TheItemAtTheFirstUseCompletesItWithoutAStep) {
  mirror.preSuccessDialogue = lines({"before"});
  mirror.successDialogue = lines({"after"});
  mirror.crackSound = load_sound("mirror_crack");
  auto cleared = Material::unlit(nullptr);
  mirror.clearedMirrorMaterial = cleared;
  std::vector<std::string> order;
  mirror.onPreFinalAction.add([&] { order.push_back("final"); });
  mirror.onPreSuccessDialogueComplete.add([&] { order.push_back("said"); });
  mirror.onItemUseAction.add([&] { order.push_back("item"); });
  mirror.onSuccessAction.add([&] { order.push_back("success"); });
  // The item has to be carried before the first use. That use then takes the success path at once,
  // which is why interactionCount is still 0 at the end.
  quests->AddItem("photograph");
  EXPECT_EQ(use_it(), "before");
  // The second dialogue follows the first without another use, and the wait gives it time to start
  // and be typed.
  run_for(0.5F);
  EXPECT_EQ(shown(), "after");
  say_through();
  // The order matters to whatever listens: "final" comes before the first words are finished, and
  // "success" comes last.
  EXPECT_THAT(order, testing::ElementsAre("final", "said", "item", "success"));
  EXPECT_EQ(mirror.interactionCount, 0);
  EXPECT_EQ(mirror.mirrorRenderer->materials.front(), cleared);
  EXPECT_EQ(demon_alpha(), 0);
  EXPECT_EQ(take_warnings().size(), 1U) << "no achievements service here";
  EXPECT_EQ(use_it(), "");
  EXPECT_TRUE(quests->HasItem("photograph"));
}

TEST_F(Mirror, TheDemonFadesInAndBackFromWhereverItWas) {
  child.set_position({5, 0.62F, 0});
  // One second gives an alpha of roughly a half, so a full fade takes about two seconds and the
  // child leaves in the middle of it.
  run_for(1);
  const float halfway = demon_alpha();
  EXPECT_GT(halfway, 0.3F);
  EXPECT_LT(halfway, 0.7F);
  child.set_position({0, 0.62F, 0});
  run_frames(2);
  // Fading back must start from the current alpha. Starting from 1 would show here as a jump, two
  // frames after leaving.
  EXPECT_NEAR(demon_alpha(), halfway, 0.05F) << "no jump";
  run_for(2.1F);
  EXPECT_EQ(demon_alpha(), 0);
  EXPECT_NEAR(mirror.mirrorRenderer->own_material().color().a, 0.3F, 0.01F) << "the glass as it was";
}

TEST_F(Mirror, TheReflectionStandsMirroredAcrossTheGlass) {
  // The plane stands at z = 4, so a child at z is reflected at 2 * 4 - z, which puts z = 0 at 8.
  // His x and y stay the same.
  Object& plane = Object::create("Plane").set_position({0, 0, 4}).set_euler({0, 90, 0});
  Object& reflection = Object::create("Reflection");
  auto& mirroring = reflection.add<MirrorReflection>();
  mirroring.playerTransform = child;
  mirroring.mirrorTransform = plane;
  mirroring.reflectionSpriteRenderer = reflection.add<SpriteRenderer>();
  // A sprite and a flip that differ from an untouched renderer prove that both are copied from the
  // child.
  child.get<SpriteRenderer>()->sprite = numbered_frames(1).front();
  child.get<SpriteRenderer>()->flip_x = true;
  run_frames(2);
  EXPECT_THAT(reflection.position(), IsNear(Vec3{child.position().x, child.position().y, 8 - child.position().z}));
  EXPECT_EQ(mirroring.reflectionSpriteRenderer->sprite, child.get<SpriteRenderer>()->sprite);
  EXPECT_TRUE(mirroring.reflectionSpriteRenderer->flip_x);
}

}  // namespace
}  // namespace encerrado
