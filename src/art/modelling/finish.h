#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/color.h"

namespace encerrado {
class Material;
}

namespace encerrado::art {

/// What a surface is made of. Finishes that differ only in tint share one material, and so are drawn together.
struct Finish {
  enum class Look {
    solid,
    grained,  ///< solid, with the texture's vertical along the length of each piece
    glowing,  ///< shows its own colour whatever the light, and casts no shadow
    sheer,    ///< blended by its opacity, and casts no shadow
  };

  /// "planks" is the asset "textures/planks.png".
  std::string_view texture = "smooth";
  /// How far the texture reaches before it repeats; 0 for a picture, shown once across a panel or a sheet.
  float metres = 1;
  Color tint;
  Look look = Look::solid;

  constexpr Finish tinted(Color color) const { return {texture, metres, color, look}; }
  constexpr Finish tinted(std::uint32_t rgb) const { return tinted(Color::hex(rgb, tint.a)); }
  constexpr Finish shaded(float factor) const { return tinted(tint.scaled(factor)); }
  constexpr bool casts_shadow() const { return look == Look::solid || look == Look::grained; }

  /// Shared by all who use this texture and look.
  std::shared_ptr<Material> material() const;
};

/// A texture that is shown once across a panel: `picture("portrait_father")`.
constexpr Finish picture(std::string_view texture) {
  return {.texture = texture, .metres = 0};
}
/// The same for one with clear parts, to lay over another surface: `decal("blood_splash")`.
constexpr Finish decal(std::string_view texture) {
  return {.texture = texture, .metres = 0, .look = Finish::Look::sheer};
}

/// The palette. Any of them takes another colour: `finish::cloth.tinted(0x7A2A24)`.
namespace finish {

// For things. Their textures are pale, and the tint gives the colour.
inline constexpr Finish wood{"wood", 0.8F, Color::hex(0xA07850), Finish::Look::grained};
inline constexpr Finish walnut = wood.tinted(0x745036);
inline constexpr Finish mahogany = wood.tinted(0x7C4230);
inline constexpr Finish pine = wood.tinted(0xC8A878);
inline constexpr Finish driftwood = wood.tinted(0x948878);
inline constexpr Finish paint{"paint", 1, Color::hex(0xE0D8C0)};
inline constexpr Finish steel{"metal", 0.6F, Color::hex(0xC4C8CC)};
inline constexpr Finish iron = steel.tinted(0x56545A);
inline constexpr Finish brass = steel.tinted(0xDCAC50);
inline constexpr Finish copper = steel.tinted(0xC87848);
inline constexpr Finish rust{"rust", 1};
inline constexpr Finish cloth{"cloth", 0.7F, Color::hex(0xD8D0BC)};
inline constexpr Finish velvet = cloth.tinted(0x842C2C);
inline constexpr Finish sacking = cloth.tinted(0xA88C60);
inline constexpr Finish ticking{"ticking", 0.8F};
inline constexpr Finish quilt{"quilt", 0.9F};
inline constexpr Finish leather{"leather", 0.6F, Color::hex(0x80482C)};
inline constexpr Finish porcelain{"smooth", 0.8F, Color::hex(0xF0ECDC)};
inline constexpr Finish rubber = porcelain.tinted(0x28282A);
inline constexpr Finish bone = porcelain.tinted(0xE0D0A8);
inline constexpr Finish bottle_glass = porcelain.tinted(0x3C6440);
inline constexpr Finish blood = porcelain.tinted(0x5C0C0A);
inline constexpr Finish paper{"paper", 0.3F};
inline constexpr Finish flesh{"flesh", 0.6F};
inline constexpr Finish book_spines{"book_spines", 1.28F};
inline constexpr Finish glass{"smooth", 0.8F, Color::hex(0xB8D0D8, 0.35F), Finish::Look::sheer};
inline constexpr Finish glow{"smooth", 0.8F, Color::hex(0xFFE0A0), Finish::Look::glowing};

// For buildings.
inline constexpr Finish planks{"planks", 2};
inline constexpr Finish rough_boards{"rough_boards", 2};
inline constexpr Finish parquet{"parquet", 1.8F};
inline constexpr Finish chequered_tiles{"chequered_tiles", 1.8F};
inline constexpr Finish wall_tiles{"wall_tiles", 1.5F};
inline constexpr Finish flagstones{"flagstones", 2.6F};
inline constexpr Finish concrete{"concrete", 3};
inline constexpr Finish brick{"brick", 2};
inline constexpr Finish stone{"stone", 2.4F};
inline constexpr Finish plaster{"plaster", 3};
inline constexpr Finish panelling{"panelling", 1.1F};
inline constexpr Finish siding{"siding", 2};
inline constexpr Finish sheet_metal{"sheet_metal", 1.35F};
inline constexpr Finish earth{"earth", 2};
inline constexpr Finish grass{"grass", 3};
inline constexpr Finish red_damask{"red_damask", 3};
inline constexpr Finish green_damask{"green_damask", 3};
inline constexpr Finish striped_paper{"striped_paper", 3};
inline constexpr Finish rose_paper{"rose_paper", 3};
inline constexpr Finish nursery_paper{"nursery_paper", 3};
inline constexpr Finish trellis_paper{"trellis_paper", 3};

}  // namespace finish
}  // namespace encerrado::art
