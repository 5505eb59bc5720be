#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

// Options, pictures, materials and voices that follow the language. They read it when they are enabled.
namespace encerrado {

class Dropdown;
class Image;
class Material;
class MeshRenderer;
struct Sprite;

class DropdownTraductor : public Component {
public:
  Ref<Dropdown> dropdown;
  std::vector<std::string> opcionesIngles;
  std::vector<std::string> opcionesEspañol;

  void ActualizarOpciones();
  void on_enable() override { ActualizarOpciones(); }
};

class ChangeTextureByLanguage : public Component {
public:
  /// The object's own unless it is set.
  Ref<Image> uiImage;
  std::shared_ptr<Sprite> englishTexture;
  std::shared_ptr<Sprite> spanishTexture;

  void UpdateTexture();
  void on_enable() override { UpdateTexture(); }
};

class ChangeMaterialByLanguage : public Component {
public:
  /// The object's own unless it is set.
  Ref<MeshRenderer> meshRenderer;
  std::shared_ptr<Material> englishMaterial;
  std::shared_ptr<Material> spanishMaterial;

  void UpdateMaterial();
  void on_enable() override { UpdateMaterial(); }
};

/// Plays one of its clips on its object's source, and never the same one twice in a row.
class RandomVoice : public Component {
public:
  Sounds soundsEnglish;
  Sounds soundsSpanish;

protected:
  /// False if the language has no clips.
  bool speak();

private:
  int lastPlayedIndex = -1;
};

/// Speaks each time it is enabled.
class random_sound_start : public RandomVoice {
public:
  void on_enable() override;
};

/// Speaks once, and falls silent when it is disabled.
class _random_sound : public RandomVoice {
public:
  void on_start() override;
  void on_disable() override;
};

}  // namespace encerrado
