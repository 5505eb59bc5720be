#pragma once

#include <string_view>

/// The tags that several parts of the game share. A tag that one class alone tests is named beside that class.
namespace encerrado::tag {

inline constexpr std::string_view Jugador = "Jugador";  ///< the player in the house
inline constexpr std::string_view Player = "Player";    ///< the player in the side story
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Psicopata = "Psicopata";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Hueso = "Hueso";
inline constexpr std::string_view Puerta = "Puerta";
inline constexpr std::string_view Locker = "Locker";  ///< a wardrobe's door
inline constexpr std::string_view Gap = "Gap";        ///< the slats that the psychopath can look through
inline constexpr std::string_view Piso = "Piso";
inline constexpr std::string_view Escalera = "Escalera";
inline constexpr std::string_view Object = "Object";  ///< an ordinary pick-up
inline constexpr std::string_view Bucket = "Bucket";
inline constexpr std::string_view Rock = "Rock";
inline constexpr std::string_view AmbientSound = "AmbientSound";
inline constexpr std::string_view Untagged = "Untagged";  ///< what an object bears until it is given a tag
inline constexpr std::string_view Screamer = "Screamer";  ///< the face that a sight cone springs

}  // namespace encerrado::tag
