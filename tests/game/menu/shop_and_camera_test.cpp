/*
 * Exercises the menu's shop, skin preview, money counter, camera glide and gesture adapters, each
 * through a fixture that makes the components as fields and links them in its constructor. A
 * purchase goes from a button's click through the shared CoinManager into what is stored, and
 * components made after a relaunch show what was kept. Where a test depends on start-up, it runs a
 * frame or calls on_start before it looks at the result.
 */
#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"
#include "game/menu/coins.h"
#include "game/menu/menu_camera.h"
#include "game/menu/pointer_listeners.h"
#include "game/menu/skins.h"
#include "game/text/manager_idioma.h"
#include "support/pointing.h"
#include "support/service_test.h"
#include "support/sound_test.h"

namespace encerrado {
namespace {

/// Coins, the two skins for sale and the special object, as the menu has them.
struct Shop : ServiceTest {
  Shop() {
    // Both sellers spend from the same purse, so buying from one lowers what is left for the
    // other.
    shop.coinManager = special.coinManager = coins;
    shop.skinButton1 = button();
    shop.skinButton2 = button();
    shop.errorSound = error;
    special.actionButton = button();
    special.specialObject = Object::create("Lantern");
    special.audioSource = error;
    special.errorSound = error.clip = tone(0.2F);
  }

  // Fields are initialised in this order before the constructor's body runs, so the body can link
  // them to one another. After a relaunch the tests make new components instead of going back to
  // these.
  ManagerIdioma& language = make<ManagerIdioma>();
  CoinManager& coins = make<CoinManager>();
  AudioSource& error = make<AudioSource>();
  SkinPurchaseManager& shop = make<SkinPurchaseManager>();
  CoinButtonHandler& special = make<CoinButtonHandler>();
};

TEST_F(Shop, OneHundredAndFiftyCoinsBuyOneThingAndTheBoughtSkinStaysBought) {
  coins.coinText = panel().add<Text>();
  run_frames(1);
  EXPECT_EQ(coins.coinText->text, "Coins: 150");
  EXPECT_FALSE(special.specialObject->active());

  // The first skin costs 100 and takes the purse from 150 to 50. The second then fails: the error
  // sounds, and both the coins and its button stay as they were.
  shop.skinButton1->clicked();
  EXPECT_EQ(coins.GetCoins(), 50);
  EXPECT_FALSE(shop.skinButton1->interactable);
  shop.skinButton2->clicked();
  EXPECT_EQ(coins.GetCoins(), 50);
  EXPECT_TRUE(shop.skinButton2->interactable);
  EXPECT_TRUE(error.playing());
  special.CheckAndActivateSpecialObject();
  EXPECT_FALSE(special.specialObject->active());
  EXPECT_EQ(coins.coinText->text, "Coins: 50");
  language.CambiarIdioma("es");
  EXPECT_EQ(coins.coinText->text, "Coins: 50") << "it is the same in every language";

  // The new components are given links and nothing else, so the 50 coins and the disabled first
  // button can only come from what was stored before the relaunch.
  relaunch();
  Object& menu = add_canvas("Menu").object();
  auto& again = make<SkinPurchaseManager>();
  again.coinManager = make<CoinManager>();
  again.skinButton1 = add_widget(menu, "Skin 1").add<Button>();
  again.skinButton2 = add_widget(menu, "Skin 2").add<Button>();
  run_frames(1);
  EXPECT_EQ(again.coinManager->GetCoins(), 50);
  EXPECT_FALSE(again.skinButton1->interactable);
  EXPECT_TRUE(again.skinButton2->interactable);
}

TEST_F(Shop, TheSpecialObjectIsBoughtForTheHouse) {
  run_frames(1);
  special.actionButton->clicked();
  EXPECT_TRUE(special.specialObject->active());
  EXPECT_EQ(coins.GetCoins(), 50);
  relaunch();
  // This manager has no link to the shop. Its object starts hidden and is switched on by the
  // stored purchase alone.
  auto& house = make<SpecialObjectManager>();
  house.specialObject = Object::create("Lantern in the house").set_active(false);
  run_frames(1);
  EXPECT_TRUE(house.specialObject->active());
}

TEST_F(Shop, TheRuneStatusCountsTheRunesAndAllFourteenOpenTheSpecialButton) {
  // One short of the limit, the limit itself, and none. The empty case follows the full one, so a
  // status carried over from it would show.
  for (const auto& [runes, shown, open] : {std::tuple{13, "Runes Collected: 13/14", false},
                                           {14, "All Runes Collected!", true},
                                           {0, "Runes Collected: 0/14", false}}) {
    relaunch();
    // Stored before the controller is made, so the count is there at whatever point of its
    // start-up it is read.
    preferences::set_int("RuneCount", runes);
    auto& language = make<ManagerIdioma>();
    auto& status = make<MenuController>();
    status.specialButton = Object::create("Skins button");
    status.runeStatusText = make<Text>();
    run_frames(1);
    language.CambiarIdioma("es");
    EXPECT_EQ(status.runeStatusText->text, shown) << "in every language";
    EXPECT_EQ(status.specialButton->active(), open);
  }
}

/// Three skins on a preview model with a body and an eye slot.
struct Skins : WorldTest {
  Skins() {
    for (int i = 0; i < 3; ++i) {
      changer.materials.push_back(Material::lit(nullptr, Color::grey(0.1F * static_cast<float>(i))));
      changer.eyeMaterials.push_back(Material::lit(nullptr, colors::white));
    }
    // Slot 0 takes the body's material and slot 1 the eyes' material of the same index, so the
    // model needs both.
    model.materials = {Material::lit(nullptr), Material::lit(nullptr)};
    changer.targetModels = {model.object()};
  }

