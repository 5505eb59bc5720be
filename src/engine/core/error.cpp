/*
 * Turns a caught exception into one error line, headed by the readable name of the class it is
 * blamed on.
 */
#include "engine/core/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace encerrado {

std::string class_name(const std::type_info& type) {
  // The demangler allocates with malloc, hence `free`; on failure it returns null and the raw name
  // is used.
  const std::unique_ptr<char, decltype(&std::free)> readable{
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
  const std::string name = readable ? readable.get() : type.name();
  // Searching back from the first bracket ignores scopes inside template arguments:
  // `a::Event<b::C>` gives `Event<b::C>`, not `C>`.
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void report_failure(const std::type_info& culprit, const std::exception& failure) {
  log::error("{}: {}", class_name(culprit), failure.what());
}

}  // namespace encerrado
