#pragma once

#include <array>
#include <string>

#include "art/bake/sounds/kit/wave.h"

// Voices. Each peaks at about 1.
namespace encerrado::art::sounds {

/// The first three resonances of a man's mouth.
using Vowel = std::array<double, 3>;

namespace vowels {
inline constexpr Vowel ah{780, 1200, 2600};
inline constexpr Vowel eh{560, 1750, 2550};
inline constexpr Vowel ee{320, 2200, 2950};
inline constexpr Vowel oh{500, 850, 2500};
inline constexpr Vowel oo{330, 750, 2350};
inline constexpr Vowel uh{620, 1150, 2450};
}  // namespace vowels

/// A sound without words.
struct Cry {
  double seconds;
  Contour pitch;
  Vowel from = vowels::ah;
  Vowel to = vowels::ah;
  double strain = 0;  ///< 0 sings, 1 tears
  double size = 1;    ///< of the throat: a woman's is 0.85, a child's 0.75
};

Wave cry(const Cry& how);
Wave breath(double seconds, const Vowel& from, const Vowel& to);

enum class Speaker { psychopath, announcer, woman };

/// `language` is "en" or "ru".
Wave speech(const std::string& text, const std::string& language, Speaker speaker, int words_a_minute);
/// The same words on the breath alone.
Wave whispered(const Wave& voice);

}  // namespace encerrado::art::sounds
