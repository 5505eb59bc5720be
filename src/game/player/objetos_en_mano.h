#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace encerrado {

/// The first-person hand models. They are the children of this component's object, in the order given here.
class ObjetosEnMano : public Component {
public:
  static inline Ref<Object> bambu, martillo, pinza, codigo, llaveOxidada, llaveRoja, llaveAzul, tenaza, caja_de_madera,
      escopeta, agarrar, soplete, mujer, botella_1, botella_2, botella_3, botella_4, keyCherd, keyKitchern, book,
      cherdak_key, key_hamok, cellar_key, page1, page2, page3, page4, bucket, secret_key, bucket_without_water,
      safe_key, b_key, cherdak_key2, car_key, battery, woman, gasoline, class_key, Board, screwdriver, Shovel, Knife,
      page_octave_1, page_octave_2, real_tube_1, real_tube_2, real_tube_3, rock, zippo_light, key_cabinet, note1, note2,
      note3;

  /// Shows one, without hiding the others, and plays that state of its animator unless the name is empty.
  static void activar_elemento(const Ref<Object>& elemento, std::string_view animacion_inicial);
  static void vaciar_manos();

  /// Of the references above, in the order of the children.
  static std::vector<std::string_view> names();

  static bool shows(const Ref<Object>& model) { return model && model->active(); }

  void on_create() override;
  void on_start() override { vaciar_manos(); }
};

}  // namespace encerrado
