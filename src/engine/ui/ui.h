#pragma once

// All that a component needs of the interface.

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
