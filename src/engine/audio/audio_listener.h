#pragma once

#include "engine/core/object.h"

namespace encerrado {

/// The ears. Of several live ones, the one enabled last hears; while there is none, the ears stay where they were.
class AudioListener : public Component {
public:
  void on_enable() override;
};

/// What holds for all that is heard. It lasts across scene loads.
namespace listener {

float volume();
void set_volume(float volume);

/// Holds every sound where it is, but for the sources that ignore it. They still count as playing.
bool paused();
void set_paused(bool paused);

/// A collider on one of these layers muffles the positional sounds behind it. At first there is none.
void set_muffling_layers(LayerMask layers);

}  // namespace listener

enum class Reverb { room, hall, cellar, duct, cave };

/// While the listener is near it, sounds ring on as they would in such a place.
class ReverbZone : public Component {
public:
  Reverb preset = Reverb::room;
  float min_distance = 10;  ///< at full strength up to here
  float max_distance = 15;  ///< gone from here on
};

}  // namespace encerrado
