#pragma once

#include "engine/audio/audio_clip.h"
#include "game/player/elemento.h"

namespace encerrado {

class Animator;

/// A drawer that slides open and shut.
class DrawerControl : public Elemento {
public:
  enum class Estado { Cerrado, Abierto };

  /// How it starts.
  Estado estado = Estado::Cerrado;
  /// In the world's axes.
  Vec3 desplazamientoApertura{0};
  float velocidad = 1;
  Sound sonidoAbrir;
  Sound sonidoCerrar;

  bool EstaAbierto() const { return estaAbierto; }
  bool EnMovimiento() const { return move_.running(); }
  void abrir() { slide(true); }
  void cerrar() { slide(false); }

  void accion_general() override;
  void on_start() override;

private:
  void slide(bool open);
  Vec3 resting_place() const { return posicionCerrada + (estaAbierto ? desplazamientoApertura : Vec3{0}); }

  Vec3 posicionCerrada{0};
  bool estaAbierto = false;
  Task move_;
};

/// A handle that opens once, loudly. Its first child is the thing kept inside, which cannot be taken before.
class Tirador : public Elemento {
public:
  enum class Tipo { Cajon, Puerta, Pasadiso, Otro };

  Tipo tipo = Tipo::Cajon;
  bool esta_abierto = false;

  void accion_general() override;
  void on_start() override;

private:
  void play_sound() const;

  Ref<Elemento> objeto_guardado;
};

/// Furniture that is pushed aside once.
class DesplazamientoElemento : public Elemento {
public:
  /// The object's own unless it is set.
  Ref<Animator> animator;
  bool moved = false;

  void accion_general() override;
};

/// Plays another object's default clip, with a sound, the first time that something with its tag enters.
class TaggedAnimationTrigger : public Component {
public:
  explicit TaggedAnimationTrigger(std::string_view key_tag) : key_tag_{key_tag} {}

  Ref<Object> AnimationObject;
  Sound AnimationSound;
  float Volume = 0.5F;
  bool isPlayed = false;

  void on_trigger_enter(Collider& other) override;

protected:
  virtual void on_played() {}

private:
  std::string_view key_tag_;
};

class FakeDoor : public TaggedAnimationTrigger {
public:
  FakeDoor() : TaggedAnimationTrigger{"FakeDoorKey"} {}
};

}  // namespace encerrado
