#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Single records in the binary serialisation format MS-NRBF.
namespace encerrado::nrbf {

/// An array of objects that each stand for an asset, by their one member "name".
struct Names {
  std::vector<std::string> names;
  bool operator==(const Names&) const = default;
};

/// The first alternative is null.
using Value = std::variant<std::monostate, std::int32_t, float, std::string, std::vector<std::int32_t>, Names>;

enum class Type { int32, single, string, int32_array, class_array };

struct Member {
  std::string name;
  Type type;
  Value value;
  /// The class of a `class_array`'s elements.
  std::string element_class;
};

struct Record {
  std::string class_name;
  std::vector<Member> members;
};

/// A whole stream with `record` as its root.
std::string write(const Record& record, std::string_view library);

/// `blank`, with the values that the stream's root holds under its members' names. Any library and any order of
/// members will do, and what else the stream holds is skipped; no type that it names is ever made.
/// Throws `std::runtime_error` if the stream is damaged, its root is of another class or a member of another type.
Record read(std::string_view stream, Record blank);

}  // namespace encerrado::nrbf
