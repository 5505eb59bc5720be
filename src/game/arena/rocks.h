#pragma once

#include "engine/core/template.h"
#include "game/player/objeto.h"

namespace encerrado {

class Button;
class Camera;
class RockManager;

namespace tag {
inline constexpr std::string_view Rock1 = "Rock1";  ///< a rock lying in the arena, as its spawner lays it
}

/// A rock to throw at the boss. It is picked up like anything else, but one is enough: a second is refused. While it
/// is in the hand the screen shows neither what could be done nor that it could be dropped: it is thrown.
class Rock : public Objeto {
public:
  Ref<RockManager> rockManager;

  void accion_general() override;
  HandModel hand_model() const override;
  bool hides_hud() const override { return true; }
  void on_start() override;
};

/// Throws the rock in the hand, with its fire button or Space, as a fast body along the camera's view.
class RockManager : public Component {
public:
  Ref<Button> fireButton;
  /// What flies.
  Template rockPrefab;
  Ref<Rock> currentRock;
  /// The main camera, if none is given.
  Ref<Camera> playerCamera;

  static constexpr float throw_impulse = 25;

  void ActivateFireButton(const Ref<Rock>& rock);
  void OnFireButtonClicked();
  void FireNewRock();

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;
};

/// Keeps a few rocks lying about the arena: now and then, one more where none lies already.
class RockSpawner : public Component {
public:
  /// A rock that lies on the floor, tagged "Rock1".
  Template rockPrefab;
  Refs<Object> spawnPoints;
  float spawnIntervalMin = 20;
  float spawnIntervalMax = 30;
  int maxRocksOnScene = 3;
  float spawnRadius = 2;
  float timer = 0;

  static int GetCurrentRockCount();
  void TrySpawnRock();
  bool IsSpawnPointClear(Vec3 point) const;

  void on_start() override;
  void on_frame() override;

private:
  void draw_timer();
};

}  // namespace encerrado
