#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "game/side/dialogue.h"

namespace encerrado {

class AudioSource;
class Graphic;
class Image;
class SpriteRenderer;
class Texture;

using GlitchFrames = std::vector<std::shared_ptr<Texture>>;

/// How the side story opens: a burst of broken pictures on black, the black lifts, and the first lines are said.
class GameIntroSequence : public Component {
public:
  Ref<Image> glitchImage;
  Ref<Graphic> blackScreen;
  Ref<PlayerInteractor> playerInteractor;
  GlitchFrames glitchTextures;
  float glitchDuration = 2;
  float glitchFramesPerSecond = 24;
  Ref<AudioSource> introAudioSource;
  Sound glitchSound;
  bool loopGlitchSound = true;
  float delayAfterGlitch = 1;
  float fadeOutDuration = 1.5F;
  float delayBeforeDialogue = 2;
  DialogueBranch startingDialogue;

  void on_start() override;

private:
  Sequence PlayIntro();

  Random random_{11};
};

/// The screen breaking up; with a scene to load, the way out of the side story.
class GlitchEffectController : public Component {
public:
  Ref<Image> targetImage;
  GlitchFrames glitchTextures;
  float initialDelay = 2;
  float glitchDuration = 3;
  Event<> onGlitchStart;
  Event<> onGlitchEnd;
  std::string sceneToLoad;
  bool playOnStart = true;
  bool isGlitching = false;

  void TriggerGlitch();
  Sequence TriggerGlitchWithoutSceneChange(float duration);
  void UnlockCursorForMobile();

  void on_start() override;

private:
  bool configured() const;
  Sequence GlitchSequence();
  /// A random picture each frame, for so many seconds.
  Sequence Flicker(float duration);

  Random random_{13};
};

/// A face that fades in with a sound, stays and fades away.
class DemonJumpscare : public Component {
public:
  float fadeInDuration = 0.5F;
  float visibleDuration = 2;
  float fadeOutDuration = 1;
  Sound jumpscareSound;

  void TriggerJumpscare();
  bool running() const { return static_cast<bool>(sequence_); }

  void on_create() override;

private:
  Sequence JumpscareSequence();
  Sequence Fade(float from, float to, float duration);

  Ref<SpriteRenderer> spriteRenderer_;
  Ref<AudioSource> audioSource_;
  Task sequence_;
};

}  // namespace encerrado
