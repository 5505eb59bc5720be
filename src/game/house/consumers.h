#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "game/cooldown.h"
#include "game/house/openables.h"
#include "game/house/pickups.h"
#include "game/player/cartera.h"

// Places in the house that take the thing in the player's hand and use it up, and props that are broken.
namespace encerrado {

class Animator;
class AudioSource;
class Body;
class BoxCollider;
class ClipPlayer;
class GasolinePlace;
class Material;
class ParticleSystem;
class Psicopata;
class Sonidos;
class UI_CManager;

/// A consumer's differences from the others.
struct ConsumerRules {
  Sound Sonidos::* sound = nullptr;
  float volume = 0.4F;
  /// Plays "Abrir" on the animator of its object or the nearest above.
  bool opens = true;
  /// He hears it where it is.
  bool heard = false;
  /// It is one of the things that the car needs.
  bool for_the_car = false;
};

/// Takes its item from the hand once: the item is put down, and whatever the consumer does with it follows. Every copy
/// of the item that the level may have placed goes with it, so that no other can be used elsewhere.
class Consumer : public Elemento {
public:
  Ref<Animator> animator;
  bool abierto = false;

  void accion_general() override;
  void on_create() override;
  void on_frame() override { offer(item_in_hand() && !abierto); }

protected:
  explicit Consumer(ConsumerRules rules) : rules_{rules} {}

  virtual bool item_in_hand() const = 0;
  /// Whether it takes the item now.
  virtual bool accepts() { return true; }
  /// What it does once the item is out of the hand.
  virtual void take_in() {}

private:
  ConsumerRules rules_;
  Ref<Psicopata> psicopata;
};

template <class Item>
class ItemConsumer : public Consumer {
protected:
  using Consumer::Consumer;

  bool item_in_hand() const override { return holding<Item>(); }
};

/// The car's tank. It refuses the can once the gasoline has been poured out at one of its spots, and says so at most
/// once every `interactionCooldown` seconds.
class need_gasoline : public ItemConsumer<Gasoline> {
public:
  need_gasoline();

  Ref<Object> gasoline;
  Ref<Object> gasoline1;
  Ref<Object> gasoline2;
  /// Goes once the tank is filled.
  Ref<Object> need_gasoline_delete;
  Refs<GasolinePlace> linkedGasolinePlaces;
  Ref<UI_CManager> uiManager;
  float interactionCooldown = 3;
  std::string actionTextEspañol = "El combustible se ha agotado. Ya no queda nada.";
  std::string actionTextEnglish = "The gasoline is gone. There's nothing left.";

protected:
  bool accepts() override;
  void take_in() override;

private:
  Cooldown cooldown_;
};

/// The car's battery slot. `battery_trigger` is hidden as the battery goes in.
class need_battery : public ItemConsumer<Battery> {
public:
  need_battery();

  Ref<Object> battery_trigger;
  Ref<Object> battery;
  Ref<Object> battery1;
  Ref<Object> battery2;

protected:
  void take_in() override;
};

/// The car's ignition. `car_key` is the key that shows in it.
class need_car_key : public ItemConsumer<car_key> {
public:
  need_car_key();

  Ref<Object> car_key;
  Ref<Object> real_car_key;
  Ref<Object> real_car_key1;

protected:
  void take_in() override;
};

/// The gap on the bookshelf where the book goes.
class BookToShelf : public ItemConsumer<Book> {
public:
  BookToShelf();

  Ref<Object> book;
  Ref<Object> book1;
  Ref<Object> book2;

protected:
  void take_in() override;
};

/// A gap that the board bridges: `actionPlace` is the board laid across it, and `barier` what kept the player out.
class BoardPlace : public ItemConsumer<Board> {
public:
  BoardPlace();

  Ref<Object> boardObject;
  Ref<Object> actionPlace;
  Ref<Object> barier;

  bool isPlaced() const { return abierto; }

protected:
  void take_in() override;
};

/// The sink, which fills the empty bucket: `action_sink` is the filling, and he hears the tap.
class Sink : public ItemConsumer<bucket_without_water> {
public:
  Sink();

  Ref<Object> bucket;
  Ref<Object> action_sink;

protected:
  void take_in() override;
};

/// A block of ice that the bucket of water melts. Its action stays what it is given; without the full bucket it says
/// what it needs, at every use.
class ice_ : public Elemento {
public:
  static constexpr float melting_seconds = 0.2F;

  Ref<Animator> animator;
  /// Melted.
  bool _ice = false;
  Ref<Object> bucket_del;
  /// Melts through "_Edge" and "_Progress".
  std::shared_ptr<Material> targetMaterial;
  /// What `ResetMaterial` puts back: the solid look.
  float originalEdge = 0.5F;
  float originalProgress = 0.565F;
  Ref<UI_CManager> uiManager;
  std::string noBucketTextEspañol = "No tienes el cubo necesario.";
  std::string noBucketTextEnglish = "You don't have the required bucket.";

  void ResetMaterial() const;

  void accion_general() override;

private:
  Sequence melt();
};

/// The water heater: the hammer stops its steam and makes its deadly zone safe, as often as it is used. Its children
/// are the steam and the zone.
class Calefon : public Elemento {
public:
  Ref<ParticleSystem> vapor;
  Ref<Object> zona_mortal;

  void accion_general() override;
  void on_create() override;
  void on_frame() override { offer(holding<Martillo>(), Accion::Romper); }
};

/// A mirror that the hammer breaks once: its glass falls in pieces.
class Espejo : public Elemento {
public:
  Refs<Body> vidrios;
  Ref<AudioSource> fuente_de_sonido;
  bool ya_esta_roto = false;

  void accion_general() override;
  void on_create() override;
  void on_frame() override { offer(holding<Martillo>() && !ya_esta_roto, Accion::Romper); }

private:
  Ref<BoxCollider> box_collider;
};

/// A picture torn by hand. Its children are the whole picture and the torn one.
class Cuadro : public Elemento {
public:
  bool ya_esta_roto = false;

  void accion_general() override;
  void on_start() override;
};

/// The vice. The wooden box is put in it, then crushed, which frees the blue key (its first child) and is heard where
/// the player stands.
class Morza : public Elemento {
public:
  Ref<CajaDeMadera> caja_de_madera;
  /// The box's local pose in the vice.
  Vec3 caja_posicion{0};
  Vec3 caja_rotacion{0};
  bool caja_colocada = false;

  void accion_general() override;
  void on_create() override;
  void on_start() override;
  void on_frame() override { offer(holding<CajaDeMadera>() || caja_colocada); }

private:
  void colocar();
  void aplastar();

  Ref<Object> llave_azul;
  Ref<Animator> animator;
  Ref<Psicopata> psicopata;
};

/// Moves the bookshelf aside, once, when a book reaches its volume; the psychopath hears it.
class BookshelfMove : public TaggedAnimationTrigger {
public:
  static constexpr std::string_view book_tag = "BookToShelf";

  BookshelfMove() : TaggedAnimationTrigger{book_tag} {}

  void on_create() override;

protected:
  void on_played() override;

private:
  Ref<Psicopata> psicopata;
};

/// Plays "mixer", once, when the bucket reaches its volume.
class WatterToBucket : public Component {
public:
  Ref<Animator> animator;
  bool isPlayed = false;

  void on_create() override;
  void on_trigger_enter(Collider& other) override;

private:
  Ref<Psicopata> psicopata;
};

}  // namespace encerrado
