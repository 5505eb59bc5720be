#pragma once

#include <memory>

#include "engine/core/object.h"

namespace encerrado {

class Advert;

/// Requests full-screen adverts and shows each as soon as it has loaded. It also keeps the player's answer on their
/// age, which decides whether adverts are age-restricted.
class InterstitialAdManager : public Component {
public:
  /// The live one, or empty.
  static Ref<InterstitialAdManager> Instance();

  void on_create() override;
  void on_start() override;
  void on_scene_loaded(std::string_view scene) override;

  void RequestAndShowInterstitial();
  void ShowInterstitial();
  /// Requests one unless one was closed in that time.
  void LoadAdEvery18Minutes();

  /// The player is under thirteen.
  void Soglashenie13Let();
  void SoglashenieBolshe13Let();

private:
  static inline Ref<InterstitialAdManager> instance;

  std::shared_ptr<Advert> interstitial;
  float lastAdShownTime = -999;
};

/// An advert holder that the death sequences and the back-to-menu button call. Its adverts are switched off.
class Publicidad : public Component {
public:
  static inline Ref<Publicidad> publicidad;

  void on_create() override;

  void MostrarIntersticial() {}
  static bool Destivada() { return true; }
};

}  // namespace encerrado
