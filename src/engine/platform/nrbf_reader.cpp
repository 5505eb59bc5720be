/*
 * Reads a stream in two stages. First each object becomes a `Node` stored under its id, with
 * references kept as bare ids, since they may point to objects further on. After the end record,
 * the root is looked up and its members are resolved into the blank record that the caller gave.
 * Names and texts are views into the stream until then, so it has to outlive the `Reader`; the
 * values handed back are copies. Damage ends the reading with a `std::runtime_error`.
 */
#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/platform/nrbf.h"
#include "engine/platform/nrbf_codes.h"

namespace encerrado::nrbf {
namespace {

// Nested records are read by recursion, so this bounds the use of the stack.
constexpr int deepest_nesting = 32;
/// References let a small file name one long string many times.
constexpr std::size_t most_name_bytes = 1U << 24U;

void require(bool sound, const char* damage) {
  if (!sound) throw std::runtime_error{damage};
}

/// The bytes of a stream. Nothing is read, or allocated, past its end.
class Cursor {
public:
  explicit Cursor(std::string_view bytes) : rest_{bytes} {}

  std::string_view take(std::size_t count) {
    // Has to come first: `substr` would quietly return less, and `remove_prefix` past the end is
    // undefined.
    require(count <= rest_.size(), "it ends too early");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }
  std::uint8_t byte() { return static_cast<std::uint8_t>(take(1).front()); }
  template <class Code>
  Code code() {
    // An unknown code passes through here; whoever switches on it has to refuse it.
    return static_cast<Code>(byte());
  }
  std::int32_t int32() {
    std::uint32_t bits = 0;
    // Lowest byte first on any machine: 2C 01 00 00 gives 300.
    for (unsigned shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{byte()} << shift;
    return static_cast<std::int32_t>(bits);
  }
  std::size_t count() {
    const std::int32_t value = int32();
    require(value >= 0, "a count is negative");
    return static_cast<std::size_t>(value);
  }
  std::string_view text() {
    std::size_t length = 0;
    // Each byte carries seven bits, lowest first, and a set high bit says that another follows: AC
    // 02 is 44 + (2 << 7) = 300. Five bytes are the most allowed.
    for (unsigned shift = 0;; shift += 7) {
      require(shift < 35, "a length is too long");
      const std::uint8_t part = byte();
      length |= std::size_t{part & 0x7FU} << shift;
      if (part < 0x80) return take(length);
    }
  }

private:
  std::string_view rest_;
};

// A type of its own, so that a `Slot` can tell an id from an int32 value.
struct Reference {
  std::int32_t id;
};
/// A primitive that no member of ours can hold.
struct Skipped {};
using Slot = std::variant<std::monostate, std::int32_t, float, Reference, Skipped>;

// The two lists run in parallel, and an instance's slots follow the same order. `Primitive::none`
// marks a member whose value comes as a record.
struct ClassLayout {
  std::string_view name;
  std::vector<std::string_view> member_names;
  std::vector<Primitive> member_primitives;
};

/// A string, a class instance or an array.
struct Node {
  enum class Kind { string, instance, array };

  // Decides which of the fields below is filled: `text` for a string, `layout` and `slots` for an
  // instance, `slots` alone for an array.
  Kind kind;
  std::string_view text;
  std::shared_ptr<const ClassLayout> layout;
  /// An array keeps one null for a whole run of them.
  std::vector<Slot> slots;
};

class Reader {
public:
  Reader(std::string_view stream, Record blank) : in_{stream}, record_{std::move(blank)} {}

  Record read() && {
    require(in_.code<RecordType>() == RecordType::header, "it has no header");
    const Reference root{in_.int32()};
    in_.int32();  // the id of headers, which only remote calls have
    require(in_.int32() == 1 && in_.int32() == 0, "its version is not 1.0");
    // The returned slots can be dropped, because objects are found again through `nodes_`.
    for (RecordType type = next_type(); type != RecordType::end; type = next_type()) read_record(type, 0);

    const Node& instance = node(root, Node::Kind::instance);
    require(instance.layout->name == record_.class_name, "it holds another class");
    for (Member& member : record_.members) {
      const Slot slot = member_of(instance, member.name);
      // A null or missing member leaves the value that the blank record came with.
      if (!std::holds_alternative<std::monostate>(slot)) member.value = value_of(slot, member.type);
    }
    return std::move(record_);
  }

private:
  /// A library record may stand before any other.
  RecordType next_type() {
    while (true) {
      const auto type = in_.code<RecordType>();
      if (type != RecordType::library) return type;
      in_.int32();
      in_.text();
    }
  }

