#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/render/material.h"

namespace encerrado {

class AudioSource;
class Button;
class CoinManager;
class Renderer;
class Text;
class Toggle;
class TextoTraductor;

/// Two skins for sale. A bought one's button stays switched off.
class SkinPurchaseManager : public Component {
public:
  Ref<Button> skinButton1;
  Ref<Button> skinButton2;
  int skinCost = 100;
  Ref<CoinManager> coinManager;
  Ref<AudioSource> errorSound;

  void on_start() override;

private:
  void purchase(Button& button, const std::string& key);
};

/// Shows a skin's object once it was activated, in this and every later start.
class SkinManager : public Component {
public:
  Ref<Object> skin;
  int skinIndex = 0;

  void on_start() override;
  void ActivateSkin();
};

/// Puts the chosen skin on the menu's preview models, and remembers the choice for the house.
class MaterialChanger : public Component {
public:
  /// By skin index, for the first and the second material slot.
  Materials materials;
  Materials eyeMaterials;
  Refs<Object> targetModels;
  /// The one at position i picks skin i.
  Refs<Button> skinButtons;
  int currentMaterialIndex = 0;

  void on_start() override;

  void SetMaterialIndex(int index);
  void ChangeMaterialInCurrentScene();
  /// Loads that scene in the background, then puts the chosen skin on what this changer dresses.
  Sequence ChangeMaterialInOtherScene(std::string sceneName);
};

/// A toggle that puts another shader on a model's material while it is on, and its own back when it is off.
class MaterialToggle : public Component {
public:
  std::shared_ptr<Shader> activeShader;
  std::shared_ptr<Shader> originalShader;
  Ref<Toggle> toggle;
  Ref<Object> modelObject;
  Ref<Renderer> modelRenderer;

  void on_start() override;

private:
  void apply(bool on) const;
};

/// The rune status, and the special button that all fourteen runes open.
class MenuController : public Component {
public:
  Ref<Object> specialButton;
  Ref<Text> runeStatusText;
  Ref<TextoTraductor> traductor;

  void on_start() override;
};

/// Shows the skins button once the rune counter has all the runes.
class MenuManager : public Component {
public:
  Ref<Button> skinsButton;

  void on_start() override;
};

}  // namespace encerrado
