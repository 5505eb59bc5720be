/*
 * Checks what the preferences and the configuration keep, refuse and report. The preference tests
 * set values, bring about a save by relaunching, losing focus or calling save, then read the file
 * or ask for the values again. The configuration test lays override text over the settings and
 * matches the errors it raises.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/input/input_devices.h"
#include "engine/platform/configuration.h"
#include "engine/platform/preferences.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Preferences : WorldTest {
  static std::string path() { return the<DataFolder>().file("preferences.toml"); }
};

TEST_F(Preferences, KeepTheirTypesAcrossLaunches) {
  preferences::set_int("Coins", -150);
  preferences::set_float("Sensitivity", 1.3F);
  preferences::set_string("odd \"key\".name", "строка\nс переносом");
  relaunch();
  EXPECT_EQ(preferences::get_int("Coins"), -150);
  EXPECT_EQ(preferences::get_float("Sensitivity"), 1.3F);
  EXPECT_EQ(preferences::get_string("odd \"key\".name"), "строка\nс переносом");
  // A value is not converted to another type: "Sensitivity" holds a float, so asking for an
  // integer gives the fallback 7.
  EXPECT_EQ(preferences::get_int("Sensitivity", 7), 7);
  EXPECT_EQ(preferences::get_string("Coins", "none"), "none");
}

TEST_F(Preferences, AreSavedWhenTheWindowLosesFocus) {
  preferences::set_int("Coins", 5);
  // The event is only posted here; the frame run next acts on it.
  the<InputDevices>().post(input_event::Focus{false});
  run_frames(1);
  EXPECT_THAT(files::read(path()).value_or(""), HasSubstr("Coins = 5"));
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndNeverOverwritten) {
  // On the second round the name ending in ".damaged" is already taken, so the new damaged file
  // has to go to ".damaged-2".
  for (const char* suffix : {".damaged", ".damaged-2"}) {
    files::write_safely(path(), std::string{"Coins = = "} + suffix);
    relaunch();
    EXPECT_EQ(preferences::get_int("Coins", 150), 150);
    EXPECT_THAT(files::read(path() + suffix).value_or(""), HasSubstr(suffix));
    EXPECT_THAT(take_warnings(), ElementsAre(HasSubstr("is damaged")));
  }
}

TEST_F(Preferences, AWriteThatRunsOutOfRoomKeepsTheOldFileAndSaysSo) {
  preferences::set_string("Name", "old");
  preferences::save();
  preferences::set_string("Name", std::string(4000, 'n'));

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // The hard limit stays as it was, because a process without privileges could not raise it again
  // afterwards.
  const rlimit cramped{100, before.rlim_max};
  // Growing a file past the limit raises SIGXFSZ, which ends the process by default; ignored, it
  // lets the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &cramped);
  preferences::save();
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("could not save")));
  EXPECT_THAT(files::read(path()).value_or(""), HasSubstr("old"));
  relaunch();  // there is room again, so quitting saves it
  EXPECT_EQ(preferences::get_string("Name").size(), 4000);
}

using Configuration = WorldTest;

TEST_F(Configuration, TakesAKnownSettingAndRefusesAnythingElseInOneLine) {
  configuration::override_with("store.library = 'Other'", "mine.toml");
  EXPECT_EQ(configuration::text("store.library"), "Other");

  const std::pair<const char*, const char*> faults[] = {
      {"store.libary = 'x'", "mine.toml: there is no setting store.libary"},
      {"store.library = 3", "mine.toml: store.library must be a text"},
      {"store = 'x'", "mine.toml: store must be a section"},
      {"\n[store", "mine.toml: line 2"},
  };
  for (const auto& [text, message] : faults) {
    EXPECT_THAT([&] { configuration::override_with(text, "mine.toml"); },
                testing::ThrowsMessage<FatalError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace encerrado
