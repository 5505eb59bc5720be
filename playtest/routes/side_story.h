#pragma once

#include "bot.h"

// The side story, played as a child would: walking along one axis at a time, using what he stands by, reading every
// line to its end.
namespace encerrado::playtest::side {

/// From the menu, by its code, until the first words have been read and the child can move.
void enter(Bot& bot);
/// Reads the panel to its end and closes it, and takes what the pop-up shows, until neither is left.
void read_through(Bot& bot);
/// Walks to the thing of that name in the room where the child is, and uses it.
void use(Bot& bot, std::string_view thing);
/// Uses the door, and waits in the next room until the child can move.
void go_through(Bot& bot, std::string_view door, std::string_view next_room);

/// The mother's round in the kitchen, entered from the hall: hidden in the pantry, or caught.
void mothers_round(Bot& bot, bool hide);
/// From the hall, with the key on the table: the key, the cellar and the bear, to the bed, back in the hall.
void fetch_the_bear(Bot& bot);
/// In the bedroom, with the bear: the bear to bed, and, if asked, the photograph from the drawer.
void bear_to_bed(Bot& bot, bool photograph);
/// From the bedroom into the mother's room, then the mirror used until an ending starts; back at the menu.
void to_the_mirror(Bot& bot, bool cleared);

}  // namespace encerrado::playtest::side
