/*
 * Binds the shared hand-model references to child objects by position, then shows and hides those
 * models. One table drives the binding, the list of names and the clearing, so all three keep the
 * same order. Binding happens on creation and has to precede any showing or hiding. Showing a
 * model leaves the others alone, so a swap needs vaciar_manos first.
 */
#include "game/player/objetos_en_mano.h"

#include <array>

#include "engine/animation/animator.h"

namespace encerrado {
namespace {

using Hands = ObjetosEnMano;

// Holds the address of a static reference, not the object behind it, so the table can be constant
// while on_create fills the references at run time.
struct Slot {
  std::string_view name;
  Ref<Object>* model;
};

// clang-format off
constexpr auto in_child_order = std::to_array<Slot>({
    {"bambu", &Hands::bambu},
    {"martillo", &Hands::martillo},
    {"pinza", &Hands::pinza},
    {"codigo", &Hands::codigo},
    {"llaveOxidada", &Hands::llaveOxidada},
    {"llaveRoja", &Hands::llaveRoja},
    {"llaveAzul", &Hands::llaveAzul},
    {"tenaza", &Hands::tenaza},
    {"caja_de_madera", &Hands::caja_de_madera},
    {"escopeta", &Hands::escopeta},
    {"agarrar", &Hands::agarrar},
    {"soplete", &Hands::soplete},
    {"mujer", &Hands::mujer},
    {"botella_1", &Hands::botella_1},
    {"botella_2", &Hands::botella_2},
    {"botella_3", &Hands::botella_3},
    {"botella_4", &Hands::botella_4},
    {"keyCherd", &Hands::keyCherd},
    {"keyKitchern", &Hands::keyKitchern},
    {"book", &Hands::book},
    {"cherdak_key", &Hands::cherdak_key},
    {"key_hamok", &Hands::key_hamok},
    {"cellar_key", &Hands::cellar_key},
    {"page1", &Hands::page1},
    {"page2", &Hands::page2},
    {"page3", &Hands::page3},
    {"page4", &Hands::page4},
    {"bucket", &Hands::bucket},
    {"secret_key", &Hands::secret_key},
    {"bucket_without_water", &Hands::bucket_without_water},
    {"safe_key", &Hands::safe_key},
    {"b_key", &Hands::b_key},
    {"cherdak_key2", &Hands::cherdak_key2},
    {"car_key", &Hands::car_key},
    {"battery", &Hands::battery},
    {"woman", &Hands::woman},
    {"gasoline", &Hands::gasoline},
    {"class_key", &Hands::class_key},
    {"Board", &Hands::Board},
    {"screwdriver", &Hands::screwdriver},
    {"Shovel", &Hands::Shovel},
    {"Knife", &Hands::Knife},
    {"page_octave_1", &Hands::page_octave_1},
    {"page_octave_2", &Hands::page_octave_2},
    {"real_tube_1", &Hands::real_tube_1},
    {"real_tube_2", &Hands::real_tube_2},
    {"real_tube_3", &Hands::real_tube_3},
    {"rock", &Hands::rock},
    {"zippo_light", &Hands::zippo_light},
    {"key_cabinet", &Hands::key_cabinet},
    {"note1", &Hands::note1},
    {"note2", &Hands::note2},
    {"note3", &Hands::note3},
});
// clang-format on

}  // namespace

void ObjetosEnMano::on_create() {
  // The row number is the child number: row 0, bambu, takes child 0 and row 9, escopeta, takes
  // child 9. A row added or moved without the same change to the children shifts the references
  // after it to the wrong models.
  for (std::size_t i = 0; i < in_child_order.size(); ++i) *in_child_order[i].model = object().child(i);
}

std::vector<std::string_view> ObjetosEnMano::names() {
  std::vector<std::string_view> names;
  // The views point at string literals, so they stay valid after the vector is gone.
  for (const Slot& slot : in_child_order) names.push_back(slot.name);
  return names;
}

// The reference must not be null, as it is used unchecked; Objeto::accion_general tests its model
// before calling.
void ObjetosEnMano::activar_elemento(const Ref<Object>& elemento, std::string_view animacion_inicial) {
  elemento->set_active(true);
  if (animacion_inicial.empty()) return;
  if (const Ref animator = elemento->get_in_children<Animator>()) {
    // Rebinding comes before play, so that the requested state has the last word.
    animator->rebind();
    animator->play(animacion_inicial);
  }
}

void ObjetosEnMano::vaciar_manos() {
  // Hides every model instead of tracking the visible one, so it also works when several are
  // shown.
  for (const Slot& slot : in_child_order) set_active(*slot.model, false);
}

}  // namespace encerrado
