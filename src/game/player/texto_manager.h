#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace encerrado {

class Text;

struct ObjetoConTexto {
  Ref<Object> objeto;
  std::string nombreIngles;
  std::string nombreEspanol;
};

/// The label that names what the player aims at.
class TextoManager : public Component {
public:
  static inline Ref<TextoManager> Instance;

  Ref<Text> texto;
  /// Only objects with one of these tags are named.
  std::vector<std::string> tagsValidos;
  std::vector<ObjetoConTexto> objetosConTexto;
  bool isKnifePicked = false;

  void SetTextoNombre(const Object& objeto);
  void ClearTexto();
  bool IsObjetoEnLista(const Object& objeto) const { return entry_of(objeto) != nullptr; }
  void SetKnifePicked(bool picked) { isKnifePicked = picked; }

  void on_create() override;

private:
  const ObjetoConTexto* entry_of(const Object& objeto) const;
};

}  // namespace encerrado
