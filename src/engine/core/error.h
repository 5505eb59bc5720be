#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace encerrado {

/// Something the game cannot go on without: a display, an asset, a valid setting. Its message is the one line that
/// the player sees. Any other exception ends only the hook, listener or sequence that it leaves.
class FatalError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// A class's name as it is written in the source, without namespaces.
std::string class_name(const std::type_info& type);

void report_failure(const std::type_info& culprit, const std::exception& failure);

/// Runs `work`; if it throws, logs an error that names `culprit` and carries on.
template <class Work>
void contain_failure(const std::type_info& culprit, Work&& work) {
  try {
    work();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& failure) {
    report_failure(culprit, failure);
  }
}

}  // namespace encerrado
