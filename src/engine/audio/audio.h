#pragma once

// All that a component needs to make a sound.

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
