/*
 * Declares the furnishing function of each room and lists them in a table that pairs a room's name
 * with its function. Code that walks the table can furnish a room knowing just its name, with no
 * branch for each one. A new room needs a definition, a declaration here and a row in the table;
 * without the row, its function is not reached through the table.
 */
#pragma once

#include "scenes/house/decorator.h"

namespace encerrado::scenes {

void furnish_alcove(Decorator& room);
void furnish_back_passage(Decorator& room);
void furnish_bathroom(Decorator& room);
void furnish_bedroom(Decorator& room);
void furnish_boiler_room(Decorator& room);
void furnish_box_room(Decorator& room);
void furnish_catwalk(Decorator& room);
void furnish_cell(Decorator& room);
void furnish_cellar_stairs(Decorator& room);
void furnish_chute(Decorator& room);
void furnish_coal_passage(Decorator& room);
void furnish_cold_room(Decorator& room);
void furnish_corridor(Decorator& room);
void furnish_east_corridor(Decorator& room);
void furnish_front_garden(Decorator& room);
void furnish_garage(Decorator& room);
void furnish_garage_loft(Decorator& room);
void furnish_gun_room(Decorator& room);
void furnish_hall(Decorator& room);
void furnish_inner_attic(Decorator& room);
void furnish_kitchen(Decorator& room);
void furnish_lair(Decorator& room);
void furnish_landing(Decorator& room);
void furnish_library(Decorator& room);
void furnish_lift_shaft(Decorator& room);
void furnish_living_room(Decorator& room);
void furnish_loft(Decorator& room);
void furnish_music_room(Decorator& room);
void furnish_nursery(Decorator& room);
void furnish_ossuary(Decorator& room);
void furnish_pantry(Decorator& room);
void furnish_secret_room(Decorator& room);
void furnish_service_shaft(Decorator& room);
void furnish_study(Decorator& room);
void furnish_tunnel(Decorator& room);
void furnish_vent(Decorator& room);
void furnish_vent_chute(Decorator& room);
void furnish_vent_fan(Decorator& room);
void furnish_west_corridor(Decorator& room);
void furnish_workshop(Decorator& room);
void furnish_yard(Decorator& room);

// The name is a view and owns no text; the rows below use literals, which last as long as the
// program. The pointer fits a function that takes the decorator by reference and returns nothing,
// so a function with other parameters is refused when the table is compiled.
struct Furnishing {
  std::string_view room;
  void (*furnish)(Decorator&);
};

// Rows follow the alphabetical order of the declarations above, 41 of each, which makes a missing
// one easy to spot. The names are plain text that the compiler cannot check against the house, so
// a misspelt one still builds. `inline` gives one table to the whole program, however many files
// include it.
inline constexpr Furnishing furnishings[] = {
    {"Alcove", furnish_alcove},
    {"BackPassage", furnish_back_passage},
    {"Bathroom", furnish_bathroom},
    {"Bedroom", furnish_bedroom},
    {"BoilerRoom", furnish_boiler_room},
    {"BoxRoom", furnish_box_room},
    {"Catwalk", furnish_catwalk},
    {"Cell", furnish_cell},
    {"CellarStairs", furnish_cellar_stairs},
    {"Chute", furnish_chute},
    {"CoalPassage", furnish_coal_passage},
    {"ColdRoom", furnish_cold_room},
    {"Corridor", furnish_corridor},
    {"EastCorridor", furnish_east_corridor},
    {"FrontGarden", furnish_front_garden},
    {"Garage", furnish_garage},
    {"GarageLoft", furnish_garage_loft},
    {"GunRoom", furnish_gun_room},
    {"Hall", furnish_hall},
    {"InnerAttic", furnish_inner_attic},
    {"Kitchen", furnish_kitchen},
    {"Lair", furnish_lair},
    {"Landing", furnish_landing},
    {"Library", furnish_library},
    {"LiftShaft", furnish_lift_shaft},
    {"LivingRoom", furnish_living_room},
    {"Loft", furnish_loft},
    {"MusicRoom", furnish_music_room},
    {"Nursery", furnish_nursery},
    {"Ossuary", furnish_ossuary},
    {"Pantry", furnish_pantry},
    {"SecretRoom", furnish_secret_room},
    {"ServiceShaft", furnish_service_shaft},
    {"Study", furnish_study},
    {"Tunnel", furnish_tunnel},
    {"Vent", furnish_vent},
    {"VentChute", furnish_vent_chute},
    {"VentFan", furnish_vent_fan},
    {"WestCorridor", furnish_west_corridor},
    {"Workshop", furnish_workshop},
    {"Yard", furnish_yard},
};

}  // namespace encerrado::scenes
