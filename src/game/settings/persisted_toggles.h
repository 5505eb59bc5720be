#pragma once

#include <string>

#include "engine/core/object.h"

// Toggles whose state outlives the scene, each under a key of the preference store.
namespace encerrado {

class Toggle;

/// Keeps its toggle under "ToggleData", writing it in every frame.
class ToggleDataSaver : public Component {
public:
  Ref<Toggle> myToggle;

  void on_create() override;
  void on_frame() override;
};

/// Shows its object exactly when "ToggleData" is on.
class CheckToggleData : public Component {
public:
  Ref<Object> myObj;

  void on_create() override;
};

/// Keeps its toggle under "Toggle1State".
class ToggleControl : public Component {
public:
  Ref<Toggle> toggle1;

  void on_start() override;
};

/// Keeps toggle i under "Toggle" + i + "State".
class IndexedToggles : public Component {
public:
  Refs<Toggle> toggles;

  void on_start() override;
};

class ToggleManager : public IndexedToggles {};
class MultiToggleControl : public IndexedToggles {};

/// Shows or hides an object of another scene, by a toggle kept under its own object's name + "ToggleState". It
/// outlives scene loads.
class ToggleObjectInAnotherScene : public Component {
public:
  Ref<Toggle> toggle;
  std::string targetSceneName;
  std::string targetObjectName;
  bool defaultState = false;
  /// Found when it is created.
  Ref<Object> targetObject;
  bool toggleState = false;

  void on_create() override;

  /// Bound to the toggle's change.
  void OnToggle();
};

}  // namespace encerrado
