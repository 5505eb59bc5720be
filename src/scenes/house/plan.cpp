/*
 * Holds the whole house as constant tables of rooms, wall openings, floor holes and stairs, and
 * hands them out as read-only spans. The linings and sizes declared first are building blocks for
 * the rows. The tables refer to each other only through coordinates: an opening belongs to the
 * rooms whose walls it lies on, and a well to the floor at its height. Moving a wall therefore
 * means moving its neighbour's edge, the openings on it and any well or flight that was fitted to
 * it.
 */
#include "scenes/house/plan.h"

namespace encerrado::scenes {
namespace {

using namespace art::finish;
using namespace level;
using enum Side;
using enum Opening::Kind;
using Leaf = Opening::Leaf;

constexpr art::Finish whitewash = paint.shaded(0.75F);

// Leaves the ceiling and the dado's height at their defaults, so the panelling stops at 1.1 and
// the ceiling is plaster.
constexpr Lining grand(art::Finish floor, art::Finish paper) {
  return {.floor = floor, .walls = paper, .trim = walnut, .dado = panelling};
}
constexpr Lining papered(art::Finish paper, art::Finish trim) {
  return {.floor = planks, .walls = paper, .trim = trim};
}
// The wall tiles go up to 1.5, half the height of the two rooms that use this lining, the bathroom
// and the kitchen.
constexpr Lining tiled(art::Finish walls) {
  return {.floor = chequered_tiles, .walls = walls, .trim = whitewash, .dado = wall_tiles, .dado_height = 1.5F};
}

constexpr Lining limewashed{.floor = rough_boards, .walls = plaster, .trim = driftwood};
// Positional, in the order floor, walls, ceiling. Trim and dado stay unset, as they do in the four
// linings below.
constexpr Lining boarded{rough_boards, rough_boards.shaded(0.9F), rough_boards.shaded(0.75F)};
constexpr Lining stony{flagstones, stone, rough_boards.shaded(0.7F)};
constexpr Lining bricked{concrete, brick, concrete};
constexpr Lining duct{sheet_metal, sheet_metal, sheet_metal};
constexpr Lining garden{grass, stone};

// Both the height of the three duct rooms and that of duct_section, so a hole between two ducts
// leaves no lintel.
constexpr float vent_height = 1.35F;
/// A lift's shaft goes this far below its lower stop, for the cabin's floor.
constexpr float pit = 0.15F;
// Works out at 0.15 + 3.265 + 3 = 6.415. The lift's shaft starts at -2.43 - 0.15 = -2.58 and so
// ends at 3.835, the ceiling of the ground floor. The service shaft, one storey higher, ends level
// with the upper floor's ceiling in the same way. One height serves both because the floors are
// evenly spaced.
constexpr float shaft_height = pit + storey + ceiling_height;

// clang-format off
constexpr RoomPlan rooms[] = {
    // name          floor   west, east, south, north   lining                 middle          eye
    {"Loft",         attic,  {-12, -5.5F, -17, -9},      boarded,               {-8.8F, -11.5F},  {-6.4F, -14.4F}, 2.2F, 1.9F, true},
    {"Catwalk",      attic,  {-5.5F, 0, -14.6F, -12.4F},   boarded,               {-1, -13.5F},    {-5.2F, -13.2F}, 2.6F, 0, true},
    {"InnerAttic",   attic,  {0, 5, -16.5F, -10.5F},      boarded,               {2, -13.5F},     {0.6F, -13.3F},  2.2F, 1.4F, true},

    {"Bedroom",      upper,  {-11, -4, -3.5F, 2},        papered(rose_paper, walnut),       {-7, -1},       {-4.9F, -2.5F}},
    {"Bathroom",     upper,  {-11, -5, -7, -3.5F},       tiled(plaster.tinted(0xB8D0C8)),   {-7.6F, -5.3F},   {-5.7F, -5.6F}},
    {"Landing",      upper,  {-4, 4, -10, 2},           grand(planks, red_damask),         {0, -8.4F},      {-2.8F, -8.6F}},
    {"WestCorridor", upper,  {-11, -4, -10, -7},        grand(planks, striped_paper),      {-7.5F, -8.6F},   {-4.4F, -8.3F}},
    {"EastCorridor", upper,  {4, 8, -10, -7},           grand(planks, striped_paper),      {6, -8.5F},      {4.2F, -8.7F}},
    {"BoxRoom",      upper,  {-11, -7, -13.6F, -10},     limewashed,                        {-8.8F, -12.2F},  {-8.6F, -10.5F}},
    {"Nursery",      upper,  {-7, -1, -17, -10},        papered(nursery_paper, whitewash), {-4.6F, -12.2F},  {-2.2F, -11.2F}},
    {"GunRoom",      upper,  {-1, 4, -17, -10},         grand(planks, green_damask),       {1.2F, -13},     {0.4F, -10.7F}},
    {"MusicRoom",    upper,  {4, 10, -17, -10},         grand(parquet, trellis_paper),     {7, -13},       {5.2F, -10.8F}},
    {"Vent",         upper,  {8, 13.2F, -9.3F, -7.7F},     duct,                  {10.5F, -8.5F},   {8.5F, -8.4F},   vent_height, 0, true},
    {"VentFan",      upper,  {11, 13.8F, -7.7F, -5},      duct,                  {12.4F, -6.8F},   {12.3F, -7.6F},  vent_height, 0, true},
    {"VentChute",    upper,  {11.6F, 13.2F, -19.4F, -9.3F},   duct,                  {12.4F, -12},    {12.3F, -10},   vent_height, 0, true},

    {"Hall",         ground, {-4, 4, -7, 2},            grand(chequered_tiles, red_damask), {0, -2},       {-2.6F, 1.2F}},
    {"LivingRoom",   ground, {-12, -4, -5, 2},          grand(parquet, striped_paper),     {-6.2F, -2.8F},   {-4.9F, -3.6F}},
    {"Library",      ground, {-12, -4, -12, -5},        grand(parquet, green_damask),      {-6.4F, -7.2F},   {-4.9F, -6.4F}},
    {"Alcove",       ground, {-12, -10, -14.5F, -12},    {rough_boards, brick},             {-11, -12.8F},   {-10.9F, -12.2F}},
    {"Study",        ground, {-10, -4, -17, -12},       grand(parquet, trellis_paper),     {-5.8F, -14.2F},  {-4.8F, -13.4F}},
    {"Corridor",     ground, {-4, 8, -10, -7},          grand(planks, rose_paper),         {2, -8.5F},      {-3.2F, -8.3F}},
    {"BackPassage",  ground, {-4, -1, -17, -10},        {flagstones, plaster, plaster, driftwood, siding}, {-2.6F, -13}, {-2.7F, -10.4F}},
    {"Kitchen",      ground, {-1, 5, -17, -10},         tiled(plaster.tinted(0xF0E0A8)),   {2, -12},       {3.4F, -10.7F}},
    {"Pantry",       ground, {5, 8, -14, -10},          {flagstones, plaster, plaster, driftwood}, {6.5F, -11.8F}, {6.6F, -10.3F}},
    {"CellarStairs", ground, {4, 6, -7, -1},            {rough_boards, brick},             {5, -6.5F},      {5.3F, -6.3F}},
    {"SecretRoom",   ground, {4, 8, -1, 2},             {rough_boards, red_damask.shaded(0.7F), rough_boards}, {5.8F, 0.4F}, {4.4F, 0.3F}},
    {"Garage",       ground, {8, 14, -10, 2},           {concrete, brick.tinted(0xD0D8D8), rough_boards}, {11, -7}, {9.4F, -8.8F}},
    {.name = "Yard", .floor = ground, .area = {-10, 6, -28, -17}, .lining = garden, .middle = {-2.5F, -21},
     .eye = {3.5F, -18.6F}, .house_side = north},
    {.name = "FrontGarden", .floor = ground, .area = {-12, 14, 2, 16}, .lining = garden, .middle = {0, 7},
     .eye = {3, 14.5F}, .player_only = true, .house_side = south},

    {"Lair",         cellar, {-3, 6, -7, 2},            stony,                 {1.8F, -3.6F},    {4.4F, 1.2F}},
    {"Tunnel",       cellar, {-3, 9, -10, -7},          stony,                 {3.5F, -8.5F},    {-2.2F, -8.7F}},
    {"Workshop",     cellar, {-9, -3, -10, -4},         bricked,               {-5.6F, -7.4F},   {-3.7F, -9}},
    {"ColdRoom",     cellar, {-1, 6, -16, -10},         {concrete, wall_tiles.tinted(0xD0E4F0), concrete}, {3.2F, -12.6F}, {5.2F, -10.9F}},
    {"CoalPassage",  cellar, {6, 9, -13, -10},          bricked,               {7.4F, -11.5F},   {6.9F, -10.1F}},
    {"BoilerRoom",   cellar, {6, 14, -20, -13},         bricked,               {9.5F, -16},     {7, -13.8F}},
    {"Ossuary",      cellar, {1, 6, -20, -16},          {earth, stone, stone}, {4.2F, -18},     {5.4F, -17.7F},  2.5F, 0, true},
    {"Cell",         cellar, {9, 14, -10, -4},          {flagstones, concrete, concrete}, {12, -7.6F}, {13, -9.4F}, 3, 0, true},

    {"LiftShaft",    cellar - pit, {11, 14, -13, -10},  bricked,               {12.5F, -11.5F},  {12.4F, -10.3F}, shaft_height, 0, true},
    {"ServiceShaft", ground - pit, {6, 8, -7, -5},      bricked,               {7, -6},        {7.1F, -6.8F},   shaft_height, 0, true},
    {"Chute",        ground, {11.61F, 13.15F, -19.4F, -17.86F}, duct,            chute_drop,      {12.38F, -18.1F}, ceiling_height, 0, true},
    {"GarageLoft",   upper,  {8, 14, -5, 2},            boarded,               {11.6F, -1.2F},   {13.3F, -4.3F},  2.2F, 1.2F, true},
};

// The same as Opening's default size. It is spelt out where a row goes on to name a leaf, because
// the fields are positional and size comes before leaf; a row that stops at its side gets the
// default size and a panelled door.
constexpr Vec2 doorway{1.3F, 2.3F};
constexpr Vec2 wide{2, 2.45F};
// Above the usual sill this ends at 0.95 + 1.65 = 2.6 over the floor. The other windows on the
// ground and upper floors are sized to end there too, such as the kitchen's at 1.3 + 1.3, except
// for the low garage loft's.
constexpr Vec2 sash{1.3F, 1.65F};
// The clear width of a duct: the vent is 1.6 between the middles of its walls, and two half walls
// of 0.12 leave 1.36.
constexpr Vec2 duct_section{1.36F, vent_height};
constexpr float sill = 0.95F;

// Each hole is listed once, though it is cut through the walls of both rooms it touches. Its
// position has to lie on their common wall line: the bedroom's door has x = -4, which is the
// bedroom's east edge and the landing's west one. A side of east or west therefore goes with a
// wall of constant x, and north or south with one of constant z. The height is the floor's level
// plus the sill, so doors take the bare level.
constexpr Opening holes[] = {
    {"LoftCatwalk",      bare,     {-5.5F, attic, -13.5F},   east,  {1.6F, 2.3F}},
    {"InnerAttic",       lockable, {0, attic, -13.5F},      east,  doorway, Leaf::planks},
    {"LoftWindow",       window,   {-12, attic + 1.5F, -13}, east, {1.2F, 1.4F}},
    {"InnerAtticWindow", window,   {5, attic + 1.5F, -13.5F}, west, {1, 1.2F}},

    {"Bedroom",          door,     {-4, upper, -1.2F},      west,  doorway, Leaf::panelled, true},
    {"BedroomBathroom",  door,     {-6.2F, upper, -3.5F},    south, doorway, Leaf::painted},
    {"Bathroom",         door,     {-6.2F, upper, -7},      north, doorway, Leaf::painted, true},
    {"WestCorridor",     arch,     {-4, upper, -8.5F},      west,  wide},
    {"EastCorridor",     arch,     {4, upper, -8.5F},       east,  wide},
    {"Attic",            lockable, {-8.8F, upper, -10},     south, doorway, Leaf::planks},
    {"Nursery",          door,     {-5.5F, upper, -10},     south, doorway, Leaf::painted, true},
    {"NurseryGunRoom",   door,     {-1, upper, -15.6F},     east,  doorway, Leaf::panelled, true},
    {"GunRoom",          door,     {1, upper, -10},        south},
    {"MusicRoom",        lockable, {6, upper, -10},        south},
    {"ServiceLiftUpper", arch,     {7, upper, -7},         south},
    {"VentMouth",        bare,     {8, upper, -8.5F},       west,  {1.2F, 1.3F}},
    {"VentFan",          bare,     {12.4F, upper, -7.7F},    north, duct_section},
    {"VentChute",        bare,     {12.4F, upper, -9.3F},    south, duct_section},
    {"VentFanLoft",      bare,     {12.7F, upper, -5},      north, duct_section},
    {"BedroomWindowW",   window,   {-9, upper + sill, 2},  south, sash},
    {"BedroomWindowE",   window,   {-6.6F, upper + sill, 2}, south, sash},
    {"BathroomWindow",   window,   {-11, upper + 1.3F, -5.25F}, east, {1.1F, 1.3F}},
    {"LandingWindow",    window,   {0, upper + 0.7F, 2},    south, {1.9F, 1.9F}},
    {"CorridorWindow",   window,   {-11, upper + sill, -8.5F}, east, sash},
    {"NurseryWindow",    window,   {-4, upper + sill, -17}, north, sash},
    {"GunRoomWindow",    window,   {1.8F, upper + sill, -17}, north, sash},
    {"MusicWindowN",     window,   {10, upper + sill, -12}, west, sash},
    {"MusicWindowS",     window,   {10, upper + sill, -15}, west, sash},

    {"Final",            lockable, {0, ground, 2},         north, {1.6F, 2.5F}, Leaf::panelled},
    {"Hall",             arch,     {-0.5F, ground, -7},     south, {2.4F, 2.5F}},
    {"LivingRoom",       door,     {-4, ground, -2.4F},     west},
    {"LivingRoomLibrary", arch,    {-7.5F, ground, -5},     south, wide},
    {"Library",          door,     {-4, ground, -8.5F},     west},
    {"Alcove",           bare,     {-11, ground, -12},     north, {1.3F, 2.2F}},
    {"LibraryStudy",     door,     {-5.3F, ground, -12},    south},
    {"Study",            door,     {-4, ground, -15.6F},    west},
    {"BackPassage",      arch,     {-2.5F, ground, -10},    south, wide},
    {"Backyard",         lockable, {-2.5F, ground, -17},    south, doorway, Leaf::planks},
    {"Kitchen",          lockable, {2, ground, -10},       south, doorway, Leaf::painted, true},
    {"Pantry",           lockable, {6.5F, ground, -10},     south, {1.6F, 2.3F}, Leaf::planks},
    {"CellarStairs",     arch,     {5, ground, -7},        north, {1.4F, 2.3F}},
    {"ServiceLiftLower", arch,     {7, ground, -7},        south},
    {"SecretRoom",       lockable, {4, ground, 0.5F},       east,  doorway, Leaf::disguised},
    {"Garage",           lockable, {8, ground, -8.5F},      east,  doorway, Leaf::iron, true},
    {"Gate",             lockable, {11, ground, 2},        north, {3.6F, 2.6F}, Leaf::planks},
    {"LiftTop",          bare,     {12.5F, ground, -10},    north, wide},
    {"HallWindowW",      window,   {-2.6F, ground + sill, 2}, south, sash},
    {"HallWindowE",      window,   {2.6F, ground + sill, 2}, south, sash},
    {"LivingWindowW",    window,   {-9.8F, ground + sill, 2}, south, sash},
    {"LivingWindowE",    window,   {-6.6F, ground + sill, 2}, south, sash},
    {"LibraryWindow",    window,   {-12, ground + sill, -8.5F}, east, sash},
    {"StudyWindow",      window,   {-7.4F, ground + sill, -17}, north, sash},
    {"KitchenWindow",    window,   {2, ground + 1.3F, -17}, north, {1.6F, 1.3F}},
    {"GarageWindow",     window,   {14, ground + 1.7F, -3}, west,  {1.6F, 0.9F}},
    {"GarageLoftWindow", window,   {11, upper + 0.8F, 2},  south, {1.2F, 1}},

    {"Lair",             bare,     {0, cellar, -7},        south, wide},
    {"Workshop",         lockable, {-3, cellar, -8.5F},     west,  doorway, Leaf::planks},
    {"ColdRoom",         door,     {1.5F, cellar, -10},     south, doorway, Leaf::iron, true},
    {"ColdRoomBoiler",   door,     {6, cellar, -14.6F},     west,  doorway, Leaf::iron},
    {"CoalPassage",      bare,     {7.5F, cellar, -10},     south, wide},
    {"BoilerRoom",       bare,     {7.5F, cellar, -13},     south, wide},
    {"CellGrating",      grating,  {9, cellar + 0.7F, -8.5F}, west, {1.8F, 1.5F}},
    {"LiftBottom",       bare,     {12.5F, cellar, -10},    north, wide},
};
// clang-format on

constexpr Well floor_holes[] = {
    {attic, {-4.4F, -2.2F, -14.48F, -12.52F}},
    {attic, {-9.45F, -8.17F, -13.45F, -12.74F}},  // the hatch over the box room
    {upper, {-1.8F, 3.88F, -6.88F, -0.4F}},
    {ground, {4.12F, 5.88F, -6, -1.12F}},
    {upper, rotten_floor_well},  // the nursery's rotten boards, whole until they give way
    {upper, chute_well},         // down the chute from the vent
    {ground, chute_well},        // and out into the boiler room
    {upper, garage_loft_hatch},  // the hatch from the garage up into its loft
};

// Each flight is 1.76 wide, 5 long and one storey high, and must come up through a well. The first
// starts at z = -1.88 and climbs south to -6.88, the south edge of the landing's well, and its
// east side, 3 + 0.88 = 3.88, is that well's east edge. The second fits the well over the cellar
// stairs likewise, ending at z = -6.
constexpr Flight stairs[] = {
    {{3, ground, -1.88F}, south, walnut},
    {{5, cellar, -1}, south, driftwood},
};

}  // namespace

// Neighbours share an edge exactly, since areas run to the middles of walls. A row that marks a
// room as player_only has to write out its height and ridge first, even when they are the
// defaults, as the cell does with 3 and 0; the two gardens name their fields to skip them. With a
// ridge, the roof's top is the sum of both: 2.2 + 1.9 = 4.1 in the loft.
std::span<const RoomPlan> room_plans() {
  return rooms;
}

std::span<const Opening> openings() {
  return holes;
}

// A well's level is that of the floor it pierces, so the garage loft's hatch is listed under
// upper. The chute is listed twice, for the upper and ground floors, to make one drop into the
// boiler room. Its room on the ground floor is chute_well widened by half a wall, 11.73 - 0.12 =
// 11.61 on the west, so the two must change together. The catwalk's well reaches from wall to wall
// and cuts its floor in two.
std::span<const Well> wells() {
  return floor_holes;
}

std::span<const Flight> flights() {
  return stairs;
}

}  // namespace encerrado::scenes
