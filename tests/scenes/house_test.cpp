/*
 * Checks the built house against the world around it: paths on a navigation mesh, rays and overlap
 * spheres against the colliders, mesh vertices against room bounds, and doors and stores worked as
 * a player would. The fixture builds a fresh house for each test and holds its rooms, doors,
 * wardrobes and stores in one struct that the tests loop over. Tests that need walking call
 * walkable(), which also wakes the world; the others call wake() or run frames themselves before
 * they query anything. Moving parts are then given simulated time to finish before they are
 * measured.
 */
#include "scenes/house/house.h"

#include <set>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/collision_rules.h"
#include "game/flow/jugador.h"
#include "game/house/doors.h"
#include "game/house/openables.h"
#include "game/layers.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/player/hud.h"
#include "scenes/player/player_rig.h"
#include "support/world_test.h"

namespace encerrado::scenes {
namespace {

// Also the least room height at which spots are tested, since a standing walker's eye would be
// above a lower ceiling.
constexpr float eye_height = 1.65F;
constexpr float aim_reach = 2.5F;

// The house is a member with an initialiser, so build_house() runs before the body of this
// constructor sets the collision rules and adds the sounds.
class HouseTest : public WorldTest {
public:
  HouseTest() {
    set_collision_rules();
    add_sound_bank();
  }

  /// For a walker of the player's size who can open every door.
  NavMesh& walkable() {
    // A shut door's obstacle would cut the mesh at the doorway and make the rooms behind it
    // unreachable.
    for (const HungDoor& door : house.doors) set_enabled(door.hinge->get<NavObstacle>(), false);
    NavMesh& mesh = make<NavMesh>(Vec3{0}, NavSettings{.floors = {layer::PisoAgente, layer::PisoAgenteFantasma},
                                                       .obstacles = {layer::Estatico, layer::EstaticoLigeroAlSonido},
                                                       .radius = 0.38F});
    wake();
    return mesh;
  }

  /// Whether somebody who has walked there from the middle of the room can aim at the point.
  static bool within_reach(NavMesh& mesh, const Room& room, Vec3 point) {
    // Tries 18 directions at two distances, 36 standing places in all, and one good place is
    // enough.
    for (float angle = 0; angle < 360; angle += 20) {
      for (const float away : {0.9F, 1.5F}) {
        // The search starts at the height of the room's floor, not of the point, so things on high
        // shelves are still aimed at from the ground.
        const Vec3 under{point.x, room.plan->floor, point.z};
        const std::optional feet = mesh.sample(under + from_euler({0, angle, 0}) * axis::forward * away, 0.3F);
        // The mesh runs on through open doorways, so a place found beyond the wall is refused: the
        // test is made one unit above the feet.
        if (!feet || !room.bounds().contains(*feet + axis::up)) continue;
        const Vec3 eye = *feet + axis::up * eye_height;
        // From 1.5 away, the eye at 1.65 reaches a thing on the floor at about 2.2, within the 2.5
        // allowed. Anything solid in between hides it, while triggers do not.
        if (distance(eye, point) > aim_reach ||
            physics::linecast(eye, point, physics::default_layers(), Triggers::ignore))
          continue;
        // Floor alone is not enough: a patch cut off by furniture has no complete path from the
        // middle of the room.
        if (mesh.path(room.floor_point(), *feet, 0.5F).complete) return true;
      }
    }
    return false;
  }

