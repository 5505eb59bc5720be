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

TEST(Window, WithoutADisplayStopsWithOneLineAndNothingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "no display: neither DISPLAY nor WAYLAND_DISPLAY names one"},
      {":9999", "no display: the display :9999 cannot be reached"},
  };
  const Setting wayland{"WAYLAND_DISPLAY", nullptr};
  const Setting driver{"SDL_VIDEODRIVER", nullptr};
  const Setting runtime{"XDG_RUNTIME_DIR", nullptr};
  for (const auto& [display, line] : cases) {
    const Setting named{"DISPLAY", display};
    testing::internal::CaptureStderr();
    EXPECT_THAT([] { Window{{}}; }, testing::ThrowsMessage<FatalError>(testing::StrEq(line)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

}  // namespace
}  // namespace encerrado
