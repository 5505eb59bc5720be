/*
 * Checks when component hooks run, when destruction takes effect, what searches return, how scenes
 * replace one another and how sequences run. Witness components write their hooks as lines into
 * one story shared by the whole file. A test advances the world with run_frames or run_for and
 * then compares told(), which hands over the lines and empties the story. Lines that a test
 * doesn't care about must therefore be drained by an extra told() before the part it checks.
 */
#include "support/world_test.h"

namespace encerrado {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using Story = std::vector<std::string>;

struct Witness : Component {
  Witness(Story& story, std::string name) : story{story}, name{std::move(name)} {}
  void on_create() override { story.push_back(name + " create"); }
  void on_enable() override { story.push_back(name + " enable"); }
  void on_start() override { story.push_back(name + " start"); }
  void on_frame() override { story.push_back(name + " frame"); }
  void on_disable() override { story.push_back(name + " disable"); }
  void on_destroy() override { story.push_back(name + " destroy"); }

  // Held by reference and still written to in on_destroy, so the vector must outlive the
  // component.
  Story& story;
  std::string name;
};

struct Manager : Component {
  static inline Ref<Manager> instance;
  static inline Lasting<int> starts;
  void on_create() override { keep_first_across_scenes(instance, *this); }
  // Counted for the class and not for one object, so a second copy that started would make it 2.
  void on_start() override { ++*starts; }
};

struct Plain : Component {};

Story story;

struct Lifecycle : WorldTest {
  // The story outlives each fixture, so whatever the test before left unread is dropped here.
  Lifecycle() { story.clear(); }
  static Story told() { return std::exchange(story, {}); }
};

TEST_F(Lifecycle, HooksFollowTheOrderOfBuildingAndTheSwitches) {
  auto& a = make<Witness>({}, story, "a");
  auto& b = make<Witness>({}, story, "b");
  // c's object is switched off before the Witness is added, which holds back even its create; b
  // has just its component switched off, so it is created but neither enabled nor started.
  auto& c = a.object().add_child("c").set_active(false).add<Witness>(story, "c");
  b.set_enabled(false);
  run_frames(1);
  EXPECT_THAT(told(), ElementsAre("a create", "a enable", "b create", "a start", "a frame"));

  c.object().set_active(true);
  a.object().set_active(false);
  b.set_enabled(true);
  run_frames(1);
  // Switching c's object on creates and enables it at once. Switching a's object off then takes
  // its child c down too, parent first. c was never on during a frame, so it has no start line,
  // while b starts just before its first frame.
  EXPECT_THAT(told(), ElementsAre("c create", "c enable", "a disable", "c disable", "b enable", "b start", "b frame"));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
  Object& parent = Object::create("parent").set_tag("Marked");
  const Ref child = parent.add_child("child").add<Witness>(story, "w");
  run_frames(1);
  parent.destroy();
  EXPECT_TRUE(child);
  // Drops the lines of the first frame, so that the next comparison holds the frame of destruction
  // alone.
  told();
  run_frames(1);
  EXPECT_THAT(told(), ElementsAre("w frame", "w disable", "w destroy"));
  make<Plain>();  // takes over the freed slots
  // The new object may sit in the old one's slot, so a reference must tell the two apart and not
  // merely find the slot in use.
  EXPECT_FALSE(child);
  EXPECT_FALSE(find<Witness>() || find_named("child") || find_tagged("Marked"));
}

TEST_F(Lifecycle, WhatIsDestroyedLeavesEveryListAndTheRestStayInOrder) {
  // One goes, as a creak's object does, and then a scene's worth; each from a parent that stays.
  for (const int doomed : {1, 20}) {
    Object& parent = Object::create("parent");
    std::vector<Object*> children;
    for (int i = 0; i < 30; ++i) {
      Object& child = parent.add_child("alike");
      child.set_tag("Marked").add<Witness>(story, std::to_string(i));
      children.push_back(&child);
    }
    Object& keeper = Object::create("keeper");
    Witness& lone = keeper.add<Witness>(story, "lone");
    keeper.add<Plain>();
    EXPECT_EQ(find_all<Witness>().size(), 31);  // so that the class has a list of its own
    run_frames(1);
    told();

    // Takes the even places first and then the odd ones, never one twice: i = 14 gives 28, i = 15
    // gives 0 + 1 = 1 and i = 19 gives 9. With 20 doomed, the children 11, 13 and so on up to 29
    // remain.
    for (int i = 0; i < doomed; ++i) children[static_cast<std::size_t>(2 * i % 30 + (2 * i >= 30))]->destroy();
    lone.destroy();
    // The doomed still have their frame hook in this frame and go at its end; the next frame is
    // heard from the rest alone. For 20 doomed that makes 31 + 10 = 41 frame lines.
    run_frames(1);
    run_frames(1);

    const std::size_t left = 30 - static_cast<std::size_t>(doomed);
    EXPECT_EQ(parent.children().size(), left);
    EXPECT_EQ(find_all<Witness>().size(), left);
    EXPECT_EQ(find_all_tagged("Marked").size(), left);
    EXPECT_TRUE(find_named("alike"));
    EXPECT_EQ(keeper.components().size(), 1);
    const Story heard = told();
    EXPECT_EQ(std::ranges::count_if(heard, [](const std::string& line) { return line.ends_with(" frame"); }),
              31 + static_cast<long>(left));  // everyone's last frame before the end of it, then the rest's
    // The names are numbers given in order of creation, so rising numbers show that removal did
    // not shuffle the children.
    for (std::size_t i = 1; i < parent.children().size(); ++i) {
      EXPECT_LT(std::stoi(parent.children()[i - 1]->get<Witness>()->name),
                std::stoi(parent.children()[i]->get<Witness>()->name));
    }
    parent.destroy();
    keeper.destroy();
    run_frames(1);
    told();
  }
}

TEST_F(Lifecycle, SearchesFindActiveObjectsByBaseClass) {
  make<Plain>().object().set_active(false);
  auto& disabled = make<Plain>();
  disabled.set_enabled(false);
  // An object that is switched off hides its components from a search, but a component's own
  // switch does not.
  EXPECT_TRUE(find<Component>() == &disabled);
  make<Plain>();
  EXPECT_EQ(find_all<Component>().size(), 2);
  EXPECT_EQ(find_all<Plain>(Inactive::include).size(), 3);
}

TEST_F(Lifecycle, AKeptManagerOutlivesScenesAndItsCopyNeverStarts) {
  const auto build = [] {
    make<Manager>();
    make<Plain>();
  };
  stage::set_scenes({{0, "one", build}, {1, "two", build, [] {}}});
  load_scene("one");
  const Ref first = find<Manager>();
  const Ref plain = find<Plain>();
  stage::load_in_background("two");
  run_frames(3);
  EXPECT_EQ(stage::current_index(), 1);
  // Both scenes build a Manager and a Plain. The Plain of the first goes with its scene, while the
  // Manager that stays is the first one, and the copy from the second scene is gone without having
  // added to starts.
  EXPECT_TRUE(first && !plain);
  EXPECT_EQ(find_all<Manager>().size(), 1);
  EXPECT_EQ(Manager::starts, 1);
}

TEST_F(Lifecycle, AScenesBuildIndexIsItsOwnAndAMissingOneChangesNothing) {
  stage::set_scenes({{0, "menu", [] {}}, {4, "ending", [] { make<Plain>(); }}});
  load_scene("menu");
  stage::load(4);
  run_frames(1);
  EXPECT_EQ(stage::current(), "ending");
  EXPECT_EQ(stage::current_index(), 4);

  // 1 would be the place of "ending" in the list, but a scene answers to its own number, here 4.
  // The failed load logs an error and leaves the current scene and its one Plain alone.
  stage::load(1);
  run_frames(1);
  EXPECT_THAT(take_errors(), testing::ElementsAre(testing::HasSubstr("no scene 1")));
  EXPECT_EQ(stage::current_index(), 4);
  EXPECT_EQ(find_all<Plain>().size(), 1);

  EXPECT_THROW(stage::set_scenes({{0, "menu", [] {}}, {0, "other", [] {}}}), FatalError);
}

TEST_F(Lifecycle, SequencesAndDelayedCallsFollowTheirOwnRules) {
  auto& owner = make<Plain>();
  wake();
  // The parameters are taken by value because the coroutine keeps them while it is suspended;
  // references to the temporaries passed below would dangle.
  const auto tell_after = [](Wait wait, std::string what) -> Sequence {
    co_await wait;
    story.push_back(what);
  };
  owner.start(tell_after(seconds(1), "game"));
  owner.start(tell_after(real_seconds(1), "real"));
  owner.set_enabled(false);
  clock::set_scale(0);
  run_for(1.1F);
  // At scale 0 game time stands still, so just the wait in real time ends, and it does so although
  // its owner is disabled.
  EXPECT_THAT(told(), ElementsAre("real"));

  clock::set_scale(1);
  owner.after(0.5F, [] { story.emplace_back("delayed"); });
  owner.object().set_active(false);
  run_for(2);
  // The two seconds would be enough for "game" as well, but switching the object off silences its
  // sequence; the delayed call comes all the same.
  EXPECT_THAT(told(), ElementsAre("delayed"));
}

TEST_F(Lifecycle, AStoppedSequenceFinishesItsStepAndAFailedOneEndsAlone) {
  auto& owner = make<Plain>();
  wake();
  // A coroutine reads its captures through the closure, which is a temporary here, so start has to
  // keep the closure alive until the sequence ends. The word lives on the heap, and reading it
  // from a dead closure would touch freed memory.
  owner.start([&owner, word = std::string{"a word too long to be stored inline"}]() -> Sequence {
    co_await tween(0.1F, [](float) {});
    // Stopping from within does not cut the running step short: the word is still told, and the
    // sequence ends at the next co_await.
    owner.stop_sequences();
    story.push_back(word);
    co_await next_frame();
    story.emplace_back("too far");
  });
  make<Plain>().start([]() -> Sequence {
    co_await next_physics_step();
    Ref<Object> {
    } -> destroy();
  });
  run_for(1);
  EXPECT_THAT(told(), ElementsAre(HasSubstr("a word")));
  EXPECT_THAT(take_errors(), ElementsAre("Plain: went through an empty reference to Object"));
}

TEST_F(Lifecycle, ATweenCountsTheFrameItStartsInWhereOneFromTheStartBeginsAtNought) {
  // Started in a frame, as a game's hook starts them, so that the frame's time is there to count.
  struct Starter : Component {
    std::vector<float> counted;
    std::vector<float> from_start;
    void on_frame() override {
      // The first tween reports a share in the very frame that starts it, so this is enough to
      // start both just once.
      if (!counted.empty()) return;
      start(tween(0.04F, [this](float share) { counted.push_back(share); }));
      start(tween_from_start(0.04F, [this](float share) { from_start.push_back(share); }));
    }
  };
  auto& owner = make<Starter>();
  wake();
  run_frames(4);
  const std::vector<float>& counted = owner.counted;
  const std::vector<float>& from_start = owner.from_start;
  // The share of the tween that one frame covers. With a frame of 1/60 s it is 0.417, so the
  // shares run 0.417, 0.833 and then 1, since 1.25 is capped. The other tween reports 0 first and
  // needs a fourth frame.
  const float frame = frame_time / 0.04F;
  EXPECT_THAT(counted, ElementsAre(FloatNear(frame, 1e-4), FloatNear(2 * frame, 1e-4), 1));
  EXPECT_THAT(from_start, ElementsAre(0, FloatNear(frame, 1e-4), FloatNear(2 * frame, 1e-4), 1));
}

}  // namespace
}  // namespace encerrado
