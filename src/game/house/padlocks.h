#pragma once

#include "engine/audio/audio_clip.h"
#include "game/house/pickups.h"
#include "game/player/cartera.h"

// Locks fixed in the house that open once, with one kind of key in the hand.
namespace encerrado {

class Animator;
class Body;
class Psicopata;
class Sonidos;

/// A padlock's differences from the others: what it sounds like, whether he hears it and when, and whether it counts
/// towards the final door.
struct PadlockRules {
  enum class Heard { no, before_opening, after_opening, after_sound };

  Sound Sonidos::* sound = nullptr;
  float volume = 0.35F;
  Heard heard = Heard::no;
  bool counts = false;
};

/// Opens once, playing "Abrir" on the animator of its object or the nearest above. Its key stays in the hand.
class Padlock : public Elemento {
public:
  Ref<Animator> animator;
  bool abierto = false;

  void accion_general() override;
  void on_create() override;
  void on_frame() override { offer(key_in_hand() && !abierto); }

protected:
  explicit Padlock(PadlockRules rules) : rules_{rules} {}

  virtual bool key_in_hand() const = 0;
  /// Between the noise that comes first and the opening.
  virtual void before_opening() {}
  void play_sound() const;
  void be_heard(PadlockRules::Heard when) const;

  Ref<Psicopata> psicopata;

private:
  PadlockRules rules_;
};

/// The unlock of the bank at 0.35, heard by nobody and counting for nothing.
PadlockRules plain_unlock();

template <class Key>
class KeyPadlock : public Padlock {
protected:
  explicit KeyPadlock(PadlockRules rules = plain_unlock()) : Padlock{rules} {}

  bool key_in_hand() const override { return holding<Key>(); }
};

class TrabaLlaveRoja : public KeyPadlock<LlaveRoja> {
public:
  TrabaLlaveRoja();
};
class TrabaCellar : public KeyPadlock<CellarKey> {};
class TrabaCherdak : public KeyPadlock<CherdakKey> {};
class TrabaCherdak2 : public KeyPadlock<CherdakKey2> {};
class KitcherLock : public KeyPadlock<KeyKitchern> {};
class LockerB : public KeyPadlock<B_Key> {};
class Hamok : public KeyPadlock<KeyHamok> {
public:
  Hamok();
};

class SecretDoor : public KeyPadlock<SecretKey> {
public:
  bool secretdoor() const { return abierto; }
};

class _safe : public KeyPadlock<SafeKey> {
public:
  _safe();
  bool safe_door() const { return abierto; }
};

/// Shows the real door, in place of the fake one, as it opens.
class LockClass : public KeyPadlock<ClassKey> {
public:
  Ref<Object> door;
  Ref<Object> door_fake;

protected:
  void before_opening() override;
};

/// The bar of the blue key: it has no animator, and the padlock and the bar fall away and are gone after a while.
class TrabaLlaveAzul : public KeyPadlock<LlaveAzul> {
public:
  TrabaLlaveAzul();

  Ref<Body> candado;

  void accion_general() override;
  void on_create() override;

private:
  Ref<Body> rb;
};

/// The chest of the rusty key. It opens at every use while the key is held; once it is open the wooden box inside can
/// be taken.
class Baul : public KeyPadlock<LlaveOxidada> {
public:
  Baul();

  void accion_general() override;
  void on_frame() override { offer(key_in_hand()); }
};

}  // namespace encerrado
