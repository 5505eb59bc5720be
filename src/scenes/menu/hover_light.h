#pragma once

namespace encerrado {
class AudioSource;
class Button;
}  // namespace encerrado

namespace encerrado::scenes {

/// Two small lamps at the ends of the button, lit while the pointer is over it, with a soft tick as they light; they
/// go out when it leaves or is lifted, so that a finger leaves none lit behind it.
void light_on_hover(Button& button, AudioSource& tick);

}  // namespace encerrado::scenes
