#pragma once

#include <string>

#include "engine/core/object.h"

// Small pieces that scenes bind to their controls and events: what lives for the whole launch, and what changes scene.
namespace encerrado {

/// The first of its kind lives to the end of the process; a later one destroys its object. Switched off while it is
/// the one, it switches its object off.
class DontDestroy : public Component {
public:
  static inline Ref<DontDestroy> instance;

  void on_create() override;
  void on_disable() override;
};

/// Keeps its object for the whole launch and puts time back to its normal pace. Every copy is kept.
class CheckNet : public Component {
public:
  void on_create() override;
};

/// Loads the scene that it names, when a control asks.
class SceneLoader : public Component {
public:
  std::string SceneName;

  void LoadScene() const;
};

/// A start, a quit and three quality buttons. The quality that they set is not stored.
class MainMenu : public Component {
public:
  /// The build index that `startGame` loads.
  int level = 0;

  void startGame() const;
  static void exitGame();
  static void LowQuality();
  static void MediumQuality();
  static void UltraQuality();
};

/// Goes to the bad ending's scene, whatever it is asked for.
class MenuScript : public Component {
public:
  static constexpr int game_over_index = 4;

  static void ChangeScene(const std::string& sceneName);
};

/// Its scene's way back to the menu: as soon as it starts.
class MenuShange : public Component {
public:
  void on_start() override;
};

/// Its scene's way on to the flight from the house: as soon as it starts.
class BadScene2 : public Component {
public:
  static constexpr int exit_index = 3;

  void on_start() override;
};

}  // namespace encerrado
