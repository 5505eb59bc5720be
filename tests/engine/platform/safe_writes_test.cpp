#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/platform/files.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A folder holding `saved.txt` with "old" in it, and no hook on the writes.
struct SafeWrite : testing::Test {
  files::TemporaryFolder folder;
  std::string path = folder.path() + "/saved.txt";

  SafeWrite() { EXPECT_FALSE(files::try_writing(path, "old")); }
  ~SafeWrite() override { files::before_write_step = nullptr; }

  /// What is in the folder besides the saved file.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator{folder.path()}) {
      if (entry.path() != path) names.push_back(entry.path().filename());
    }
    return names;
  }
};

void fail_at(files::WriteStep failing, std::errc cause) {
  files::before_write_step = [=](files::WriteStep step) {
    if (step == failing) throw std::system_error{std::make_error_code(cause)};
  };
}

TEST_F(SafeWrite, AStepThatFailsLeavesTheOldFileWholeAndNothingBesideIt) {
  using enum files::WriteStep;
  const std::pair<files::WriteStep, std::errc> failures[] = {
      {make_folder, std::errc::read_only_file_system},
      {create, std::errc::permission_denied},
      {create, std::errc::no_space_on_device},
      {write, std::errc::no_space_on_device},
      {write, std::errc::file_too_large},
      {sync, std::errc::io_error},
      {rename, std::errc::read_only_file_system},
  };
  for (const auto& [step, cause] : failures) {
    SCOPED_TRACE(static_cast<int>(step));
    fail_at(step, cause);
    EXPECT_EQ(files::try_writing(path, "new and longer"), std::make_error_code(cause));
    EXPECT_EQ(files::read(path), "old");
    EXPECT_THAT(leftovers(), IsEmpty());
  }
  // Where the folder cannot be synced, the file is saved all the same.
  fail_at(sync_folder, std::errc::invalid_argument);
  EXPECT_FALSE(files::try_writing(path, "new"));
  EXPECT_EQ(files::read(path), "new");
}

TEST_F(SafeWrite, AFolderThatIsAFileIsReportedAsNotWritable) {
  const std::string inside = path + "/preferences.toml";
  const SaveFailure failure{inside, files::try_writing(inside, "new")};
  EXPECT_TRUE(failure.not_writable()) << failure.cause.message();
  EXPECT_EQ(files::read(path), "old");
}

/// Whether a process that saves `bytes` was killed before the step, as it was made to be.
bool killed_at(files::WriteStep killing, const std::string& path, const std::string& bytes) {
  const pid_t child = fork();
  if (child == 0) {
    files::before_write_step = [killing](files::WriteStep next) {
      if (next == killing) std::raise(SIGKILL);
    };
    _exit(files::try_writing(path, bytes) ? 1 : 0);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// A process killed before each step leaves the old file or the new, whole, and the next save goes through.
TEST_F(SafeWrite, AKillAtAnyStepLeavesTheOldFileOrTheNewOne) {
  using enum files::WriteStep;
  const std::pair<files::WriteStep, const char*> kills[] = {
      {make_folder, "old"}, {create, "old"}, {write, "old"}, {sync, "old"}, {rename, "old"}, {sync_folder, "new"},
  };
  const std::string fresh(100000, 'n');
  for (const auto& [step, left] : kills) {
    SCOPED_TRACE(static_cast<int>(step));
    ASSERT_FALSE(files::try_writing(path, "old"));
    EXPECT_TRUE(killed_at(step, path, std::string{left} == "new" ? "new" : fresh));
    EXPECT_EQ(files::read(path), left);
  }
  EXPECT_FALSE(files::try_writing(path, fresh));
  EXPECT_EQ(files::read(path), fresh);
  EXPECT_THAT(leftovers(), IsEmpty());
}

TEST_F(SafeWrite, TheNextLaunchClearsWhatAKilledSaveLeft) {
  ASSERT_TRUE(killed_at(files::WriteStep::write, path, "new"));
  ASSERT_THAT(leftovers(), ElementsAre("saved.txt.tmp"));
  const DataFolder next_launch{folder.path()};
  EXPECT_THAT(leftovers(), IsEmpty());
  EXPECT_EQ(files::read(path), "old");
}

}  // namespace
}  // namespace encerrado
