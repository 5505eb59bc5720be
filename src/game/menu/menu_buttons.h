#pragma once

#include "engine/core/core.h"
#include "engine/ui/pointer.h"

namespace encerrado {

class EstadoMenu;
class Widget;

/// A menu button that acts as the pointer goes down on its own control. It finds the menu's state when created.
class MenuPress : public Component, public PointerTarget {
public:
  Ref<EstadoMenu> estadoMenu;

  void on_create() override;
  void on_pointer_down(const PointerEvent& event) override;

protected:
  virtual void press() = 0;
};

/// The main panel's Play opens the folder; the folder's starts the run.
class BotonJugar : public MenuPress {
public:
  enum class Tipo { Inicial, Carpeta };

  Tipo tipo = Tipo::Inicial;
  Ref<Widget> rectTransform;

  void on_create() override;

protected:
  void press() override;
};

class BotonOpciones : public MenuPress {
protected:
  void press() override;
};

class BotonSalir : public MenuPress {
protected:
  void press() override;
};

/// The difficulty selector's sound as its list opens.
class UI_SonidoAlClickear : public MenuPress {
protected:
  void press() override;
};

}  // namespace encerrado
