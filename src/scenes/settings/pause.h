#pragma once

namespace encerrado::scenes {

struct HouseScene;

/// The pause of the house: the HUD's pause button and the back key, the blur, and the panels of the pause, the
/// settings and the look's sensitivity. After the psychopath.
void add_pause(HouseScene& scene);

}  // namespace encerrado::scenes
