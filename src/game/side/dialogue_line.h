#pragma once

#include <string>

namespace encerrado {

/// One thing said, in both languages: `es` holds the second set of texts, which is Russian.
struct DialogueLine {
  std::string es;
  std::string en;

  /// The second text when the language is the second set, else the English.
  std::string text() const;
};

/// The text of a line that may be missing.
std::string display_text(const DialogueLine* line);

}  // namespace encerrado
