#pragma once

#include "session.h"

// Ways to set a picture up, which no player has.
namespace encerrado::playtest {

/// Loads the house and waits until the player is awake. The psychopath is blind.
void enter_house(Session& session);
/// Holds the player where their eye is at `eye`, looking at `target`, and lets a few frames pass.
void view_from(Session& session, Vec3 eye, Vec3 target);

}  // namespace encerrado::playtest