  Slot read_record(RecordType type, int depth) {
    require(depth < deepest_nesting, "it is nested too deeply");
    switch (type) {
      // These three have no id of their own and become slots directly. Every other type accepted
      // here starts with its id.
      case RecordType::null: return {};
      case RecordType::typed_primitive: return read_primitive(in_.code<Primitive>());
      case RecordType::reference: return Reference{in_.int32()};
      default: break;
    }
    const Reference self{in_.int32()};
    // Objects nested in this one are stored before it, as `read_node` returns only after reading
    // them.
    require(nodes_.emplace(self.id, read_node(type, self, depth)).second, "two objects share an id");
    return self;
  }

  Node read_node(RecordType type, Reference self, int depth) {
    switch (type) {
      case RecordType::string: return {Node::Kind::string, in_.text()};
      case RecordType::class_with_id: {
        // The number is the id of an earlier object whose record described the class, not an id of
        // the class itself.
        const auto earlier = layouts_.find(in_.int32());
        require(earlier != layouts_.end(), "it uses a class that it has not described");
        return read_instance(earlier->second, depth);
      }
      case RecordType::system_class:
      case RecordType::untyped_class:
      case RecordType::typed_system_class:
      // The layout is stored before the values are read, because an object nested among them may
      // already use it: in a linked list, object 1 can hold object 2, which names 1 as its class.
      case RecordType::typed_class: return read_instance(layouts_[self.id] = read_layout(type), depth);
      case RecordType::array: return read_general_array(depth);
      case RecordType::primitive_array: {
        // Read in a statement of its own, since the order in which arguments are evaluated is not
        // fixed and the length stands before the type.
        const std::size_t length = in_.count();
        return read_array(length, in_.code<Primitive>(), depth);
      }
      case RecordType::object_array:
      case RecordType::string_array: return read_array(in_.count(), Primitive::none, depth);
      default: throw std::runtime_error{"it holds an unknown record"};
    }
  }

  std::shared_ptr<const ClassLayout> read_layout(RecordType type) {
    ClassLayout layout{in_.text()};
    for (std::size_t left = in_.count(); left > 0; --left) layout.member_names.push_back(in_.text());
    if (type == RecordType::typed_class || type == RecordType::typed_system_class) {
      // All type codes stand together, followed by the details of each, so the codes are taken in
      // one go before the first detail is read.
      for (const char code : in_.take(layout.member_names.size())) {
        layout.member_primitives.push_back(read_type_detail(static_cast<BinaryType>(code)));
      }
    } else {
      for (const std::string_view name : layout.member_names) layout.member_primitives.push_back(known_primitive(name));
    }
    // System classes carry no library id.
    if (type == RecordType::typed_class || type == RecordType::untyped_class) in_.int32();  // its library
    return std::make_shared<const ClassLayout>(std::move(layout));
  }

  /// A class record without types leaves it to the reader to know which members are primitives.
  Primitive known_primitive(std::string_view name) const {
    // Only the names in the blank record can be recognised; any other member is taken to be
    // written as a record.
    const auto member = std::ranges::find(record_.members, name, &Member::name);
    if (member == record_.members.end()) return Primitive::none;
    if (member->type == Type::int32) return Primitive::int32;
    return member->type == Type::single ? Primitive::single : Primitive::none;
  }

  /// Returns the primitive that a value of this type is written as.
  Primitive read_type_detail(BinaryType type) {
    require(type <= BinaryType::primitive_array, "it names an unknown type");
    if (type == BinaryType::primitive) return in_.code<Primitive>();
    // The element type is not needed here, as the array's own record repeats it.
    if (type == BinaryType::primitive_array) in_.byte();
    if (type == BinaryType::system_class || type == BinaryType::user_class) in_.text();
    if (type == BinaryType::user_class) in_.int32();
    return Primitive::none;
  }

  Node read_instance(std::shared_ptr<const ClassLayout> layout, int depth) {
    Node instance{.kind = Node::Kind::instance, .layout = std::move(layout)};
    for (const Primitive primitive : instance.layout->member_primitives) {
      // Each member adds exactly one slot, which lets `member_of` use a name's position as the
      // slot's index.
      instance.slots.push_back(primitive == Primitive::none ? read_record(next_type(), depth + 1)
                                                            : read_primitive(primitive));
    }
    return instance;
  }

  Node read_general_array(int depth) {
    constexpr std::uint8_t first_shape_with_bounds = 3;
    const bool has_bounds = in_.byte() >= first_shape_with_bounds;
    const std::size_t rank = in_.count();
    std::size_t length = 1;
    for (std::size_t i = 0; i < rank; ++i) {
      // Dimensions are flattened, so 2 by 3 gives 6 elements. Checking after each factor keeps the
      // product of two 31-bit numbers within 64 bits.
      length *= in_.count();
      require(length <= INT32_MAX, "an array is too long");
    }
    // One lower bound for each dimension, which is skipped.
    if (has_bounds) in_.take(rank * sizeof(std::int32_t));
    return read_array(length, read_type_detail(in_.code<BinaryType>()), depth);
  }