  MaterialChanger& changer = make<MaterialChanger>();
  MeshRenderer& model = make<MeshRenderer>();
};

TEST_F(Skins, ThePickedSkinIsWornAndRemembered) {
  run_frames(1);
  EXPECT_EQ(model.materials[0], changer.materials[0]);
  changer.SetMaterialIndex(2);
  EXPECT_EQ(model.materials[0], changer.materials[2]);
  EXPECT_EQ(model.materials[1], changer.eyeMaterials[2]);
  EXPECT_EQ(preferences::get_int("SelectedSkinIndex"), 2);

  // Three skins give the indices 0 to 2. An index of 3 is one past the end: it logs one error and
  // leaves skin 2 chosen.
  changer.SetMaterialIndex(3);
  EXPECT_EQ(take_errors().size(), 1);
  EXPECT_EQ(changer.currentMaterialIndex, 2);
}

TEST_F(Skins, AStoredSkinThatIsNoneOfThemShowsTheFirst) {
  // 7 lies above the range and -2 below it, and both fall back to 0. Calling on_start directly
  // repeats the start-up on the same component for each value.
  for (const int stored : {7, -2}) {
    preferences::set_int("SelectedSkinIndex", stored);
    // The slot may already hold the first skin, and then the check would pass without on_start
    // having put anything there.
    model.materials[0] = nullptr;
    changer.on_start();
    EXPECT_EQ(changer.currentMaterialIndex, 0) << stored;
    EXPECT_EQ(model.materials[0], changer.materials[0]) << stored;
  }
}

struct Counter : WorldTest {
  Text& shown = make<Text>();
  MoneyCounter& counter = shown.object().add<MoneyCounter>();
};

TEST_F(Counter, CountsUpByAHundredAndFromNothingWhenItIsNoNumber) {
  run_frames(1);
  // The count is read back from the label's own text. 12abc gives 100 and not 112, because digits
  // followed by letters count as no number at all.
  for (const auto& [before, after] : {std::pair{"250", "350"}, {"", "100"}, {"lots", "100"}, {"12abc", "100"}}) {
    shown.text = before;
    counter.AddMoney();
    EXPECT_EQ(shown.text, after) << before;
  }
}

/// The camera and two viewpoints.
struct Glide : WorldTest {
  Glide() {
    camera.transforming = Object::create("First").set_position({12, 0, 0});
    // A yaw of 90 degrees turns the camera's forward to the right axis, which is checked when the
    // glide ends.
    camera.rotationFirst = {0, 90, 0};
    camera.audioWhooshCamera = whoosh;
    camera.whooshTransitions = {tone(0.5F)};
  }

