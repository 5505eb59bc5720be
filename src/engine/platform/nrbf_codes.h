/*
 * Names the one-byte codes that the reader and the writer share; their values are fixed by the
 * format.
 */
#pragma once

#include <cstdint>

// The enumerations of MS-NRBF.
namespace encerrado::nrbf {

// The position is the code, so `null` is 10 and `primitive_array` is 15; moving an entry breaks
// existing streams.
enum class RecordType : std::uint8_t {
  header,
  class_with_id,
  system_class,
  untyped_class,
  typed_system_class,
  typed_class,
  string,
  array,
  typed_primitive,
  reference,
  null,
  end,
  library,
  few_nulls,
  many_nulls,
  primitive_array,
  object_array,
  string_array,
};

enum class BinaryType : std::uint8_t {
  primitive,
  string,
  object,
  system_class,
  user_class,
  object_array,
  string_array,
  primitive_array,
};

// Numbered by hand because 4 is left out.
enum class Primitive : std::uint8_t {
  none = 0,  ///< not in the format: the value is a record
  boolean = 1,
  byte = 2,
  character = 3,
  decimal = 5,
  real64 = 6,
  int16 = 7,
  int32 = 8,
  int64 = 9,
  signed_byte = 10,
  single = 11,
  time_span = 12,
  date_time = 13,
  uint16 = 14,
  uint32 = 15,
  uint64 = 16,
};

}  // namespace encerrado::nrbf
