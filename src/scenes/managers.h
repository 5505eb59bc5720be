#pragma once

#include <functional>
#include <string>

namespace encerrado {
class EstadoJuego;
class Object;
}  // namespace encerrado

namespace encerrado::scenes {

/// Adds the managers that last for the whole launch, unless an earlier scene has. Every scene starts with this, so
/// that any of them can be the first.
void add_managers();

/// The run's settings, for a scene that is being built.
EstadoJuego& run_settings();

/// Where each ending in which the player gets away goes, on its way to the menu.
inline constexpr const char* credits_scene = "Creditos";

/// Puts a loader of `scene` on `owner` and gives the call that a control or a timeline makes to use it.
std::function<void()> way_to(Object& owner, std::string scene);

}  // namespace encerrado::scenes
