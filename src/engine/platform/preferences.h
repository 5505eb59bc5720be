#pragma once

#include <string>
#include <string_view>

/// The player's settings and flags, kept in the data folder. A key that is absent, or holds another type, reads as
/// the fallback. Changes reach the disk at `save`, on loss of focus and when the game ends.
namespace encerrado::preferences {

int get_int(std::string_view key, int fallback = 0);
float get_float(std::string_view key, float fallback = 0);
std::string get_string(std::string_view key, std::string_view fallback = "");

void set_int(std::string_view key, int value);
void set_float(std::string_view key, float value);
void set_string(std::string_view key, std::string_view value);

/// An int that is 1 for yes.
inline bool get_flag(std::string_view key, bool fallback = false) {
  return get_int(key, fallback ? 1 : 0) == 1;
}
inline void set_flag(std::string_view key, bool value) {
  set_int(key, value ? 1 : 0);
}

bool has(std::string_view key);
void remove(std::string_view key);
void remove_all();

void save();

}  // namespace encerrado::preferences
