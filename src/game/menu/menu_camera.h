/*
 * Pairs each viewpoint's object, which gives the position, with Euler angles kept here, which give
 * the rotation; the object's own rotation is not used. The `Start` methods hand such a pair to
 * `SetTarget` and `on_frame` does the gliding, while the `Preview` methods jump there through
 * `place`. A separate component spins a picture.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace encerrado {

class Animator;
class AudioSource;

/// The menu's camera, which glides between five viewpoints with a whoosh on each move.
class MenuCameraTransform : public Component {
public:
  bool playOnStart = false;
  Ref<Object> transforming;
  Ref<Object> transformingBack;
  Ref<Object> transformingThird;
  Ref<Object> transformingSkinPreview;
  Ref<Object> transformingPlay;
  Vec3 rotationFirst{0};
  Vec3 rotationBack{0};
  Vec3 rotationThird{0};
  Vec3 rotationSkinPreview{0};
  Vec3 rotationPlay{0};
  Ref<AudioSource> audioWhooshCamera;
  // Indexed by the `audioIndex` of `SetTarget`: 1 for the way back, 0 for the other moves. A
  // missing or null entry starts no sound.
  Sounds whooshTransitions;
  Ref<Animator> cameraAnimator;
  /// The share of what is left that a second covers.
  float time = 5;
  float waitTimer = 1;
  // Distance to the target; the camera snaps only when the angle, in degrees, is under its own
  // threshold as well.
  float posThreshold = 0.01F;
  float rotThreshold = 0.5F;
  // Its position is read anew each frame of a move, while the rotation is fixed when the move
  // starts.
  Ref<Object> currentTargetPos;
  Quat currentTargetRot{1, 0, 0, 0};
  bool isMoving = false;

  void on_start() override;
  void on_frame() override;

  void StartTrandrp() { SetTarget(transforming, rotationFirst, 0); }
  void StartTrandrpBack() { SetTarget(transformingBack, rotationBack, 1); }
  void StartTransformToThird() { SetTarget(transformingThird, rotationThird, 0); }
  void StartTransformToSkinPreview() { SetTarget(transformingSkinPreview, rotationSkinPreview, 0); }
  void StartTransformToPlay() { SetTarget(transformingPlay, rotationPlay, 0); }
  void SetTarget(const Ref<Object>& targetPos, Vec3 targetRotEuler, int audioIndex);

  // Puts the camera there at once, with no sound; a glide in progress is not stopped.
  void PreviewFirst() { place(transforming, rotationFirst, "transforming"); }
  void PreviewSecond() { place(transformingBack, rotationBack, "transformingBack"); }
  void PreviewThird() { place(transformingThird, rotationThird, "transformingThird"); }
  void PreviewSkin() { place(transformingSkinPreview, rotationSkinPreview, "transformingSkinPreview"); }
  void PreviewPlay() { place(transformingPlay, rotationPlay, "transformingPlay"); }

private:
  void place(const Ref<Object>& point, Vec3 euler, std::string_view name);
};

/// Turns the loading picture.
class RotateImage : public Component {
public:
  Ref<Object> rawImage;
  float rotationSpeed = 100;

  void on_frame() override;
};

}  // namespace encerrado
