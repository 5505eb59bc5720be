#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/pointer.h"
#include "game/player/objeto.h"

namespace encerrado {

class Animator;
class AudioSource;
class MeshRenderer;

/// The boss's real knife, which falls while he is down.
class KnifeArena : public Objeto {
public:
  void accion_secundaria(bool expulsarHaciaAdelante) override;
  HandModel hand_model() const override;
};

/// The downed boss, where the real knife ends the fight. Where its collider lies decides when it can be reached.
class DorvDeadArena : public Elemento {
public:
  Ref<Animator> animator;
  /// Used.
  bool abierto = false;
  /// The end of the fight.
  Ref<Object> end;

  void accion_general() override;
  void on_create() override;
  void on_frame() override;
};

/// A control of the end: pressed, the knife reddens; let go, the win panel shows.
class WeaponShot : public Component, public PointerTarget {
public:
  Ref<MeshRenderer> _meshRenderer;
  Ref<Object> WinPanel;

  void on_pointer_down(const PointerEvent& event) override;
  void on_pointer_up(const PointerEvent& event) override;
};

/// The boss's taunts in the player's language: each once a round, in random order, every 5 to 21 seconds.
class DorvVoiceArena : public Component {
public:
  Sounds soundsEnglish;
  /// The other language's.
  Sounds soundsSpanish;
  Ref<AudioSource> audioSource;
  Sounds availableSounds;
  std::string currentLanguage = "es";
  Task soundCoroutine;

  static constexpr float shortest_pause = 5;
  static constexpr float longest_pause = 21;

  void on_start() override;
  void on_enable() override;
  void on_disable() override;

private:
  void start_loop();
  void refill();
  Sequence taunt();

  bool started_ = false;
};

}  // namespace encerrado
