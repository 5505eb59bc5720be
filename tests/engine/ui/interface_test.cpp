/*
 * Plays a finger, a mouse and a keyboard against widgets on a canvas, and checks layout, clicks
 * and lettering. Input is posted or set first and takes effect in the next frame, so the tests run
 * a frame before looking. The drawn tests at the end take pictures instead, to see that fills and
 * letters reach the screen.
 */
#include "engine/platform/screen.h"
#include "engine/render/overlay.h"
#include "engine/ui/fonts.h"
#include "engine/ui/ui.h"
#include "scenes/widgets/widgets.h"
#include "support/picture_test.h"
#include "support/pointing.h"

namespace encerrado {
namespace {

using Action = input_event::Finger::Action;
using testing::ElementsAre;

const Layout row = Layout::at(anchor::centre, {0, 0}, {400, 60});

// The root is taken from the canvas, so the canvas has to be declared first.
struct Widgets : WorldTest {
  Canvas& canvas = add_canvas("Canvas");
  Object& root = canvas.object();
};

TEST_F(Widgets, KeepToTheirAnchorsOnEveryScreen) {
  const Object& corner = add_widget(root, "Corner", Layout::at(anchor::top_right, {-20, -20}, {100, 50}));
  // A canvas scales by the smaller of width / 1280 and height / 720. At 2400 by 1080 that is 1.5,
  // so the middle is (20 + 50) * 1.5 = 105 from the right and (20 + 25) * 1.5 = 67.5 from the top,
  // at (2295, 1012.5). The tall screen is bound by its width and scales by 0.5.
  const std::pair<PixelSize, Vec2> cases[] = {
      {{1280, 720}, {1210, 675}}, {{2400, 1080}, {2295, 1012.5F}}, {{640, 1000}, {605, 977.5F}}};
  for (const auto& [size, middle] : cases) {
    screen().headless_size = size;
    EXPECT_THAT(Vec3(middle_of(corner), 0), IsNear({middle, 0}, 0.01F));
  }
}

TEST_F(Widgets, AClickReachesOnlyTheTopmostControlThatCanTakeIt) {
  int clicks = 0;
  Button& button = scenes::add_button(root, {"Go", "Вперёд"}, row);
  button.clicked.add([&] { ++clicks; });
  // The panel is on a canvas of a higher order, so it takes the tap although it has nothing to
  // click.
  Object& cover = scenes::add_panel(add_canvas("Above", 1).object(), "Cover", {});
  const auto lands = [&] {
    tap_on(*this, button.object());
    // Putting the count back to zero lets each call judge its own tap, and a double click would
    // fail as well.
    return std::exchange(clicks, 0) == 1;
  };
  EXPECT_FALSE(lands());
  cover.set_active(false);
  EXPECT_TRUE(lands());

  set_finger(1, Action::down, middle_of(button.object()));
  set_finger(1, Action::up, {0, 0});
  run_frames(1);
  EXPECT_EQ(clicks, 0) << "the finger slid off";

  button.interactable = false;
  EXPECT_FALSE(lands());
  button.interactable = true;
  canvas.set_enabled(false);
  EXPECT_FALSE(lands());
}

TEST_F(Widgets, AColumnClosesUpWhereARowIsHidden) {
  auto& column = root.add<Column>();
  column.top = 10;
  column.step = 50;
  for (const char* name : {"First", "Second", "Third"}) {
    column.rows.push_back(add_widget(root, name, Layout::at(anchor::top, {0, 0}, {100, 40})).get<Widget>());
  }
  const auto offsets = [&] {
    // The column moves its rows when a frame runs, not when one is hidden. Row n is at -(10 + 50 *
    // n), counting only the visible ones, so the third rises from -110 to -60.
    run_frames(1);
    std::vector<float> ys;
    for (const Ref<Widget>& row : column.rows) ys.push_back(row->layout.offset.y);
    return ys;
  };
  EXPECT_THAT(offsets(), ElementsAre(-10, -60, -110));
  column.rows[1]->object().set_active(false);
  EXPECT_EQ(offsets()[2], -60);
  column.rows[1]->object().set_active(true);
  EXPECT_THAT(offsets(), ElementsAre(-10, -60, -110));
}

TEST_F(Widgets, TheMouseIsFreeWhileThereIsSomethingToClickOrNoFocus) {
  Object& button = scenes::add_button(root, {"Back", "Назад"}, row).object();
  // The request stands while the button holds it off: once the button is hidden, the pointer is
  // captured without being asked for again.
  input::capture_pointer(true);
  run_frames(1);
  EXPECT_FALSE(input::pointer_captured());
  button.set_active(false);
  run_frames(1);
  EXPECT_TRUE(input::pointer_captured());
  the<InputDevices>().post(input_event::Focus{false});
  run_frames(1);
  EXPECT_FALSE(input::pointer_captured());
}

TEST_F(Widgets, SlidersDropdownsAndFieldsFollowThePlayer) {
  Slider& slider = scenes::add_slider(root, {"Level", "Уровень"}, Layout::at(anchor::top, {0, 0}, {400, 60}), 1, 3);
  set_finger(1, Action::down, middle_of(slider.object()));
  run_frames(1);
  EXPECT_NEAR(slider.value(), 2, 0.01F);
  // The finger went down on the slider, so it keeps control far outside it, and the value stops at
  // the end of the range, 3.
  set_finger(1, Action::move, {5000, 0});
  run_frames(1);
  EXPECT_EQ(slider.value(), 3);

  const Layout lowest = Layout::at(anchor::bottom, {0, 0}, {400, 60});
  // Placed at the very bottom, the dropdown leaves no room for its list to open downwards.
  Dropdown& dropdown = scenes::add_dropdown(root, "Choice", {{"One", "Раз"}, {"Two", "Два"}}, lowest);
  tap_on(*this, dropdown.object());
  const Ref last_row = dropdown.list()->descendant("Two");
  EXPECT_GT(middle_of(*last_row).y, 0) << "the list stays on the screen";
  tap_on(*this, *last_row);
  EXPECT_EQ(dropdown.caption->text, "Two");
  EXPECT_FALSE(dropdown.list());

  TextField& field = scenes::add_text_field(root, {"Code", "Код"}, row);
  // The field takes the typed text without being tapped first. Backspace then removes one whole
  // letter, which is two bytes in UTF-8.
  the<InputDevices>().post(input_event::Typed{"мама"});
  run_frames(1);
  tap_key(*this, Key::backspace);
  EXPECT_EQ(field.text, "мам");
}

TEST_F(Widgets, TextWrapsAtSpacesAndShrinksBeforeItOverflows) {
  const Lettering words{.text = "дверь заперта снаружи", .font_size = 30};
  const Typeset roomy = typeset(words, {{0, 0}, {140, 200}});
  EXPECT_TRUE(roomy.fits);
  EXPECT_EQ(roomy.font_size, 30);
  // At this width each of the three words gets a line of its own, with no need to shrink.
  EXPECT_FLOAT_EQ(roomy.extent.y, 3 * 30 * words.line_spacing);

  const Typeset tight = typeset(words, {{0, 0}, {260, 40}});
  EXPECT_TRUE(tight.fits && tight.font_size < 30 && tight.extent.x <= 260);
  EXPECT_FALSE(typeset(words, {{0, 0}, {50, 40}}).fits);
  // The tags take up no letters, while "<3" is no tag and stays: a, < and 3 make three.
  EXPECT_EQ(typeset({.text = "<b>a</b><3", .rich = true}, {{0, 0}, {500, 50}}).letters.size(), 3);
}

using DrawnWidgets = PictureTest;

TEST_F(DrawnWidgets, ImagesFillAndLettersShow) {
  Object& root = add_canvas("Canvas").object();
  Image& bar = scenes::add_curtain(root, "Bar", colors::red);
  bar.fill_amount = 0.5F;
  const Bitmap half = picture();
  EXPECT_THAT(half.at(20, 45), LooksLike(colors::red));
  EXPECT_THAT(half.at(140, 45), LooksLike(colors::black));

  // With the bar off, any green in the average comes from the letter.
  bar.set_enabled(false);
  add_widget(root, "Text").add<Text>("Ж", 500);
  EXPECT_GT(picture().average().g, 0.03F);
}

TEST_F(DrawnWidgets, ALetterLooksTheSameOnceItsPageHasGrown) {
  constexpr int pixel_size = 60;
  // Looked up afresh for each drawing, because growing replaces the page's texture and moves the
  // letter's place within it.
  const auto letter = [] { return the<Fonts>().glyph(FontStyle::bold, U'Ж', pixel_size); };
  the<Overlay>().drawing.add([&letter](Painter& painter) {
    const Fonts::Glyph glyph = letter();
    painter.rectangle(glyph.texture, {{10, 10}, {80, 80}}, colors::white, {glyph.uv.min, glyph.uv.max});
  });
  const Bitmap before = picture();
  const auto first_page = letter().texture;
  // Some 120 more glyphs at this size are what forces the page to grow.
  for (char32_t other = U'A'; other <= U'z'; ++other) the<Fonts>().glyph(FontStyle::bold, other, pixel_size);
  for (char32_t other = U'А'; other <= U'я'; ++other) the<Fonts>().glyph(FontStyle::bold, other, pixel_size);

  ASSERT_NE(letter().texture, first_page) << "the page did not grow";
  EXPECT_GT(letter().texture->size().height, first_page->size().height);
  // Two blank pictures would also be equal, so the letter must be shown to be there.
  EXPECT_GT(before.average().g, 0.02F);
  EXPECT_EQ(picture().rgba, before.rgba);
}

}  // namespace
}  // namespace encerrado
