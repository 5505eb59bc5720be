/*
 * Builds the world that the side story's tests share and offers helpers to place usable things,
 * write lines and read dialogues to their end. A fixture derives from SideWorld, adds its own
 * objects in its constructor and then runs the first frame itself, since none is run here. Tests
 * reach the managers through the Ref members and see the panel's text through shown, while
 * say_through clears any dialogue before the next step.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/side/dialogue.h"
#include "game/side/quests.h"
#include "game/side/room_camera.h"
#include "game/side/sprite_player.h"
#include "game/tags.h"
#include "support/pointing.h"
#include "support/world_test.h"

namespace encerrado {

/// A floor, the child standing on it with a camera behind him, and the side story's managers and dialogue panel.
class SideWorld : public WorldTest {
public:
  SideWorld() {
    // The box is 0.2 thick and centred 0.1 below zero, so its top lies exactly at y = 0.
    floor.add<BoxCollider>(Vec3{40, 0.2F, 40}, Vec3{0, -0.1F, 0});
    camera.set_tag(tag::MainCamera).add<Camera>();
    camera.set_position({0, 1.5F, -10});
    // The tests use the same height of 0.62 whenever they put the child down somewhere on the
    // floor.
    child.set_tag(tag::Player).set_position({0, 0.62F, 0});
    child.add<CharacterController>(0.22F, 1.2F);
    child.add<SpriteRenderer>();
    child.add<AudioSource>();
    player = child.add<PlayerController3D_WithSprites>();
    interactor = child.add<PlayerInteractor>();
    interactor->interactionPrompt = prompt;

    Object& canvas = add_canvas("Canvas").object();
    Object& panel = canvas.add_child("Dialogue panel");
    panel.add<Widget>(Layout::stretch({0, 0}, {1, 0.3F}));
    dialogue = panel.add<DialogueManager>();
    // The panel's parts are wired by hand before any frame runs, so the manager finds them all in
    // place when it starts.
    dialogue->dialoguePanel = panel;
    Object& text = panel.add_child("Text");
    text.add<Widget>(Layout::fill());
    dialogue->dialogueText = text.add<Text>();
    dialogue->panelContinueButton = panel.add<Button>();
    Object& exit = panel.add_child("Exit");
    exit.add<Widget>(Layout::at(anchor::right, {-60, 0}, {80, 80}));
    dialogue->exitButton = exit.add<Button>();

    quests = Object::create("Quests").add<QuestManager>();
    state = Object::create("Scene state").add<SceneStateManager>();
  }

  /// Types the whole of each line at once, and closes the panel.
  void say_through() {
    // A click made too early does nothing, so the loop waits a little and clicks again until the
    // exit appears, and clicks can't close the panel. The guard allows at most 200 turns of 0.05
    // seconds, about 10 seconds, so a stuck dialogue can't hang a test.
    for (int guard = 0; guard < 200 && dialogue->IsDialogueActive(); ++guard) {
      if (dialogue->exitButton->object().active()) {
        dialogue->EndDialogue();
      } else {
        run_for(0.05F);
        dialogue->OnPanelClicked();
      }
    }
    // Runs even when nothing was being said, and gives whatever waits for the end of a dialogue a
    // frame to react.
    run_frames(1);
  }

  /// A trigger volume, with something usable on it, where the child stands.
  template <class T>
  T& usable_here(Vec3 at = Vec3{0, 0.6F, 0}) {
    Object& thing = Object::create("Usable").set_position(at);
    thing.add<BoxCollider>(Vec3{1}).set_trigger(true);
    return thing.add<T>();
  }

  static std::vector<DialogueLine> lines(std::initializer_list<const char*> english) {
    std::vector<DialogueLine> all;
    // The other language gets a prefix, so "one" becomes "ru one" and a line shown in the wrong
    // language fails the comparison.
    for (const char* line : english) all.push_back({.es = std::string{"ru "} + line, .en = line});
    return all;
  }

  static DialogueBranch branch_of(std::initializer_list<const char*> first,
                                  std::initializer_list<std::initializer_list<const char*>> later = {}) {
    // The sequences are switched on just when later entries are given. With none, the branch keeps
    // its first lines alone.
    DialogueBranch made{.lines = lines(first), .useDialogueSequences = later.size() > 0};
    for (const auto& entry : later) made.subsequentDialogues.push_back({.lines = lines(entry)});
    return made;
  }

  // This is the text at this moment, so while a line is being typed it holds just the part typed
  // so far.
  std::string shown() const { return dialogue->dialogueText->text; }

  // These objects are created in this order before the constructor's body runs, which is why the
  // body can use them at once.
  Object& floor = Object::create("Floor");
  Object& camera = Object::create("Camera");
  Object& child = Object::create("Child");
  Object& prompt = Object::create("Prompt");
  Ref<PlayerController3D_WithSprites> player;
  Ref<PlayerInteractor> interactor;
  Ref<DialogueManager> dialogue;
  Ref<QuestManager> quests;
  Ref<SceneStateManager> state;
};

/// Sprites that tell themselves apart by their place in a texture.
inline SpriteFrames numbered_frames(int count) {
  SpriteFrames frames;
  for (int i = 0; i < count; ++i) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::white();
    sprite->uv_min = Vec2{static_cast<float>(i) / 10, 0};
    frames.push_back(sprite);
  }
  return frames;
}

}  // namespace encerrado
