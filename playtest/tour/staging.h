#pragma once

#include "session.h"

// Ways to set a picture up, which no player has.
namespace encerrado::playtest {

/// Loads the house and waits until the player is awake. The psychopath is blind.
void enter_house(Session& session);
/// Puts the player's eye at `eye`, looking at `target`, with their own steering switched off.
void hold_view(Vec3 eye, Vec3 target);
/// The same, and lets a few frames pass.
void view_from(Session& session, Vec3 eye, Vec3 target);

}  // namespace encerrado::playtest
