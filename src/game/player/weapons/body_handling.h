#pragma once

#include "game/player/elemento.h"

// What the player can do with the psychopath's body while he lies stunned.
namespace encerrado {

class Body;
class FP_Controller;
class Psicopata;
class SpringJoint;

/// A part of his rag doll.
class Hueso : public Elemento {
public:
  enum class Tipo { Agarrable, No_Agarrable };

  Tipo tipo = Tipo::Agarrable;
  Ref<Body> rb;

  /// Lets it fall, or puts it back as it was modelled.
  void ragdoll(bool estado);
  /// Stuns him, and sends this part that way.
  void aplicar_fuerza(Vec3 direccion);
  void agarrarse();
  void soltarse();

  void accion_general() override;
  void accion_secundaria(bool expulsarHaciaAdelante) override;
  void on_create() override;
  void on_frame() override;

private:
  Ref<Psicopata> psicopata;
  Pose rest_;
};

/// Flings its body part towards the wall behind it.
class DispararRigidbody : public Component {
public:
  /// Of the spring that does it, for a tenth of a second.
  float spring = 10;

  /// The part is pulled to `fuerza` metres beyond `posicion_hueso`, or to the wall if that is nearer.
  void disparar(Vec3 origen, Vec3 direccion, float fuerza, Vec3 posicion_hueso);
  void desenganchar();

private:
  Ref<SpringJoint> joint;
};

/// Drags the part in view after the player. It is enabled for the length of a stun.
class DragRigidbody : public Component {
public:
  Ref<Component> LAIK;  ///< his head's look-at
  /// The view that drags; the main camera's if empty.
  Ref<Object> camera;
  /// How far in front of the camera the part is held.
  float distancia = 1;
  /// The impulse that a part gets when it is taken hold of.
  float pushForce = 300;

  /// The player holds a part.
  bool arrastrar = false;
  bool esta_arrastrando = false;

  void on_create() override;
  void on_start() override;
  void on_frame() override;

private:
  Sequence drag(Ref<Body> part, Ref<Object> view);
  Vec3 holding_point(const Object& view) const;

  Ref<FP_Controller> controlador;
  Ref<SpringJoint> m_SpringJoint;
};

}  // namespace encerrado
