/*
 * Puts the current language's options, sprite, material or voice clips on a component. The sprite
 * and material changers share one picker, whose null result means that the present asset stays.
 * The voices share speak(), which remembers the last index drawn.
 * ManagerIdioma::InicializarTextos() does not call these classes, so that refresh leaves them as
 * they are.
 */
#include "game/text/translated_assets.h"

#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "game/text/manager_idioma.h"

namespace encerrado {
namespace {

/// The current language's asset; null, with a warning, if it has none. `what` and `kind` are its names in the log.
template <class Asset>
Asset asset_for_language(const Asset& english, const Asset& second, std::string_view what, std::string_view kind) {
  if (!ManagerIdioma::managerIdioma) {
    log::warning("ManagerIdioma not found!");
    return nullptr;
  }
  // A code that is neither "en" nor "es" gives null, just as an unset asset does.
  const Asset chosen = language_is_second() ? second : (language_is_english() ? english : nullptr);
  if (chosen) {
    log::info("{} {} applied", language_is_second() ? "Spanish" : "English", what);
  } else {
    log::warning("Failed to apply {}: no {} for the current language", what, kind);
  }
  return chosen;
}

}  // namespace

void DropdownTraductor::ActualizarOpciones() {
  if (!ManagerIdioma::managerIdioma) return log::warning("ManagerIdioma не настроен!");
  if (!dropdown) return log::warning("Компонент Dropdown не назначен!");
  // Cleared first, so a language that matches neither list leaves no old options behind.
  dropdown->options.clear();
  if (language_is_english()) dropdown->options = opcionesIngles;
  if (language_is_second()) dropdown->options = opcionesEspañol;
}

void ChangeTextureByLanguage::UpdateTexture() {
  if (!uiImage) uiImage = get<Image>();
  if (auto sprite = asset_for_language(englishTexture, spanishTexture, "texture", "sprite")) uiImage->sprite = sprite;
}

void ChangeMaterialByLanguage::UpdateMaterial() {
  if (!meshRenderer) meshRenderer = get<MeshRenderer>();
  if (auto material = asset_for_language(englishMaterial, spanishMaterial, "material", "material")) {
    // Replaces the first material only; a renderer with several keeps the rest.
    meshRenderer->materials.at(0) = material;
  }
}

bool RandomVoice::speak() {
  const Sounds& clips = translated(soundsEnglish, soundsSpanish);
  if (clips.empty()) return false;
  // Draws again until the index differs from the last: after 1, the draws 1, 1, 2 play clip 2. A
  // single clip skips the loop, which could not end otherwise. The initial -1 matches no index, so
  // the first draw stands.
  int index = chance().index(clips.size());
  while (clips.size() > 1 && index == lastPlayedIndex) index = chance().index(clips.size());
  lastPlayedIndex = index;
  get<AudioSource>()->play(clips[static_cast<std::size_t>(index)]);
  return true;
}

void random_sound_start::on_enable() {
  // Tested here because speak() uses the source without a test.
  if (!get<AudioSource>()) return log::error("AudioSource component is missing on {}.", object().name());
  if (!speak()) log::warning("Selected sound array is empty or null.");
}

void _random_sound::on_start() {
  // Without a manager it stays silent, although translated() would pick the second list.
  if (ManagerIdioma::managerIdioma) speak();
}

void _random_sound::on_disable() {
  if (const Ref source = get<AudioSource>()) source->stop();
}

}  // namespace encerrado
