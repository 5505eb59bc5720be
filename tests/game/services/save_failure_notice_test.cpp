/*
 * Makes the writing of preferences fail on purpose and follows the error to the log and to the
 * notice the player sees. A hook called before each write step throws the chosen system error. The
 * hook is global and must be cleared afterwards, which the fixture's destructor does.
 */
#include "game/services/save_failure_notice.h"

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "game/text/manager_idioma.h"
#include "scenes/managers.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void fail_at(files::WriteStep failing, std::errc cause) {
  // Captures by copy, since the hook is called long after this function has returned.
  files::before_write_step = [=](files::WriteStep step) {
    if (step == failing) throw std::system_error{std::make_error_code(cause)};
  };
}

struct SaveFailures : WorldTest {
  SaveFailures() {
    scenes::add_managers();
    wake();
  }
  ~SaveFailures() override { files::before_write_step = nullptr; }

  static const Object& panel() { return *SaveFailureNotice::Instance->panel; }
  static std::string cause() { return SaveFailureNotice::Instance->causeText->text; }
};

TEST_F(SaveFailures, AreLoggedOnceAndShownToThePlayerInTheirLanguage) {
  fail_at(files::WriteStep::write, std::errc::no_space_on_device);
  // Three failures with the same cause make one log entry.
  for (int coins : {1, 2, 3}) {
    preferences::set_int("Coins", coins);
    preferences::save();
  }
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("preferences.toml: No space left on device")));
  run_frames(1);
  EXPECT_TRUE(panel().active());
  EXPECT_EQ(cause(), "The disk is full.");
  ManagerIdioma::managerIdioma->CambiarIdioma("es");
  // The text already on screen changes with the language; the code "es" selects the Russian texts
  // here.
  EXPECT_EQ(cause(), "Диск заполнен.");

  fail_at(files::WriteStep::rename, std::errc::read_only_file_system);
  // A different cause is logged anew and replaces the text shown.
  preferences::save();
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("Read-only file system")));
  EXPECT_EQ(cause(), "В папку данных игры нельзя записать.");
  run_for(SaveFailureNotice::Instance->shownFor + 0.5F);
  EXPECT_FALSE(panel().active());

  // Once there is room again, what was not saved is.
  files::before_write_step = nullptr;
  // Nothing is set again: the last value, 3, was still held in memory and is written now.
  preferences::save();
  relaunch();
  EXPECT_EQ(preferences::get_int("Coins"), 3);
}

}  // namespace
}  // namespace encerrado
