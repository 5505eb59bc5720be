#pragma once

#include <span>
#include <string>
#include <vector>

namespace encerrado {

/// Libraries of the system that the program opens while it runs, so that a launch that never needs them never loads
/// them. They close, last opened first, with this.
class SystemLibraries {
public:
  /// Opens each file in turn; a `std::runtime_error` names the first that the machine lacks.
  explicit SystemLibraries(std::span<const char* const> files);

  /// The address of `name` in the first of them that has it; a `std::runtime_error` if none has.
  void* find(const char* name) const;

  /// `find`, as the function pointer that it is.
  template <typename Function>
  void look_up(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(find(name));  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
  }

private:
  /// Closes what it holds, last opened first, also when a later one fails to open.
  struct Opened {
    std::vector<void*> handles;

    Opened() = default;
    ~Opened();
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
  };

  Opened opened_;
  std::string names_;
};

}  // namespace encerrado
