/*
 * Checks that a change of language swaps the picture behind a texture already loaded, and also
 * decides what later loads get.
 */
#include "engine/render/texture.h"
#include "game/text/manager_idioma.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

struct LanguagePictures : WorldTest {
  // The choice of variant is made by a static call on Texture and could outlast this world, so it
  // is set again here.
  ~LanguagePictures() override { Texture::show_variants(""); }

  ManagerIdioma& language = make<ManagerIdioma>();
};

TEST_F(LanguagePictures, PapersShowTheLanguagesOwnWritingAndOtherPicturesStayAsTheyAre) {
  wake();
  language.CambiarIdioma("en");
  const auto note = Texture::load("textures/note_1.png");
  const auto planks = Texture::load("textures/planks.png");

  language.CambiarIdioma("es");
  // The handle is the one taken before the change: note_1 now gives note_1_ru, while planks keeps
  // its file.
  EXPECT_EQ(note->asset(), "textures/note_1_ru.png");
  EXPECT_EQ(planks->asset(), "textures/planks.png");
  EXPECT_EQ(Texture::load("textures/diary_page_2.png")->asset(), "textures/diary_page_2_ru.png")
      << "loaded after the change";

  language.CambiarIdioma("en");
  EXPECT_EQ(note->asset(), "textures/note_1.png");
  EXPECT_EQ(Texture::load("textures/diary_page_2.png")->asset(), "textures/diary_page_2.png");
}

}  // namespace
}  // namespace encerrado
