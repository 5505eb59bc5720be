/*
 * Fades a text and an image in and out through the alpha of a CanvasGroup on each. on_start finds
 * or adds those groups and hides them, so a fade asked for earlier does nothing. A fade-in waits
 * at full alpha and then starts the fade-out itself; both directions share `fadeDuration`.
 */
#include "game/menu/fade_ui.h"

#include "engine/core/core.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace encerrado {
namespace {

Ref<CanvasGroup> group_on(Object& object) {
  // Reuses a group already on the object, so that the fades drive that one rather than a second.
  const Ref<CanvasGroup> found = object.get<CanvasGroup>();
  return found ? found : Ref<CanvasGroup>{object.add<CanvasGroup>()};
}

}  // namespace

void FadeUI::on_start() {
  if (displayTMPText) {
    textCanvasGroup = group_on(displayTMPText->object());
  } else if (displayText) {
    textCanvasGroup = group_on(displayText->object());
  }
  if (displayImage) imageCanvasGroup = group_on(displayImage->object());
  if (textCanvasGroup) textCanvasGroup->alpha = 0;
  if (imageCanvasGroup) imageCanvasGroup->alpha = 0;
}

bool FadeUI::has_text() const {
  return textCanvasGroup && (displayText || displayTMPText);
}

bool FadeUI::has_image() const {
  return imageCanvasGroup && displayImage;
}

void FadeUI::FadeIn(float duration) {
  // A positive duration is kept for later fades too: after FadeIn(2) the automatic fade-out also
  // takes 2 seconds. Zero or less leaves the last one in force.
  if (duration > 0) fadeDuration = duration;
  if (displayText || displayTMPText) start(fade_in(textCanvasGroup));
  if (displayImage) start(fade_in(imageCanvasGroup));
}

void FadeUI::FadeOut(float duration) {
  if (duration > 0) fadeDuration = duration;
  if (displayText || displayTMPText) start(fade_out(textCanvasGroup));
  if (displayImage) start(fade_out(imageCanvasGroup));
}

Sequence FadeUI::fade_in(Ref<CanvasGroup> group) {
  // One sequence serves both groups, so the group itself decides which check applies; a text or
  // image that is gone ends it here.
  if (!group || (group == textCanvasGroup ? !has_text() : !has_image())) co_return;
  co_await tween(fadeDuration, [group](float t) { group->alpha = t; });
  group->alpha = 1;
  co_await seconds(fadeOutDelay);
  // -1 asks for the duration already set.
  FadeOut(-1);
}

Sequence FadeUI::fade_out(Ref<CanvasGroup> group) {
  if (!group || (group == textCanvasGroup ? !has_text() : !has_image())) co_return;
  // Starts from full alpha whatever the group shows at that moment: t = 0.25 gives 0.75.
  co_await tween(fadeDuration, [group](float t) { group->alpha = 1 - t; });
  group->alpha = 0;
}

void FadeUI::MomentImageOut() {
  if (textCanvasGroup) textCanvasGroup->alpha = 0;
  if (imageCanvasGroup) imageCanvasGroup->alpha = 0;
}

void FadeUI::UpdateDoorStatusText(const std::string& statusText) {
  if (displayText) {
    displayText->text = statusText;
  } else if (displayTMPText) {
    displayTMPText->text = statusText;
  }
}

void FadeUI::UpdateVentHatchFadeSettings() {
  for (const VentHatchFadeSettings& entry : ventHatchObjects) {
    if (!entry.ventHatchObject) continue;
    // Both settings belong to the whole FadeUI, so the last entry that has an object decides them:
    // durations 1 and then 2 leave 2. Entries without an object change nothing.
    fadeDuration = entry.customFadeDuration;
    fadeOutDelay = entry.customFadeOutDelay;
    entry.ventHatchObject->set_active(true);
  }
}

}  // namespace encerrado
