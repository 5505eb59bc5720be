#pragma once

#include <ostream>

#include "game/flow/estado_juego.h"
#include "scenes/managers.h"
#include "support/printing.h"
#include "support/world_test.h"

namespace encerrado::scenes {

/// A run's difficulty and extra locks, as the menu chooses them.
struct Run {
  EstadoJuego::Dificultad difficulty;
  bool extra_locks;
};

inline void PrintTo(const Run& run, std::ostream* out) {
  PrintTo(run.difficulty, out);
  if (run.extra_locks) *out << " with extra locks";
}

/// The run's settings are chosen before the house is built, as the menu does.
class ChosenRun : public WorldTest, public testing::WithParamInterface<Run> {
public:
  ChosenRun() {
    add_managers();
    wake();
    run_settings().EstablecerOpciones(static_cast<int>(GetParam().difficulty), GetParam().extra_locks, true, "");
  }
};

}  // namespace encerrado::scenes
