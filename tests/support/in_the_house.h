#pragma once

#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "game/flow/puerta_final.h"
#include "scenes/scenes.h"
#include "support/world_test.h"

namespace encerrado {

/// Drawn in a small hidden window, every frame, as the game draws.
class Drawn : public WorldTest {
public:
  Drawn() {
    install<Window>(Window::Options{.size = {160, 90}, .hidden = true});
    install<Graphics>();
  }
};

/// The shipped house, loaded and a second on, with the player awake in the bedroom. It has a final door to count
/// for even before the house stands one.
template <class Base = WorldTest>
class InTheHouse : public Base {
public:
  InTheHouse() {
    stage::set_scenes(scenes::shipped());
    Base::load_scene("EscenaJuego");
    Base::run_for(1);
    if (!PuertaFinal::puertaFinal) Object::create("Final door").add<PuertaFinal>();
    Base::run_frames(1);
  }
};

}  // namespace encerrado
