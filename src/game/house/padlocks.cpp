/*
 * Opens a lock once and reports it to the psychopath and to the final door.
 * Padlock::accion_general holds the common sequence, and each lock varies it through its
 * PadlockRules or by overriding before_opening. The blue bar and the chest replace the sequence
 * altogether but still use its sound and state.
 */
#include "game/house/padlocks.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "game/audio/sonidos.h"
#include "game/flow/puerta_final.h"
#include "game/psychopath/psicopata.h"

namespace encerrado {

PadlockRules plain_unlock() {
  return {.sound = &Sonidos::desbloquear_candado};
}

void Padlock::on_create() {
  Elemento::on_create();
  animator = object().get_in_parents<Animator>();
  if (rules_.heard != PadlockRules::Heard::no) psicopata = find<Psicopata>();
}

void Padlock::accion_general() {
  if (abierto) return;
  // be_heard is called at three points, and the one that matches the rule makes the noise: for
  // Hamok the first and third calls do nothing, and the second calls him.
  be_heard(PadlockRules::Heard::before_opening);
  before_opening();
  if (animator) animator->play("Abrir");
  be_heard(PadlockRules::Heard::after_opening);
  abierto = true;
  play_sound();
  be_heard(PadlockRules::Heard::after_sound);
  // The abierto check at the top keeps a lock from being counted twice.
  if (rules_.counts && PuertaFinal::puertaFinal) ++PuertaFinal::puertaFinal->trabas_desbloqueadas;
}

void Padlock::play_sound() const {
  if (rules_.sound) Sonidos::play_at(rules_.sound, position(), rules_.volume);
}

void Padlock::be_heard(PadlockRules::Heard when) const {
  if (rules_.heard == when && psicopata) psicopata->nuevo_ruido(object(), false);
}

TrabaLlaveRoja::TrabaLlaveRoja()
    : KeyPadlock{
          {.sound = &Sonidos::desbloquear_candado, .heard = PadlockRules::Heard::before_opening, .counts = true}} {}

Hamok::Hamok() : KeyPadlock{{.sound = &Sonidos::desbloquear_candado, .heard = PadlockRules::Heard::after_opening}} {}

_safe::_safe() : KeyPadlock{{.sound = &Sonidos::safe_fx, .volume = 0.75F, .heard = PadlockRules::Heard::after_sound}} {}

void LockClass::before_opening() {
  set_active(door, true);
  set_active(door_fake, false);
}

TrabaLlaveAzul::TrabaLlaveAzul()
    : KeyPadlock{
          {.sound = &Sonidos::desbloquear_candado, .heard = PadlockRules::Heard::after_opening, .counts = true}} {}

void TrabaLlaveAzul::on_create() {
  Padlock::on_create();
  rb = get<Body>();
}

// Nothing of Padlock::accion_general runs here, so the check against a second use and the count
// for the final door are made again.
void TrabaLlaveAzul::accion_general() {
  if (abierto) return;
  for (const Ref<Body>& falling : {candado, rb}) {
    if (falling) falling->let_fall();
  }
  abierto = true;
  be_heard(PadlockRules::Heard::after_opening);
  play_sound();
  if (PuertaFinal::puertaFinal) ++PuertaFinal::puertaFinal->trabas_desbloqueadas;
  after(3, [this] { object().set_active(false); });
}

Baul::Baul() : KeyPadlock{{.sound = &Sonidos::baul_abrir}} {}

// There is no check of abierto, so each use plays the clip and the sound again.
void Baul::accion_general() {
  if (animator) animator->play("Abrir");
  play_sound();
  abierto = true;
}

}  // namespace encerrado
