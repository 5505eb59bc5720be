#pragma once

#include "engine/core/object.h"

namespace encerrado {

struct SaveFailure;
class Text;

/// Tells the player, for a few seconds over every scene, that what they just did was not saved, and why: the disk is
/// full, or the data folder cannot be written. What was saved before stays as it was. It outlives scenes, and only
/// the first of them shows.
class SaveFailureNotice : public Component {
public:
  static inline Ref<SaveFailureNotice> Instance;

  /// Shown while the notice is.
  Ref<Object> panel;
  /// Why, in the player's language.
  Ref<Text> causeText;
  /// The folder, which is the same in every language.
  Ref<Text> folderText;
  /// In real time, as the game may be paused.
  float shownFor = 6;

  void on_create() override;

  /// Why the save failed, in English or in Russian.
  static std::string cause_of(const SaveFailure& failure, bool english);

private:
  void show(const SaveFailure& failure);
  Sequence hide_later();

  Task hiding_;
};

}  // namespace encerrado
