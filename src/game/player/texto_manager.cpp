/*
 * Fills the on-screen label with an object's name in one of two languages. A bucket has a fixed
 * name; anything else needs both a table entry and a listed tag, or the label is cleared.
 */
#include "game/player/texto_manager.h"

#include "engine/core/single.h"
#include "engine/ui/text.h"
#include "game/tags.h"
#include "game/text/manager_idioma.h"

namespace encerrado {

void TextoManager::on_create() {
  if (keep_first(Instance, *this)) ClearTexto();
}

void TextoManager::SetTextoNombre(const Object& objeto) {
  if (!objeto.active_self()) return;
  const auto show = [this](const std::string& name, Color color) {
    texto->text = name;
    texto->color = color;
  };
  if (objeto.has_tag(tag::Bucket)) return show(translated("Empty bucket", "Пустое ведро"), colors::white);

  const ObjetoConTexto* entry = entry_of(objeto);
  if (!entry || std::ranges::find(tagsValidos, objeto.tag()) == tagsValidos.end()) return ClearTexto();
  const bool is_knife = objeto.name() == "ObjKnife";
  // Once picked, the knife has a fixed name in white; until then it shows its table entry in red.
  if (is_knife && isKnifePicked) return show(translated("Knife", "Нож"), colors::white);
  show(translated(entry->nombreIngles, entry->nombreEspanol), is_knife ? colors::red : colors::white);
}

void TextoManager::ClearTexto() {
  texto->text.clear();
}

const ObjetoConTexto* TextoManager::entry_of(const Object& objeto) const {
  // Compares addresses, not names, so two objects with the same name need an entry each.
  const auto found = std::ranges::find_if(objetosConTexto, [&](const auto& entry) { return entry.objeto == &objeto; });
  return found == objetosConTexto.end() ? nullptr : &*found;
}

}  // namespace encerrado
