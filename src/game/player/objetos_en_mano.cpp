#include "game/player/objetos_en_mano.h"

#include <array>

#include "engine/animation/animator.h"

namespace encerrado {
namespace {

using Hands = ObjetosEnMano;

constexpr std::array in_child_order{&Hands::bambu,         &Hands::martillo,      &Hands::pinza,
                                    &Hands::codigo,        &Hands::llaveOxidada,  &Hands::llaveRoja,
                                    &Hands::llaveAzul,     &Hands::tenaza,        &Hands::caja_de_madera,
                                    &Hands::escopeta,      &Hands::agarrar,       &Hands::soplete,
                                    &Hands::mujer,         &Hands::botella_1,     &Hands::botella_2,
                                    &Hands::botella_3,     &Hands::botella_4,     &Hands::keyCherd,
                                    &Hands::keyKitchern,   &Hands::book,          &Hands::cherdak_key,
                                    &Hands::key_hamok,     &Hands::cellar_key,    &Hands::page1,
                                    &Hands::page2,         &Hands::page3,         &Hands::page4,
                                    &Hands::bucket,        &Hands::secret_key,    &Hands::bucket_without_water,
                                    &Hands::safe_key,      &Hands::b_key,         &Hands::cherdak_key2,
                                    &Hands::car_key,       &Hands::battery,       &Hands::woman,
                                    &Hands::gasoline,      &Hands::class_key,     &Hands::Board,
                                    &Hands::screwdriver,   &Hands::Shovel,        &Hands::Knife,
                                    &Hands::page_octave_1, &Hands::page_octave_2, &Hands::real_tube_1,
                                    &Hands::real_tube_2,   &Hands::real_tube_3,   &Hands::rock,
                                    &Hands::zippo_light,   &Hands::key_cabinet,   &Hands::note1,
                                    &Hands::note2,         &Hands::note3};

}  // namespace

void ObjetosEnMano::on_create() {
  for (std::size_t i = 0; i < in_child_order.size(); ++i) *in_child_order[i] = object().child(i);
}

void ObjetosEnMano::activar_elemento(const Ref<Object>& elemento, std::string_view animacion_inicial) {
  elemento->set_active(true);
  if (animacion_inicial.empty()) return;
  if (const Ref animator = elemento->get_in_children<Animator>()) {
    animator->rebind();
    animator->play(animacion_inicial);
  }
}

void ObjetosEnMano::vaciar_manos() {
  for (const Ref<Object>* model : in_child_order) set_active(*model, false);
}

}  // namespace encerrado
