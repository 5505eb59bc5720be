/*
 * Creates the managers that a scene needs, then the notices, and gives scenes access to the run's
 * settings and to scene loading. run_settings follows the found pointer unchecked, so add_managers
 * must have run before it.
 */
#include "scenes/managers.h"

#include "game/flow/estado_juego.h"
#include "game/menu/scene_helpers.h"
#include "game/services/achievement_tracker.h"
#include "game/services/google_integration.h"
#include "game/services/interstitial_ad_manager.h"
#include "game/settings/frame_rate.h"
#include "game/text/manager_idioma.h"
#include "game/text/translated_text.h"
#include "scenes/services/notices.h"

namespace encerrado::scenes {
namespace {

// Each type is looked up just before it is created, in the order listed, so a repeated call adds
// no second one.
template <class... Managers>
void add_missing() {
  ((find<Managers>() ? void() : void(Object::create(class_name(typeid(Managers))).add<Managers>())), ...);
}

}  // namespace

void add_managers() {
  add_missing<ManagerIdioma, IndiceManager, EstadoJuego, GoogleIntegration, AchievementTracker, Publicidad,
              GlobalSettingsManager, CheckNet>();
  add_advert_card();
  add_connection_check();
  add_save_failure_notice();
}

EstadoJuego& run_settings() {
  return *find<EstadoJuego>();
}

std::function<void()> way_to(Object& owner, std::string scene) {
  SceneLoader& loader = owner.add<SceneLoader>();
  loader.SceneName = std::move(scene);
  // The Ref is tested at each call, so a call after the loader is gone does nothing.
  return [loader = Ref{loader}] {
    if (loader) loader->LoadScene();
  };
}

}  // namespace encerrado::scenes
