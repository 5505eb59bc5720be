/*
 * Tells the player when a save could not be written: the data folder's failure event fills in the
 * cause and the folder, shows the panel and starts a timer that hides it.
 */
#include "game/services/save_failure_notice.h"

#include <filesystem>

#include "engine/core/core.h"
#include "engine/platform/files.h"
#include "engine/ui/text.h"
#include "game/text/translated_text.h"

namespace encerrado {

void SaveFailureNotice::on_create() {
  if (!keep_first_across_scenes(Instance, *this)) return;
  the<DataFolder>().save_failed.add(*this, [this](const SaveFailure& failure) { show(failure); });
  set_active(panel, false);
}

std::string SaveFailureNotice::cause_of(const SaveFailure& failure, bool english) {
  // A full disk is tested first, so it is the cause named if both tests hold.
  if (failure.disk_full()) return english ? "The disk is full." : "Диск заполнен.";
  if (failure.not_writable()) {
    return english ? "The game's data folder cannot be written." : "В папку данных игры нельзя записать.";
  }
  return english ? "The disk refused to write it." : "Диск отказался это записать.";
}

void SaveFailureNotice::show(const SaveFailure& failure) {
  if (causeText) {
    TextoTraductor::set_words(causeText->object(), cause_of(failure, true), cause_of(failure, false));
  }
  if (folderText) folderText->text = std::filesystem::path{failure.path}.parent_path().string();
  set_active(panel, true);
  // Ends the wait of an earlier failure. With 6 seconds of showing and failures at 0 and 4, the
  // old timer would otherwise hide the panel at 6 instead of 10.
  hiding_.stop();
  hiding_ = start(hide_later());
}

Sequence SaveFailureNotice::hide_later() {
  co_await real_seconds(shownFor);
  set_active(panel, false);
}

}  // namespace encerrado
