#pragma once

namespace encerrado::scenes {

struct HouseScene;

/// The ladder up to the loft; the foot of the vent's chute, where a fall that hurts but does not kill ends; and the
/// falls that kill: through the gap in the catwalk's boards, and down the shafts of the two lifts, which their cabins
/// switch off.
void add_climbing(HouseScene& scene);

}  // namespace encerrado::scenes