  MenuCameraTransform& camera = make<MenuCameraTransform>();
  // Declared after the camera, because its initialiser adds the source to the camera's object.
  AudioSource& whoosh = camera.object().add<AudioSource>();
};

TEST_F(Glide, EachFrameCoversAFixedShareOfWhatIsLeftAndTheLastSnaps) {
  run_frames(1);
  camera.StartTrandrp();
  EXPECT_TRUE(whoosh.playing());
  run_frames(1);
  EXPECT_NEAR(camera.object().position().x, 1, 1e-4F) << "a twelfth of the way at 60 frames a second";
  // A fixed share never arrives by itself: of 12 the first frame covers 1, the next a twelfth of
  // the remaining 11, and so on. The exact equality below therefore holds only because the last
  // step snaps to the target.
  EXPECT_TRUE(run_until([&] { return !camera.isMoving; }, 10));
  EXPECT_EQ(camera.object().position(), Vec3(12, 0, 0));
  EXPECT_THAT(camera.object().forward(), IsNear(axis::right));
}

TEST_F(Glide, AWhooshThatIsNotThereMovesTheCameraSilently) {
  camera.transformingBack = camera.transforming;
  camera.whooshTransitions.resize(1);
  run_frames(1);
  // The list holds a single clip, which the outward trip plays. The way back has none of its own,
  // and that costs the sound but not the move.
  camera.StartTrandrpBack();
  run_frames(2);
  EXPECT_FALSE(whoosh.playing());
  EXPECT_GT(camera.object().position().x, 0);
}

/// A button with the gesture adapters on it.
struct Gestures : ServiceTest {
  Button& pressed = button();
  // Both listeners sit on the button's own object, so one touch reaches the button and both of
  // them.
  ButtonLongPressListener& long_press = pressed.object().add<ButtonLongPressListener>();
  ButtonDoubleClickListener& double_click = pressed.object().add<ButtonDoubleClickListener>();
  int long_presses = 0;
  int double_clicks = 0;

  Gestures() {
    long_press.onLongPress.add([this] { ++long_presses; });
    double_click.onDoubleClick.add([this] { ++double_clicks; });
  }

  // Presses and releases at the same spot. The frame at the end lets the release be handled before
  // the caller reads a count.
  void hold(float seconds) {
    set_finger(1, input_event::Finger::Action::down, middle_of(pressed.object()));
    run_for(seconds);
    set_finger(1, input_event::Finger::Action::up, middle_of(pressed.object()));
    run_frames(1);
  }
};

TEST_F(Gestures, ALongPressFiresOnceWhenHeldLongEnough) {
  run_frames(1);
  hold(0.3F);
  EXPECT_EQ(long_presses, 0);
  // The count is 1 after both holds: the short one added nothing, and neither the rest of the long
  // one nor its release fired again.
  hold(2);
  EXPECT_EQ(long_presses, 1);
}

TEST_F(Gestures, TwoQuickClicksMakeADoubleClickAndSlowOnesDoNot) {
  run_frames(1);
  for (const auto& [apart, fired] : {std::pair{0.2F, 1}, {0.6F, 0}}) {
    double_clicks = 0;
    tap_on(*this, pressed.object());
    run_for(apart);
    tap_on(*this, pressed.object());
    // This second outlasts the double-click window, so the last click of one pass cannot pair with
    // the first of the next.
    run_for(1);
    EXPECT_EQ(double_clicks, fired) << apart;
  }
}

TEST_F(Gestures, AButtonThatCannotBePressedFiresNothing) {
  run_frames(1);
  pressed.interactable = false;
  hold(1);
  tap_on(*this, pressed.object());
  tap_on(*this, pressed.object());
  // Each listener has to heed the button's interactable flag itself. Neither count goes below 0,
  // so the sum is 0 only if both are.
  EXPECT_EQ(long_presses + double_clicks, 0);
}

}  // namespace
}  // namespace encerrado
