#pragma once

namespace encerrado::scenes {

/// "EscenaPatio": how he was brought to the house, on video, which can be skipped; then the house waiting for him
/// under slow fades, a prompt, and at a tap the house, loaded while a ring turns.
void build_intro_scene();

}  // namespace encerrado::scenes
