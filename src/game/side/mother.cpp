/*
 * Directs a scene in which the mother walks in and back while the player has to stay hidden. One
 * coroutine in DorvsMomSequence sets the order: warning lines, time to hide, her walk to point B,
 * her lines, the walk back and the closing lines. It tells whether the player is seen from the
 * hiding spot's IsPlayerHiding flag, which the player's uses of that spot toggle. Being seen at a
 * check diverts to CaughtSequence, which finishes the scene instead. Every ending closes the
 * cutscene that was opened at the start.
 */
#include "game/side/mother.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/render/sprite_renderer.h"
#include "game/side/room_camera.h"
#include "game/tags.h"

namespace encerrado {
namespace {

/// Close enough along x to count as there.
constexpr float arrival = 0.1F;

}  // namespace

// The mother -----------------------------------------------------------------------------------------------------

void MomController::on_create() {
  spriteRenderer_ = get<SpriteRenderer>();
  // Kept before she ever moves, because the scene later walks her back to this place.
  StartingPosition = position();
  Disappear();
}

void MomController::Appear() {
  set_enabled(spriteRenderer_, true);
}

void MomController::Disappear() {
  set_enabled(spriteRenderer_, false);
}

Sequence MomController::FrameLoop(SpriteFrames frames) {
  return loop_frames(spriteRenderer_, std::move(frames), animationSpeed);
}

void MomController::StartAnimation(const SpriteFrames& frames) {
  animation_.stop();
  animation_ = start(FrameLoop(frames));
}

void MomController::StartMoving(Vec3 target) {
  // An earlier walk must end first, or two coroutines would pull her towards different targets.
  MovementCoroutine.stop();
  MovementCoroutine = start(MoveToTarget(target));
}

// Walks along x alone, keeping her current y and z. The loop ends within 0.1 of the target and the
// rest is snapped: heading for 5, she may stop stepping at 4.95 and is then set to exactly 5.
Sequence MomController::MoveToTarget(Vec3 target) {
  StartAnimation(walkSprites);
  if (spriteRenderer_) spriteRenderer_->flip_x = !(target.x > position().x);
  while (std::abs(target.x - position().x) > arrival) {
    const Vec3 here = position();
    object().set_position(move_towards(here, Vec3{target.x, here.y, here.z}, moveSpeed * clock::delta()));
    co_await next_frame();
  }
  const Vec3 here = position();
  object().set_position({target.x, here.y, here.z});
  StartAnimation(idleSprites);
  MovementCoroutine = {};
}

void MomController::StopAndLookAtPlayer(const Object& player) {
  MovementCoroutine.stop();
  StartAnimation(idleSprites);
  if (spriteRenderer_) spriteRenderer_->flip_x = !(player.position().x > position().x);
}

// The wardrobe ---------------------------------------------------------------------------------------------------

void HidingSpot::on_create() {
  for (const Ref<Collider>& volume : object().get_all<Collider>()) volume->set_trigger(true);
  audioSource_ = object().get_or_add<AudioSource>();
}

void HidingSpot::Interact(PlayerInteractor& interactor) {
  // The player's parts are looked up on the first use and kept, so coming out restores the same
  // ones that going in switched off.
  if (!hiddenPlayerObject_) {
    hiddenPlayerObject_ = interactor.object();
    playerController_ = interactor.get<PlayerController3D_WithSprites>();
    playerRenderer_ = interactor.get<SpriteRenderer>();
    characterController_ = interactor.get<CharacterController>();
  }
  if (!IsPlayerHiding) {
    if (hideSound) audioSource_->play_one_shot(hideSound);
    set_enabled(playerRenderer_, false);
    if (playerController_) playerController_->DisableControls();
    set_enabled(characterController_, false);
    IsPlayerHiding = true;
    log::info("Игрок спрятан. Камера на месте.");
    return;
  }
  if (reappearSound) audioSource_->play_one_shot(reappearSound);
  // The move comes before the character controller is switched on again, so it resumes at the new
  // place. Without a reappearPoint the player comes out where they went in.
  if (reappearPoint && hiddenPlayerObject_) hiddenPlayerObject_->set_position(reappearPoint->position());
  set_enabled(characterController_, true);
  set_enabled(playerRenderer_, true);
  if (playerController_) playerController_->EnableControls();
  IsPlayerHiding = false;
  log::info("Игрок вышел из шкафа.");
}

// The director ---------------------------------------------------------------------------------------------------

void DorvsMomSequence::on_create() {
  for (const Ref<Collider>& volume : object().get_all<Collider>()) volume->set_trigger(true);
}

void DorvsMomSequence::on_trigger_enter(Collider& other) {
  if (sequenceTriggered || !other.object().has_tag(tag::Player)) return;
  sequenceTriggered = true;
  start(StartSequence(other.object().get<PlayerInteractor>()));
}

// With no hiding spot set, the player never counts as seen and the scene runs to its normal end.
bool DorvsMomSequence::seen() const {
  return mainHidingSpot && !mainHidingSpot->IsPlayerHiding;
}

void DorvsMomSequence::stop_music() {
  if (dangerAudioSource) dangerAudioSource->stop();
}

// Waits until no dialogue shows, so the caller's next step follows the last line. The branch is
// taken by value because the coroutine outlives the call that made it.
Sequence DorvsMomSequence::Say(DialogueBranch branch, Ref<PlayerInteractor> interactor, std::function<void()> after) {
  if (!DialogueManager::Instance) co_return;
  DialogueManager::Instance->StartDialogue(branch.lines, std::move(after), interactor.get());
  co_await until([] { return !dialogue_showing(); });
}

// Starts her walk as a separate task and checks each frame whether the player is seen. If so, that
// task is stopped where she stands. A Sequence gives no value back here, so the result is left in
// caught_on_the_way_, which callers must read before the next walk resets it.
Sequence DorvsMomSequence::WalkWatching(float x) {
  caught_on_the_way_ = false;
  MomController& mom = *momController;
  const Vec3 goal{x, mom.position().y, mom.position().z};
  mom.StartMoving(goal);
  while (std::abs(mom.position().x - x) > arrival) {
    if (seen()) {
      mom.MovementCoroutine.stop();
      caught_on_the_way_ = true;
      co_return;
    }
    co_await next_frame();
  }
}

Sequence DorvsMomSequence::StartSequence(Ref<PlayerInteractor> interactor) {
  SceneStateManager* state = SceneStateManager::Instance.get();
  if (state) state->StartCutscene();
  MomController& mom = *momController;
  // Points this close leave almost no walk, so the scene is refused: 3.0 and 3.1 fail, 3.0 and 3.5
  // pass.
  if (std::abs(mom.StartingPosition.x - momPointB->position().x) < 0.2F) {
    log::error("Стартовая позиция мамы и точка Б на одной X-координате!");
    if (state) state->EndCutscene();
    co_return;
  }
  if (dangerMusicClip && dangerAudioSource) {
    dangerAudioSource->volume = dangerMusicVolume;
    dangerAudioSource->loop = true;
    dangerAudioSource->play(dangerMusicClip);
  }
  co_await Say(initialDialogue, interactor);
  if (mainHidingSpot) {
    if (flashingText) flashingText->ShowAndFlash(hideMessage.text(), timeToHide, 0.2F);
    co_await seconds(timeToHide);
    // The first check comes only when the time is up; until then the player may go in and out
    // freely.
    if (seen()) co_return co_await CaughtSequence(interactor);
  }
  mom.Appear();
  co_await WalkWatching(momPointB->position().x);
  if (caught_on_the_way_) co_return co_await CaughtSequence(interactor);
  stop_music();
  co_await seconds(2);
  co_await Say(momDialogue, interactor);
  // Nobody checks the hiding spot during the pause and her lines, so a player who left it then is
  // caught on the first step of this walk.
  co_await WalkWatching(mom.StartingPosition.x);
  if (caught_on_the_way_) co_return co_await CaughtSequence(interactor);
  mom.Disappear();
  // Interact toggles, so it is called only for a player still inside; otherwise it would hide them
  // again.
  if (mainHidingSpot && mainHidingSpot->IsPlayerHiding && interactor) mainHidingSpot->Interact(*interactor);
  const Ref<DorvsMomSequence> self = this;
  co_await Say(finalPlayerDialogue, interactor, [self] {
    if (self) self->finalPlayerDialogue.onDialogueCompleteAction();
  });
  if (SceneStateManager::Instance) SceneStateManager::Instance->EndCutscene();
  object().destroy();
}

Sequence DorvsMomSequence::CaughtSequence(Ref<PlayerInteractor> interactor) {
  log::warning("ИГРОК ПОЙМАН!");
  stop_music();
  MomController& mom = *momController;
  // Needed when the player is caught as the hiding time runs out, since she has not been shown
  // yet.
  mom.Appear();
  if (interactor) mom.StopAndLookAtPlayer(interactor->object());
  onPlayerCaught();
  co_await Say(caughtDialogue, interactor);
  co_await seconds(2);
  if (SceneStateManager::Instance) SceneStateManager::Instance->EndCutscene();
  object().destroy();
}

}  // namespace encerrado
