#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"

namespace encerrado::art::psychopath {

/// The colours of one of his looks. Each is baked to "textures/psychopath_<name>.png".
struct Skin {
  std::string_view name;
  Color flesh;
  Color bruise;  ///< round the eyes, and in every hollow
  Color stain;
  Color shirt;
  Color apron;
  Color eyes;
};

/// By the index that the menu stores.
inline constexpr std::array<Skin, 3> skins{{
    {"butcher", Color::hex(0xD2CAB4), Color::hex(0x4A3038), Color::hex(0x5E0A08), Color::hex(0x4A4C44),
     Color::hex(0xA89C7C), Color::hex(0xFFE9B0)},
    {"drowned", Color::hex(0x9CB8B4), Color::hex(0x1C3040), Color::hex(0x16261A), Color::hex(0x2C3A48),
     Color::hex(0x84782C), Color::hex(0xA8F0FF)},
    {"burnt", Color::hex(0x6C5448), Color::hex(0x140C0A), Color::hex(0xB0380C), Color::hex(0x282422),
     Color::hex(0x4C3426), Color::hex(0xFF8C30)},
}};

/// What any of them turns into in a rage or a nightmare.
inline constexpr Skin rage_skin{"rage",
                                Color::hex(0xB8584C),
                                Color::hex(0x28060A),
                                Color::hex(0x1C0204),
                                Color::hex(0x301C1C),
                                Color::hex(0x70201A),
                                Color::hex(0xFF3020)};

}  // namespace encerrado::art::psychopath
