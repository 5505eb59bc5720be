/*
 * Plays two puzzles, a padlock and a piano, through to their solutions and photographs the stages.
 * Collecting the piano's pages is skipped by setting state directly, while the answers are read
 * from the puzzles themselves and go in through OnWheelTurned() and OnKeyPress(). padlock() runs
 * first and turns the scares off; piano() does not do so itself.
 */
#include "commands.h"
#include "engine/core/search.h"
#include "engine/ui/text.h"
#include "game/house/combination_padlock.h"
#include "game/house/piano.h"
#include "game/house/pickups.h"
#include "game/psychopath/psicopata.h"
#include "game/text/ui_cmanager.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// From in front of it, `back` away and `up` above its origin, at a point `aim` above it.
void face(Session& session, const Object& thing, float back, float up, float aim) {
  // `up` and `back` turn with the thing, but `aim` is straight up in the world. For the first shot
  // of an upright piano the eye is 2.2 out along its +z and looks down from 1.6 to 0.8.
  const Vec3 at = thing.position();
  view_from(session, at + thing.rotation() * Vec3{0, up, back}, at + Vec3{0, aim, 0});
}

/// The piano and its stand, locked, close up, and with its drawer out after the tune.
void piano(Session& session) {
  PianoMechanic& keys = *find<PianoMechanic>();
  PageOctavesSurface& stand = *find<PageOctavesSurface>();
  face(session, keys.object(), 2.2F, 1.6F, 0.8F);
  session.shot("piano");
  face(session, stand.object(), 1.1F, 1.5F, 1.05F);
  session.shot("piano_stand_empty");
  for (const Ref<Object>& page : {stand.fakeOctave1, stand.fakeOctave2}) page->set_active(true);
  // The pages, the stand's flags, its box and the piano's own flag are separate state; all are set
  // here so that the picture and the puzzle agree.
  stand.octave1Placed = stand.octave2Placed = true;
  set_active(stand.box, false);
  keys.SetOctavesCollected(true);
  face(session, stand.object(), 0.7F, 1.45F, 1.05F);
  session.shot("piano_stand_pages");
  face(session, keys.object(), 1.6F, 1.6F, 0.9F);
  session.expect("the message to pass", [&] { return !keys.uiManager->IsDisplayingText(); }, 10);
  keys.accion_general();
  session.wait(2.2F);
  session.shot("piano_close_up");
  for (const std::string note : {"G5", "A5", "A#5", "D6"}) {
    keys.OnKeyPress(note);
    session.wait(0.3F);
  }
  keys.OnKeyPress("A5");
  session.wait(0.3F);
  session.shot("piano_wrong_tune");
  // ExitPanel() is not called here: the wrong tune is expected to end the interaction by itself,
  // and the piano is used again after that.
  session.expect("the view to come back", [&] { return !keys.isInteracting; }, 10);
  session.wait(0.5F);
  session.expect("the message to pass", [&] { return !keys.uiManager->IsDisplayingText(); }, 10);
  keys.accion_general();
  session.wait(2.2F);
  for (const std::string& note : keys.correctSequence) {
    keys.OnKeyPress(note);
    session.wait(0.3F);
  }
  session.wait(5);
  session.shot("piano_solved");
  keys.ExitPanel();
  session.wait(2.5F);
  const Object& drawer = *keys.object().descendant("Piano drawer");
  view_from(session, drawer.position() + keys.object().rotation() * Vec3{0.2F, 0.45F, 0.75F}, drawer.position());
  session.shot("piano_drawer_out");
}

/// The pantry's padlock, its digits on their walls, close up, and open.
void padlock(Session& session) {
  combination::Padlock& lock = *find<combination::Padlock>();
  if (const Ref<Codigo> note = find<Codigo>()) {
    const Vec3 at = note->object().position();
    view_from(session, at + Vec3{0, 0.4F, 0.08F}, at);
    session.shot("padlock_note");
  }
  face(session, lock.object(), 0.9F, 0.1F, -0.1F);
  session.shot("padlock");
  // No scare turns the view away from the walls.
  no_scares();
  for (const Ref<WorldText>& digit : lock.combinationTexts) {
    const Vec3 at = digit->object().position();
    view_from(session, at - digit->object().forward() * 1.8F + digit->object().right() * 0.7F, at);
    session.shot(fmt::format("padlock_digit_{}", digit->object().name()));
  }
  lock.accion_general();
  session.wait(0.3F);
  session.shot("padlock_close_up");
  for (std::size_t i = 0; i < lock.wheels.size(); ++i) {
    for (int step = 0; step < lock.correctCombination[i]; ++step) {
      // One step is a tenth of a turn, and 9 wraps to 0. The number of steps equals the digit, so
      // the wheel has to start at 0: for a 3 it passes 1 and 2 and ends at -108 degrees.
      lock.wheels[i]->currentValue = (lock.wheels[i]->currentValue + 1) % 10;
      lock.wheels[i]->object().set_local_euler({0, 0, -36.0F * static_cast<float>(lock.wheels[i]->currentValue)});
    }
    // The last wheel's turn is held back, so that the dialled picture is taken before the lock
    // hears the whole code. The call with index 2 below then reports it, which fits a lock of
    // three wheels.
    if (i + 1 < lock.wheels.size()) lock.OnWheelTurned(static_cast<int>(i), lock.wheels[i]->currentValue);
  }
  session.wait(0.3F);
  session.shot("padlock_dialled");
  lock.OnWheelTurned(2, lock.wheels[2]->currentValue);
  session.wait(2.5F);
  face(session, lock.object(), 1.6F, 0.4F, -0.4F);
  session.shot("padlock_open");
}

const TourLeg puzzles_leg{"puzzles", [](Session& session) {
                            enter_house(session);
                            Psicopata& him = out_of_the_pictures();
                            padlock(session);
                            piano(session);
                            him.object().set_active(true);
                          }};

}  // namespace
}  // namespace encerrado::playtest