  House house = build_house();
};

TEST_F(HouseTest, EveryRoomWithADoorwayCanBeWalkedToFromTheBed) {
  // These rooms are left out of the walk from the bed. LiftShaft is still checked below, from the
  // woman's place.
  const std::set<std::string_view> by_other_ways{"Loft",    "Catwalk",   "InnerAttic", "Vent",
                                                 "VentFan", "VentChute", "Chute",      "Ossuary",
                                                 "Cell",    "LiftShaft", "GarageLoft"};
  NavMesh& mesh = walkable();
  for (const Room& room : house.rooms) {
    if (by_other_ways.contains(room.name())) continue;
    EXPECT_TRUE(mesh.path(house.place("wake").position, room.floor_point(), 0.4F).complete) << room.name();
  }
  EXPECT_TRUE(mesh.path(house.place("woman").position, house.room("LiftShaft").floor_point(), 0.4F).complete);
  for (const Wardrobe& wardrobe : house.wardrobes) {
    EXPECT_TRUE(mesh.path(house.room(wardrobe.room).floor_point(), wardrobe.outside.position, 0.3F).complete)
        << wardrobe.room;
  }
}

TEST_F(HouseTest, WhatLiesOnASpotOrInAnOpenedStoreCanBeAimedAt) {
  NavMesh& mesh = walkable();
  for (const Room& room : house.rooms) {
    if (room.plan->height < eye_height) continue;
    for (const art::Model::Spot& spot : room.spots) {
      // The point is lifted a little off the surface that it lies on, so that the line of sight
      // does not end inside that surface.
      EXPECT_TRUE(within_reach(mesh, room, spot.pose.position + axis::up * 0.04F)) << room.name() << ": " << spot.name;
    }
  }

  std::vector<Store> stores = house.drawers;
  stores.insert(stores.end(), house.cupboards.begin(), house.cupboards.end());
  run_frames(1);
  Refs<Object> kept;
  for (const Store& store : stores) {
    // The marker is a child of the holder, so it travels with a drawer, and reading its position
    // later gives where it has come to.
    kept.emplace_back(store.holder->add_child("Kept").set_position(store.inside.position + axis::up * 0.03F));
    // Only drawers must hide what they hold while shut. For a store without a DrawerControl the
    // condition is false whatever can be seen. No frame runs inside this loop.
    EXPECT_FALSE(within_reach(mesh, house.room(store.room), kept.back()->position()) &&
                 store.holder->get<DrawerControl>());
    store.holder->get<Elemento>()->accion_general();
  }
  run_for(1);
  // Both lists were filled in the same order, so index i pairs a store with its own marker.
  for (std::size_t i = 0; i < stores.size(); ++i) {
    EXPECT_TRUE(within_reach(mesh, house.room(stores[i].room), kept[i]->position())) << stores[i].room;
  }
}

TEST_F(HouseTest, ThePlacesThatTheRulesFixHaveFloorUnderThemAndRoomToStand) {
  wake();
  std::vector<Vec3> centres{{-8.81F, 5.1F, -12.68F}, {-8.81F, 8.365F, -12.68F}, {12.379F, -1.133F, -18.634F}};
  // Raised by one, like a body's centre, so with the ray of 1.35 below the floor may lie at most
  // 0.35 under the inside position.
  for (const Wardrobe& wardrobe : house.wardrobes) centres.push_back(wardrobe.inside.position + axis::up);
  for (const Vec3& centre : centres) {
    SCOPED_TRACE(fmt::format("{}", centre));
    const std::optional floor = physics::raycast({centre, axis::down}, 1.35F);
    // Has to stop the test, because the floor is dereferenced on the next lines.
    ASSERT_TRUE(floor);
    EXPECT_TRUE(floor->object().has_tag("Piso"));
    // The three spheres overlap into a column from 0.02 to 2.04 above the floor. The gap of 0.02
    // keeps the lowest one from touching the floor itself.
    for (const float height : {0.46F, 1.0F, 1.6F}) {
      EXPECT_TRUE(physics::overlap_sphere(floor->point + axis::up * height, 0.44F).empty());
    }
  }
}

/// Walls are shared half and half, so what a room draws keeps to its own area, up to the middles of its walls, or
/// rises through a well into the room above, whose rim is shared as a wall is. Only what is solid counts: a decal's
/// clear edges may pass into a wall.
TEST_F(HouseTest, WhatARoomDrawsStaysOutOfTheOtherRooms) {
  // Faces that merely meet at the middle of a wall are not counted as straying.
  constexpr float touching = 0.005F;
  const auto through_a_well = [](const Room& room, Vec3 point) {
    return std::ranges::any_of(wells(), [&](const Well& well) {
      return std::abs(well.floor - room.plan->floor) < 0.01F && point.x > well.area.west - half_wall &&
             point.x < well.area.east + half_wall && point.z > well.area.south - half_wall &&
             point.z < well.area.north + half_wall;
    });
  };
  /// Under its ceiling, or under its roof, which rises from its south and north walls to its ridge.
  const auto shows_in = [&](const Room& room, Vec3 point) {
    const Bounds inside = room.bounds();
    // 0 at the south and north walls and 1 at the ridge. In a room 4 deep, a point 1 from the
    // south wall gives 1 / 2 = 0.5, so the roof there is half the ridge above the ceiling.
    const float from_eaves = std::min(point.z - inside.min.z, inside.max.z - point.z) / (inside.size().z / 2);
    // A point beyond the walls gives a negative share, which the clamp turns into plain ceiling
    // height.
    const float top = inside.max.y + room.plan->ridge * std::clamp(from_eaves, 0.0F, 1.0F);
    return Bounds{inside.min + touching, Vec3{inside.max.x, top, inside.max.z} - touching}.contains(point) &&
           !through_a_well(room, point);
  };
  for (const Room& room : house.rooms) {
    // Hidden renderers are included, since they may be shown later in play.
    for (const Ref<MeshRenderer>& drawn : room.object->get_all_in_children<MeshRenderer>(Inactive::include)) {
      if (!drawn->casts_shadow) continue;
      for (const Room& other : house.rooms) {
        if (&other == &room) continue;
        const Mat4& to_world = drawn->object().matrix();
        // Vertices are stored in the object's own space, so each is moved into the world before it
        // is compared with the other room.
        const auto stray = std::ranges::find_if(
            drawn->mesh->positions, [&](Vec3 local) { return shows_in(other, transform_point(to_world, local)); });
        // The message is evaluated only on failure, so the iterator is never dereferenced at the
        // end.
        EXPECT_TRUE(stray == drawn->mesh->positions.end())
            << drawn->object().path() << " shows in " << other.name() << " at "
            << fmt::format("{}", transform_point(to_world, *stray));
      }
    }
  }
}

TEST_F(HouseTest, NothingCanBeThrownOutOfTheWorld) {
  wake();
  Random random;
  for (const Room& room : house.rooms) {
    for (int i = 0; i < 200; ++i) {
      // Each of the 200 rays starts one unit above the middle of the floor and must meet a
      // collider within 60, whatever its direction.
      const Ray ray{room.floor_point() + axis::up, random.inside_sphere()};
      ASSERT_TRUE(physics::raycast(ray, 60)) << fmt::format("{} towards {}", room.name(), ray.direction);
    }
  }
}

TEST_F(HouseTest, DoorsSwingClearOfTheFurnitureAndShutSolidAgain) {
  run_frames(1);
  Refs<Puerta> doors = find_all<Puerta>();
  std::vector<Vec3> shut;
  for (const Ref<Puerta>& door : doors) {
    // The place is noted before the door is used, to measure the swing now and the return later.
    shut.push_back(door->position());
    door->accion_general();
  }
  run_for(1);
  for (std::size_t i = 0; i < doors.size(); ++i) {
    SCOPED_TRACE(doors[i]->object().path());
    EXPECT_GT(distance(doors[i]->position(), shut[i]), 0.8F);
    // Three small probes across the leaf, low down in the door's own space, look for furniture
    // that the open door would stand in.
    for (const float x : {-0.3F, 0.0F, 0.3F}) {
      const Vec3 low = doors[i]->object().to_world({x, -0.8F, 0});
      EXPECT_TRUE(physics::overlap_sphere(low, 0.03F, layer::EstaticoLigeroAlSonido).empty());
    }
    doors[i]->accion_general();
  }
  run_for(1);
  for (std::size_t i = 0; i < doors.size(); ++i) {
    EXPECT_THAT(doors[i]->position(), IsNear(shut[i]));
    // A collider left as a trigger would look shut but let bodies through.
    EXPECT_FALSE(doors[i]->get<Collider>()->is_trigger());
  }
}

TEST_F(HouseTest, ALockedDoorBarsThePsychopathUntilItOpens) {
  // The door obstacles stay enabled here, unlike in walkable(), because they are what is tested.
  NavMesh& mesh = make<NavMesh>(Vec3{0}, NavSettings{.floors = layer::PisoAgente, .obstacles = layer::Estatico});
  const auto leads_in = [&] {
    return mesh.path(house.room("Corridor").floor_point(), house.room("Kitchen").floor_point()).complete;
  };
  run_frames(2);
  EXPECT_FALSE(leads_in());
  house.door("Kitchen").swing_open();
  run_for(1);
  // The mesh is not made again, so the way must open through the door's own change.
  EXPECT_TRUE(leads_in());
}

/// The point that he runs for: under the player, or, in a room that he cannot walk into, its middle, from which his
/// way ends as near as it goes.
TEST_F(HouseTest, AChasedPlayerOutOfHisReachIsLookedForFromTheWayIn) {
  const Hud hud = build_hud();
  const PlayerRig rig = build_player(hud, Pose{house.place("wake").position});
  // Lies 0.5 from the middle across the floor, ten times the tolerance below, so the two possible
  // answers cannot be confused.
  const Vec3 aside{0.4F, 0.05F, 0.3F};
  wake();
  for (const char* name : {"Hall", "Vent", "Loft", "Cell"}) {
    const Room& room = house.room(name);
    rig.body->set_position(room.floor_point() + aside);
    run_frames(1);
    const Vec3 chased = rig.jugador->posicion_para_la_persecucion();
    // The height is dropped from the offset, because the point expected is on the floor under the
    // player.
    const Vec3 expected = room.plan->player_only ? room.floor_point() : room.floor_point() + aside * Vec3{1, 0, 1};
    EXPECT_THAT(chased, IsNear(expected, 0.05F)) << name;
  }
}

}  // namespace
}  // namespace encerrado::scenes
