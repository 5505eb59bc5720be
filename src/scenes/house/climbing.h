#pragma once

namespace encerrado::scenes {

struct HouseScene;

/// The ladder up to the loft, and the falls that kill: through the gap in the catwalk's boards, and down the shafts of
/// the two lifts, which their cabins switch off.
void add_climbing(HouseScene& scene);

}  // namespace encerrado::scenes
