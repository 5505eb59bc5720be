// The files that the game reads as they were written.

#include "art/bake/cookbook.h"

namespace encerrado::art {
namespace {

const Chapter copies{[](Cookbook& book) {
  const std::string paratype = "/usr/share/fonts/truetype/paratype/";
  book.copy("fonts/regular.ttf", paratype + "PTF55F.ttf");
  book.copy("fonts/italic.ttf", paratype + "PTF56F.ttf");
  book.copy("fonts/bold.ttf", paratype + "PTF75F.ttf");
  book.copy_folder("shaders", "src/art/shaders");
  book.copy_folder("texts", "src/art/texts");
  book.copy_folder("config", "config");
}};

}  // namespace
}  // namespace encerrado::art
