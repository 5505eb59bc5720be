#pragma once

#include <optional>

#include "game/player/player_trigger.h"
#include "game/psychopath/sight.h"

namespace encerrado {

class EstadoPatrulla;
class HorrorEffect;
class Image;
struct Hit;

/// The psychopath's eyes. They chase and kill a player in view, find one who hides behind slats, and drive the horror
/// overlay by his distance.
class VistaPsicopata : public Sight {
public:
  /// He has seen the player at some time since launch.
  static inline Lasting<bool> everHitJugador{false};

  VistaPsicopata() : Sight{1.5F} {}

  Ref<Object> DarvTransform;  ///< his head
  Ref<Component> LAIK;        ///< his head's look-at
  Ref<EstadoPatrulla> estadoPatrulla;
  LayerMask layersToIgnore;
  float max_ray_length = 20;
  /// Within this he needs no eyes in the back of his head.
  float close_proximity_distance = 1.8F;

  /// Fills while he looks at a hiding place's slats, which takes `timerMax` seconds.
  Ref<Image> fillImage;
  float timerMax = 2;

  Ref<HorrorEffect> horrorEffect;
  float maxHorrorIntensity = 0.55F;
  float horrorEffectMinDistance = 2;
  float horrorEffectMaxDistance = 15;
  /// A greater difference in height is another floor.
  float verticalThreshold = 2.5F;
  LayerMask horrorOcclusionLayers;
  float wallDamping = 1;

  /// He has caught sight of the player since this was last cleared.
  bool see = false;
  /// A hidden player is to be discovered in this frame.
  bool startChase = false;

  Ref<encerrado::Jugador> Jugador() const { return jugador; }

  void perseguir() override;
  void TurnTowardsPlayer();
  void UpdateHorrorEffectByProximity(float distance);
  void ragdoll(bool /*on*/) { stare(false); }
  void ResetAllTimers();

  void on_create() override;
  void on_frame() override;
  void on_disable() override;

private:
  void stare(bool staring) override { set_enabled(LAIK, staring); }
  std::optional<Hit> look(float reach) const;
  bool senses_player_close_by(float distance);
  void judge_in_front(const Object& seen);
  void catch_sight();
  void peer_through_gap();
  void fill_indicator();
  void discover_hidden_player();
  void count_down_to_chase();

  bool rayHitGap = false;
  float timerForGapHit = 0;
  float timerForChase = 0;
  float lastResetTime = 0;
};

/// On the trigger in front of the psychopath: tells his sight whether the player is in it.
class ForPlayer : public Component {
public:
  Ref<VistaPsicopata> vP;
  Ref<Object> go;  ///< the player
  Ref<Component> LAIK;
  /// Something else that draws his eye is in front of him.
  bool trig = false;

  void on_trigger_stay(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
};

/// A blind spot: a chased player who leaves it unseen has shaken him off.
class PuntoCiego : public PlayerTrigger {
public:
  void on_create() override;
  void on_player_exit(Collider& player) override;

private:
  Ref<Psicopata> psicopata;
  Ref<VistaPsicopata> vista_psicopata;
};

}  // namespace encerrado
