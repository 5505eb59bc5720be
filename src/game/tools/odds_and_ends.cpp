/*
 * Picks a random text, smooths the frame time, and builds on demand the one object that runs
 * sequences across scenes.
 */
#include "game/tools/odds_and_ends.h"

#include "engine/core/core.h"
#include "game/tools/culling.h"

namespace encerrado {

void RandomText::GetName() const {
  NameText->text = chance().pick(Names);
}

void ___FpS::on_start() {
  screen().target_frame_rate = 3000;
  screen().vsync = false;
  LFCO = find<LFC>();
}

void ___FpS::on_frame() {
  DeltaTime = lerp(DeltaTime, clock::real_delta(), 0.1F);
}

CoroutineHelper& CoroutineHelper::Instance() {
  // The first call builds it, so no scene has to place one.
  if (!_instance) {
    _instance = Object::create("CoroutineHelper").add<CoroutineHelper>();
    _instance->object().keep_across_scenes();
  }
  return *_instance;
}

}  // namespace encerrado
