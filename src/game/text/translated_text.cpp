/*
 * Writes the words and font size of the current language into the text component that an object
 * carries. TextoTraductor picks one of two strings, while TextoAleatorioTraductor picks an entry
 * by the index in IndiceManager, so that objects enabled together show matching entries. Enabling
 * requests a new index and then reads it; a change of language only reads it.
 */
#include "game/text/translated_text.h"

#include "engine/ui/text.h"
#include "game/text/manager_idioma.h"

namespace encerrado {
namespace {

// Prefers Text to WorldText. The result is null if the object has neither, and the callers test
// for that.
Lettering* lettering_on(const Object& object) {
  if (const Ref text = object.get<Text>()) return text.get();
  return object.get<WorldText>().get();
}

/// How the log calls that kind of text.
std::string_view kind_of_text(const Object& object) {
  if (object.get<RichText>()) return "TMPUGUI ";
  return object.get<Text>() ? "" : "TMP ";
}

void show(Lettering& lettering, const std::string& text, int size) {
  lettering.text = text;
  lettering.font_size = static_cast<float>(size);
}

}  // namespace

void TextoTraductor::InicializarTexto() {
  if (ManagerIdioma::managerIdioma) log::info("Текущий язык: {}", ManagerIdioma::managerIdioma->idioma);
  Lettering* lettering = lettering_on(object());
  if (!lettering) return log::warning("Текстовый компонент не назначен на объекте: {}", object().name());
  const bool english = language_is_english();
  // With no manager, or with a code that is neither of the two, the text stays as it is.
  if (!english && !language_is_second()) return;
  show(*lettering, english ? TextoIngles : TextoEspañol, english ? tamaño_Ing : tamaño_Esp);
  log::info("Используется {} {}текст: {}", english ? "английский" : "испанский", kind_of_text(object()),
            lettering->text);
}

void TextoTraductor::set_words(Object& object, std::string english, std::string second) {
  auto& translator = object.get_or_add<TextoTraductor>();
  if (const Lettering* lettering = lettering_on(object)) {
    // Keeps the size the text already has, in both languages, instead of the default 30. The cast
    // drops a fraction: 24.5 becomes 24.
    translator.tamaño_Ing = translator.tamaño_Esp = static_cast<int>(lettering->font_size);
  }
  translator.TextoIngles = std::move(english);
  translator.TextoEspañol = std::move(second);
  // Setting the fields changes nothing on screen, so the new words are applied here.
  translator.InicializarTexto();
}

std::string TextoTraductor::Texto() const {
  const Lettering* lettering = lettering_on(object());
  return lettering ? lettering->text : "";
}

void TextoStartUpdater::UpdateText() {
  if (!ManagerIdioma::managerIdioma) return log::warning("ManagerIdioma is not initialized!");
  get<TextoTraductor>()->InicializarTexto();
}

void TextoAleatorioTraductor::on_enable() {
  if (!IndiceManager::instance) return log::error("IndiceManager не найден в сцене!");
  // The English list's length sets the range for both languages, so the second list needs as many
  // entries for each index to have a text.
  IndiceManager::instance->SolicitarNuevoIndice(static_cast<int>(opcionesEnIngles.size()));
  ActualizarTexto();
}

void TextoAleatorioTraductor::ActualizarTexto() {
  Lettering* lettering = lettering_on(object());
  if (!lettering || !IndiceManager::instance || !ManagerIdioma::managerIdioma) return;
  const auto& options = translated(opcionesEnIngles, opcionesEnEspanol);
  const int index = IndiceManager::instance->IndiceActual();
  // The index is -1 before the first request, and another object with a longer list may have set
  // it in this frame: at index 4, a list of three keeps its present text.
  if (index < 0 || index >= std::ssize(options)) return;
  const OpcionDeTexto& option = options[static_cast<std::size_t>(index)];
  show(*lettering, option.texto, option.tamañoDeFuente);
}

void IndiceManager::SolicitarNuevoIndice(int totalDeOpciones) {
  if (totalDeOpciones <= 0 || frameDeUltimaGeneracion == clock::frame()) return;
  // From -1, three options give 0, 1, 2, 0. After index 4 from a longer list they give (4 + 1) % 3
  // = 2.
  indice_ = (indice_ + 1) % totalDeOpciones;
  frameDeUltimaGeneracion = clock::frame();
  log::info("<color=cyan>НОВЫЙ ОБЩИЙ ИНДЕКС СГЕНЕРИРОВАН: {}</color>", indice_);
}

}  // namespace encerrado
