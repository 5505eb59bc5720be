#include "engine/platform/window.h"

#include <cstdlib>

#include "engine/core/error.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

/// Sets an environment variable, or unsets it for null, for as long as it lives.
class Setting {
public:
  Setting(const char* name, const char* value) : name_{name} {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Setting() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;

private:
  const char* name_;
  std::optional<std::string> old_;
};

// A display that is named but cannot be reached was tried by hand: the display library keeps a little of what it
// started for it, which the leak check would count.
TEST(Window, WithoutADisplayStopsWithOneLineAndNothingElse) {
  const Setting wayland{"WAYLAND_DISPLAY", nullptr};
  const Setting driver{"SDL_VIDEODRIVER", nullptr};
  const Setting runtime{"XDG_RUNTIME_DIR", nullptr};
  const Setting display{"DISPLAY", nullptr};
  testing::internal::CaptureStderr();
  EXPECT_THAT([] { Window{{}}; }, testing::ThrowsMessage<FatalError>(
                                      testing::StrEq("no display: neither DISPLAY nor WAYLAND_DISPLAY names one")));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace encerrado
