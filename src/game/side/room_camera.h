#pragma once

#include <functional>

#include "engine/core/core.h"
#include "game/side/dialogue_line.h"
#include "game/side/sprite_player.h"

namespace encerrado {

class Image;

enum class CameraMode { Base, FreeLook3D, Isometric3D };

/// How the camera stands in one room, and the room's own ambient light.
class RoomSettings : public Component {
public:
  CameraMode cameraMode = CameraMode::Base;
  float cameraDistance = -10;
  float cameraHeight = 1.5F;
  Color ambientColor = Color::grey(0.5F);
  float ambientIntensity = 1;
};

/// Follows the child from room to room, easing into each room's settings and light.
class CustomCameraController : public Component {
public:
  Ref<Object> target;
  float followSpeed = 5;
  float settingsChangeSpeed = 2;
  float rotationSpeed = 3;
  bool handleCollisions = true;
  LayerMask collisionLayer;
  float cameraRadius = 0.3F;

  Ref<RoomSettings> currentRoomSettings;
  float targetHeight = 0;
  float targetDistance = 0;
  Color targetAmbientColor;
  float targetAmbientIntensity = 0;
  CameraMode targetCameraMode = CameraMode::Base;

  void SnapToTarget();
  void SetCurrentRoom(const Ref<RoomSettings>& room) { currentRoomSettings = room; }

  void on_start() override;
  void on_late_frame() override;

private:
  void UpdateTargetsFromCurrentState();
  Vec3 CalculatePosition() const;
  Quat CalculateRotation(Vec3 from) const;
  Vec3 HandleCollisions(Vec3 wanted) const;
};

/// The black between two rooms.
class TransitionManager : public Component {
public:
  static inline Ref<TransitionManager> Instance;

  Ref<Image> fadeImage;
  float fadeSpeed = 1;

  void FadeIn(std::function<void()> onComplete);
  void FadeOut();

  void on_create() override;

private:
  void fade_to(float target, std::function<void()> onComplete);

  Task fading_;
};

/// Whether a cut-scene holds the doors shut. It lasts the whole launch, but each visit starts without one.
class SceneStateManager : public Component {
public:
  static inline Ref<SceneStateManager> Instance;

  bool IsCutsceneActive = false;

  void StartCutscene();
  void EndCutscene();

  void on_create() override { keep_first_across_scenes(Instance, *this); }
  void on_scene_loaded(std::string_view scene) override;
};

bool cutscene_active();

/// A door between two rooms, which may be locked by an item, by the quest or by a cut-scene.
class Door : public Component, public IInteractable {
public:
  Ref<Door> linkedDoor;
  Ref<Object> exitPoint;
  bool isLocked = false;
  std::string requiredItemID;
  bool showUnlockDialogue = true;
  DialogueLine lockedMessage;
  DialogueLine unlockedMessage;
  DialogueLine cutsceneLockedMessage;
  bool isQuestDoor = false;
  DialogueLine questLockedMessage;
  DialogueLine questStartMessage;
  Ref<Object> currentRoom;
  Ref<Object> nextRoom;
  Event<> onUnlocked;

  void Interact(PlayerInteractor& interactor) override;
  void LockDoor();
  void UnlockDoor();

  void on_start() override;

private:
  void ShowDialogue(const DialogueLine& line, PlayerInteractor& interactor);
  void UnlockWithItem(PlayerInteractor& interactor);
  void OpenDoor(PlayerInteractor& interactor);

  Ref<CustomCameraController> mainCamera_;
};

}  // namespace encerrado
