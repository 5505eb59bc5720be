/*
 * Hangs two glowing images on a button under one parent, which the button's pointer listeners
 * switch on and off.
 */
#include "scenes/menu/hover_light.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "game/menu/pointer_listeners.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {

void light_on_hover(Button& button, AudioSource& tick) {
  Object& lamps = add_widget(button.object(), "Hover light", Layout::fill());
  for (const float end : {0.0F, 1.0F}) {
    // Moved 22 inwards from either end: right from the left end, left from the right one.
    add_image(lamps, "glow", Layout::at({end, 0.5F}, {end == 0 ? 22.0F : -22.0F, 0}, {34, 34}),
              palette::brass.with_alpha(0.85F));
  }
  lamps.set_active(false);
  Object& object = button.object();
  // Holds the sound by reference, so its source must last as long as the button.
  object.add<ButtonPointerEnterListener>().onPointerEnter.add(object, [&lamps, &tick] {
    lamps.set_active(true);
    tick.play();
  });
  const auto put_out = [&lamps] { lamps.set_active(false); };
  object.add<ButtonPointerExitListener>().onPointerExit.add(object, put_out);
  object.add<ButtonPointerUpListener>().onPointerUp.add(object, put_out);
}

}  // namespace encerrado::scenes
