#pragma once

namespace encerrado {
class EstadoJuego;
}

namespace encerrado::scenes {

/// Adds the managers that last for the whole launch, unless an earlier scene has. Every scene starts with this, so
/// that any of them can be the first.
void add_managers();

/// The run's settings, for a scene that is being built.
EstadoJuego& run_settings();

}  // namespace encerrado::scenes
