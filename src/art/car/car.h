#pragma once

#include "art/modelling/modeller.h"

// The old saloon in the garage. It stands between its wheels with its front to +z; the parts that move are designed
// about their own pivots, which these measures place on the car.
namespace encerrado::art::car {

inline constexpr float length = 4.5F;
inline constexpr float half_width = 0.86F;
inline constexpr float wheel_radius = 0.33F;
/// The wheels' middles; the right ones are reflected in x.
inline constexpr Vec3 front_wheel{0.78F, wheel_radius, 1.32F};
inline constexpr Vec3 rear_wheel{0.78F, wheel_radius, -1.32F};
/// The front doors hang at their front edge; +x is the driver's side.
inline constexpr Vec3 door_hinge{half_width + 0.005F, 0.3F, 0.56F};
inline constexpr float door_length = 1.0F;
/// The bonnet lifts about its back edge, and the fuel flap about its front one.
inline constexpr Vec3 bonnet_hinge{0, 0.7F, 0.98F};
inline constexpr Vec3 fuel_cap{-half_width - 0.004F, 0.74F, -1.78F};
/// Where the battery sits under the bonnet, and where its driver and passenger sit.
inline constexpr Vec3 battery_tray{-0.42F, 0.76F, 1.7F};
inline constexpr Vec3 driver_seat{0.38F, 0.58F, -0.25F};
inline constexpr Vec3 passenger_seat{-0.38F, 0.58F, -0.25F};
inline constexpr float belt_line = 0.9F;

/// The shell, its glass, chrome, lamps, the rear doors, arches and the seats within. In the way as two boxes.
void body(Modeller m);
/// About its axle, which is along x; the hub cap faces +x.
void wheel(Modeller m);
/// A front door, shut, about its hinge; `side` is +1 for the driver's and -1 for the passenger's.
void front_door(Modeller m, float side);
void bonnet(Modeller m);
/// The flap over the filler, facing -x.
void fuel_flap(Modeller m);
/// The headlamps and tail lamps alight, with their beams.
void lights_on(Modeller m);
/// What shows under the bonnet when it is up.
void engine_bay(Modeller m);

}  // namespace encerrado::art::car
