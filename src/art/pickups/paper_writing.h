#pragma once

#include <array>
#include <span>
#include <string_view>

// What is written on the papers of the puzzles, shared by the pictures that are painted of them and by whatever reads
// them in the house.
namespace encerrado::art {

/// The notes on each of the two pages of music, named as the piano's keys are, in the order in which they are played:
/// the first page's, then the second's.
inline constexpr std::array<std::string_view, 3> first_page_notes{"G5", "A5", "A#5"};
inline constexpr std::array<std::string_view, 2> second_page_notes{"D6", "G5"};

inline std::span<const std::string_view> page_notes(int page) {
  if (page == 1) return first_page_notes;
  return second_page_notes;
}

/// The rooms where the padlock's three digits are painted up, in the order in which they are dialled, as the code note
/// names them.
inline constexpr std::array<std::string_view, 3> code_rooms{"Bathroom", "Nursery", "LivingRoom"};

}  // namespace encerrado::art
