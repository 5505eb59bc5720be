#pragma once

#include <deque>

#include "engine/audio/audio_clip.h"
#include "game/close_up_view.h"
#include "game/player/elemento.h"
#include "game/player/objeto.h"

// The piano, locked until both pages of music stand beside it, and played close up, key by key.
namespace encerrado {

class AchievementTracker;
class AudioSource;
class Button;
class Canvas;
class FP_CameraLook;
class FP_Controller;
class TimelineDirector;
class UI_CManager;
class WorldText;

/// What a press on a key's collider reports to the piano.
class KeyTrigger : public Component {
public:
  std::string note;
  bool isInteractable = true;

  void SetNote(std::string value) { note = std::move(value); }
  void SetInteractable(bool value) { isInteractable = value; }

  void on_collider_pressed() override;
};

/// Five notes played close up are judged against the melody: a wrong one sends the view back with a reproach, the
/// right one plays the reward's timeline.
class PianoMechanic : public Elemento {
public:
  struct PianoKey {
    std::string note;
    Sound sound;
    Ref<Object> keyObject;
  };

  std::vector<PianoKey> pianoKeys;
  const std::vector<std::string> correctSequence{"G5", "A5", "A#5", "D6", "G5"};
  std::deque<std::string> sequenceQueue;
  std::vector<std::string> playerSequence;
  int sequenceLength = 5;
  Ref<AudioSource> audioSource;
  Ref<Object> mainCamera, pianoCamera;
  Ref<Object> pianoViewPosition;
  Ref<Canvas> canvasToDisable;
  Ref<Object> canvasToEnable;
  Ref<WorldText> feedbackText;
  Ref<Object> successEffect;
  Ref<Button> backButton;
  Ref<Object> jugador;
  Ref<FP_Controller> fpController;
  Ref<FP_CameraLook> fpCameraLook;
  bool isInteracting = false;
  bool canPressKey = true;
  Vec3 mainCameraPosition{0};
  Quat mainCameraRotation;
  bool isCameraAtTarget = false;
  /// The success timeline: played a second after the melody, and given 32 s before the view comes back.
  Ref<TimelineDirector> playableDirector;
  bool areAllOctavesCollected = false;
  Ref<UI_CManager> uiManager;
  std::string statusLockedEspañol, statusLockedEnglish, statusUnlockedEspañol, statusUnlockedEnglish;
  std::vector<std::string> errorMessagesEspañol{"Nota incorrecta, intentalo de nuevo.",
                                                "Combinación incorrecta, intenta de nuevo."};
  std::vector<std::string> errorMessagesEnglish{"Incorrect note, try again.", "Incorrect combination, try again."};
  Refs<WorldText> textObjects;
  Ref<encerrado::AchievementTracker> AchievementTracker;

  void accion_general() override;
  void OnKeyPress(const std::string& note);
  void ExitPanel();
  void SetOctavesCollected(bool collected);

  void on_create() override;

private:
  Sequence SwitchToPianoView();
  Sequence SwitchToMainView();
  Sequence AnimateKeyPress(Ref<Object> key);
  Sequence KeyCooldown();
  Sequence ShowFeedbackAndExit();
  Sequence DisplayErrorMessage();
  Sequence PlayTimeline();
  void OnSequenceComplete();
  CloseUpView view() const;
  void set_player_free(bool free) const;
  void show_message(const std::string& english, const std::string& spanish) const;
  void set_keys_interactable(bool interactable) const;
  /// Moves the close-up camera from where it is to the pose, over `duration`.
  Sequence glide(Vec3 position, Quat rotation, float duration);
};

/// Where the two pages of music are put, beside the piano: once both lie there the piano opens.
class PageOctavesSurface : public Elemento {
public:
  static constexpr float activationChance = 0.38F;

  bool accionRealizada = false;
  Ref<Object> fakeOctave1, fakeOctave2;
  Ref<Object> box;
  Ref<Object> realOctave1, realOctave2;
  bool octave1Placed = false, octave2Placed = false;
  Ref<PianoMechanic> piano;
  Ref<Object> randomActivationObject;
  bool randomObjectActivated = false;

  void accion_general() override;
  void ResetAccion();
  void on_frame() override;

private:
  /// The page held up in the hand, if its place on the stand is free, and which of the two it is.
  struct Held {
    Ref<Object> model;
    int page = 0;
  };
  Held free_page_in_hand() const;
};

/// One of the two pages of music.
class PagesOctaves : public Objeto {
public:
  enum class Tipo { Tipo_1, Tipo_2 };

  Tipo tipo = Tipo::Tipo_1;

  HandModel hand_model() const override;
};

}  // namespace encerrado
