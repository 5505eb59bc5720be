#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/core.h"

namespace encerrado {

/// The side story's one quest: whether it has begun, whether the bear is in bed, and what the child carries. It lasts
/// the whole launch, so a second visit finds what the first left.
class QuestManager : public Component {
public:
  static inline Ref<QuestManager> Instance;

  bool isQuestActive = false;
  bool isBearInBed = false;
  std::set<std::string, std::less<>> collectedItemIDs;

  bool HasItem(std::string_view itemID) const;
  void AddItem(std::string_view itemID);
  void SetBearInBedStatus(bool status);

  void on_create() override { keep_first_across_scenes(Instance, *this); }
};

/// The same questions when there may be no manager: nothing is active and nothing is carried.
bool quest_active();
bool has_item(std::string_view itemID);

}  // namespace encerrado
