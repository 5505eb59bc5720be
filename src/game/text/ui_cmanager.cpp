/*
 * Fades one message in and out, in the status slot or the custom slot. Both public calls end in
 * display(), which stops the running fade and hides both slots first, so that the old fade cannot
 * write over the new message. Separately, the destruction of a watched MessageSource clears the
 * display.
 */
#include "game/text/ui_cmanager.h"

#include "engine/ui/text.h"

namespace encerrado {

void UI_CManager::Slot::set_alpha(float alpha) const {
  if (text) text->set_alpha(alpha);
  // An image that has never had a sprite would show as a white box.
  if (image) image->set_alpha(image->sprite ? alpha : 0);
}

void UI_CManager::DisplayTextAndImage(const std::string& message, std::shared_ptr<Sprite> image, float hold) {
  display({statusText, statusImage}, message, std::move(image), hold);
}

void UI_CManager::DisplayCustomTextAndImage(const std::string& message, std::shared_ptr<Sprite> image, float hold) {
  display({customText, customImage}, message, std::move(image), hold);
}

void UI_CManager::ResetUI() {
  Slot{statusText, statusImage}.set_alpha(0);
  Slot{customText, customImage}.set_alpha(0);
}

void UI_CManager::display(const Slot& slot, const std::string& message, std::shared_ptr<Sprite> image, float hold) {
  fadeCoroutine.stop();
  ResetUI();
  if (slot.text) slot.text->text = message;
  if (slot.image && image) slot.image->sprite = std::move(image);
  fadeCoroutine = start(fade_in_and_out(slot, hold));
}

// The slot is taken by value because the sequence outlives the temporary that display() was given.
// A hold of 1 makes three seconds in all.
Sequence UI_CManager::fade_in_and_out(Slot slot, float hold) {
  co_await tween(1, [&](float t) { slot.set_alpha(t); });
  co_await seconds(hold);
  co_await tween(1, [&](float t) { slot.set_alpha(1 - t); });
}

void UI_CManager::on_start() {
  // The list is made once, so a source created later is not watched.
  watched_ = find_all<Component>();
  std::erase_if(watched_,
                [](const Ref<Component>& component) { return !dynamic_cast<MessageSource*>(component.get()); });
}

void UI_CManager::on_frame() {
  // Erasing the dead references makes each loss clear the display only once.
  if (std::erase_if(watched_, [](const Ref<Component>& source) { return !source; }) == 0) return;
  // Hidden for good: the fade under way would bring it back in the next frame.
  fadeCoroutine.stop();
  ResetUI();
}

}  // namespace encerrado
