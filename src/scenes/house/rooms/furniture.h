#pragma once

// For the files of this folder alone: every piece of furniture and every finish, by its short name.

#include "art/furniture/clutter.h"
#include "art/furniture/fittings.h"
#include "art/furniture/garden.h"
#include "art/furniture/horrors.h"
#include "art/furniture/joinery.h"
#include "art/furniture/lamps.h"
#include "art/furniture/ornaments.h"
#include "art/furniture/parts.h"
#include "art/furniture/seats.h"
#include "art/furniture/storage.h"
#include "art/furniture/tables.h"
#include "art/furniture/toys.h"
#include "scenes/house/rooms/rooms.h"

namespace encerrado::scenes {

using namespace art;
using namespace art::finish;
using enum Side;

inline constexpr Finish gilt = brass.shaded(0.7F);
inline constexpr Finish old_paint = paint.shaded(0.8F);

}  // namespace encerrado::scenes
