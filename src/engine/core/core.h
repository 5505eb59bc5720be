#pragma once

// All that a component needs of the engine's core.

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/search.h"
#include "engine/core/single.h"
#include "engine/core/stage.h"
#include "engine/core/template.h"
