/*
 * Builds the stream front to back in one string. `put_class` describes a class, writes its values
 * and puts references where arrays belong; the arrays follow it, and the elements of a class array
 * are written by `put_class` again. Every object needs an id of its own: the root and the library
 * have fixed ones, and `next_id_` hands out the rest.
 */
#include <bit>

#include "engine/platform/nrbf.h"
#include "engine/platform/nrbf_codes.h"

namespace encerrado::nrbf {
namespace {

constexpr std::int32_t root_id = 1;
constexpr std::int32_t library_id = 2;

class Writer {
public:
  std::string stream(const Record& record, std::string_view library) && {
    put(RecordType::header, root_id, -1, 1, 0);
    put(RecordType::library, library_id, library);
    put_class(root_id, record);
    put(RecordType::end);
    return std::move(bytes_);
  }

private:
  // The type of each field picks its form: an enumeration takes one byte, an int four, and text
  // gets its length in front. Passing another integer type changes the stream.
  template <class... Fields>
  void put(const Fields&... fields) {
    (put_one(fields), ...);
  }

  template <class Code>
    requires std::is_enum_v<Code>
  void put_one(Code code) {
    bytes_ += static_cast<char>(code);
  }
  void put_one(std::int32_t number) {
    for (unsigned shift = 0; shift < 32; shift += 8) {
      bytes_ += static_cast<char>(static_cast<std::uint32_t>(number) >> shift);
    }
  }
  void put_one(std::string_view text) {
    std::size_t length = text.size();
    // Seven bits at a time, lowest first, with the high bit set while more follow: 300 becomes AC
    // 02.
    for (; length >= 0x80; length >>= 7U) bytes_ += static_cast<char>(length | 0x80U);
    bytes_ += static_cast<char>(length);
    bytes_ += text;
  }

  static std::int32_t count(const auto& list) { return static_cast<std::int32_t>(list.size()); }

  /// The class, its values, and then the arrays that they refer to.
  void put_class(std::int32_t id, const Record& record) {
    put(RecordType::typed_class, id, record.class_name, count(record.members));
    // Names, type codes and type details each need a pass over all members, because the format
    // groups them so.
    for (const Member& member : record.members) put(member.name);
    for (const Member& member : record.members) put(binary_type(member.type));
    for (const Member& member : record.members) put_type_detail(member);
    put(library_id);

    std::vector<std::pair<std::int32_t, const Member*>> arrays;
    for (const Member& member : record.members) {
      if (!put_inline(member)) {
        // The id is given out with the reference and kept, so that the array written later carries
        // the same one.
        arrays.emplace_back(next_id_++, &member);
        put(RecordType::reference, arrays.back().first);
      }
    }
    for (const auto& [array_id, member] : arrays) put_array(array_id, *member);
  }

  static BinaryType binary_type(Type type) {
    switch (type) {
      case Type::string: return BinaryType::string;
      case Type::int32_array: return BinaryType::primitive_array;
      case Type::class_array: return BinaryType::user_class;
      default: return BinaryType::primitive;
    }
  }

  void put_type_detail(const Member& member) {
    if (member.type == Type::int32 || member.type == Type::int32_array) put(Primitive::int32);
    if (member.type == Type::single) put(Primitive::single);
    // The member's declared type is the array, hence the brackets; `put_array` names the bare
    // element class.
    if (member.type == Type::class_array) put(member.element_class + "[]", library_id);
  }

  /// False for an array, which has to follow the class.
  bool put_inline(const Member& member) {
    // Numbers are tested before null, so an int32 or single member must hold a value of its type,
    // or `std::get` throws. Strings and arrays may be null.
    if (member.type == Type::int32) {
      put(std::get<std::int32_t>(member.value));
    } else if (member.type == Type::single) {
      put(std::bit_cast<std::int32_t>(std::get<float>(member.value)));
    } else if (std::holds_alternative<std::monostate>(member.value)) {
      put(RecordType::null);
    } else if (member.type == Type::string) {
      put(RecordType::string, next_id_++, std::get<std::string>(member.value));
    } else {
      return false;
    }
    return true;
  }

  void put_array(std::int32_t id, const Member& member) {
    if (const auto* numbers = std::get_if<std::vector<std::int32_t>>(&member.value)) {
      put(RecordType::primitive_array, id, count(*numbers), Primitive::int32);
      for (const std::int32_t number : *numbers) put(number);
      return;
    }
    const std::vector<std::string>& names = std::get<Names>(member.value).names;
    // A `std::byte`, so that `put` writes one byte and not the four of an int.
    constexpr std::byte one_dimension{0};
    put(RecordType::array, id, one_dimension, 1, count(names), BinaryType::user_class, member.element_class,
        library_id);
    // All references are written before the first element, so their ids are reserved as a block.
    // With `next_id_` at 4 and three names, the elements get 4, 5 and 6, and their strings take 7,
    // 8 and 9.
    std::int32_t element_id = next_id_;
    for (std::size_t i = 0; i < names.size(); ++i) put(RecordType::reference, next_id_++);
    for (const std::string& name : names)
      put_class(element_id++, {member.element_class, {{"name", Type::string, name}}});
  }

  std::string bytes_;
  std::int32_t next_id_ = library_id + 1;
};

}  // namespace

std::string write(const Record& record, std::string_view library) {
  return Writer{}.stream(record, library);
}

}  // namespace encerrado::nrbf