  Node read_array(std::size_t length, Primitive primitive, int depth) {
    Node array{Node::Kind::array};
    while (length > 0) {
      std::size_t covered = 1;
      if (primitive != Primitive::none) {
        array.slots.push_back(read_primitive(primitive));
      } else if (const RecordType type = next_type(); type == RecordType::few_nulls || type == RecordType::many_nulls) {
        // A run of nulls covers many elements with one slot: a length of 5 made of one reference
        // and a run of 4 gives two slots. A huge run costs no memory, but a slot's position is
        // then not the element's index.
        covered = type == RecordType::few_nulls ? in_.byte() : in_.count();
        array.slots.emplace_back();
      } else {
        array.slots.push_back(read_record(type, depth + 1));
      }
      // Must precede the subtraction, which would wrap around below zero.
      require(covered <= length, "an array holds more than its length");
      length -= covered;
    }
    return array;
  }

  Slot read_primitive(Primitive primitive) {
    using enum Primitive;
    switch (primitive) {
      case int32: return in_.int32();
      case single: return std::bit_cast<float>(in_.int32());
      // Values of no use are still consumed at their exact size, or every later record would be
      // read from the wrong place.
      case boolean:
      case byte:
      case signed_byte: in_.take(1); break;
      case int16:
      case uint16: in_.take(2); break;
      case uint32: in_.take(4); break;
      case real64:
      case int64:
      case time_span:
      case date_time:
      case uint64: in_.take(8); break;
      // In UTF-8 the leading ones of the first byte give the length: E2 has three, so two more
      // bytes follow. ASCII has none, and the -1 is raised to 0.
      case character: in_.take(static_cast<std::size_t>(std::max(std::countl_one(in_.byte()) - 1, 0))); break;
      // A decimal is written as text with its length in front.
      case decimal: in_.text(); break;
      default: throw std::runtime_error{"it names an unknown primitive"};
    }
    return Skipped{};
  }

  template <class T>
  static T as(const Slot& slot) {
    require(std::holds_alternative<T>(slot), "a member is of another type");
    return std::get<T>(slot);
  }

  const Node& node(const Slot& slot, Node::Kind kind) const {
    const auto found = nodes_.find(as<Reference>(slot).id);
    require(found != nodes_.end(), "it refers to an object that it lacks");
    // Without this a string or an array could pass for an instance, and `member_of` would follow
    // its null layout.
    require(found->second.kind == kind, "a member is of another type");
    return found->second;
  }

  /// Null if it has none of that name.
  static Slot member_of(const Node& instance, std::string_view name) {
    const auto& names = instance.layout->member_names;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? Slot{} : instance.slots[static_cast<std::size_t>(found - names.begin())];
  }

  Value value_of(const Slot& slot, Type type) const {
    switch (type) {
      case Type::int32: return as<std::int32_t>(slot);
      case Type::single: return as<float>(slot);
      case Type::string: return std::string{node(slot, Node::Kind::string).text};
      case Type::class_array: return names_in(node(slot, Node::Kind::array));
      case Type::int32_array: break;
    }
    std::vector<std::int32_t> numbers;
    // An element that is null or of another type fails the whole read.
    for (const Slot& element : node(slot, Node::Kind::array).slots) numbers.push_back(as<std::int32_t>(element));
    return numbers;
  }

  Names names_in(const Node& array) const {
    Names found;
    std::size_t bytes = 0;
    for (const Slot& element : array.slots) {
      // Null elements and those without a name are left out, so the result can be shorter than the
      // array.
      if (std::holds_alternative<std::monostate>(element)) continue;
      const Slot name = member_of(node(element, Node::Kind::instance), "name");
      if (std::holds_alternative<std::monostate>(name)) continue;
      // Counts each copy, not each string in the stream, since the copies are what takes memory.
      bytes += found.names.emplace_back(node(name, Node::Kind::string).text).size();
      require(bytes <= most_name_bytes, "its names are too long");
    }
    return found;
  }

  Cursor in_;
  Record record_;
  std::map<std::int32_t, Node> nodes_;
  // Keyed by the id of the object whose record described the class.
  std::map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts_;
};

}  // namespace

Record read(std::string_view stream, Record blank) {
  return Reader{stream, std::move(blank)}.read();
}

}  // namespace encerrado::nrbf
