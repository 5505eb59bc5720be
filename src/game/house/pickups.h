#pragma once

#include "game/player/objeto.h"
#include "game/player/objetos_en_mano.h"

// The class of a pick-up is its identity: locks and consumers ask whether the player is `holding` one.
namespace encerrado {

class Baul;
class BoxCollider;
class Collider;
class Renderer;
class UI_CManager;

/// The starting states of the hand models' animators.
namespace hand_state {
inline constexpr char none[] = "";
inline constexpr char key[] = "E_Llave";
inline constexpr char pole[] = "E_Bambu";
inline constexpr char pliers[] = "E_Pinza";
inline constexpr char pincers[] = "E_Tenaza";
inline constexpr char torch[] = "E_Soplete";
inline constexpr char box[] = "E_Caja";
inline constexpr char code[] = "E_Codigo";
}  // namespace hand_state

/// A pick-up that is nothing but its hand model.
template <Ref<Object>& Model, const char* State = hand_state::key>
class Carried : public Objeto {
public:
  HandModel hand_model() const override { return {Model, State}; }
};

class keyCherd : public Carried<ObjetosEnMano::keyCherd> {};
class KeyHamok : public Carried<ObjetosEnMano::key_hamok> {};
class KeyKitchern : public Carried<ObjetosEnMano::keyKitchern> {};
class LlaveRoja : public Carried<ObjetosEnMano::llaveRoja> {};
class LlaveAzul : public Carried<ObjetosEnMano::llaveAzul> {};
class LlaveOxidada : public Carried<ObjetosEnMano::llaveOxidada> {};
class B_Key : public Carried<ObjetosEnMano::b_key> {};
class CellarKey : public Carried<ObjetosEnMano::cellar_key> {};
class CherdakKey : public Carried<ObjetosEnMano::cherdak_key> {};
class CherdakKey2 : public Carried<ObjetosEnMano::cherdak_key2> {};
class ClassKey : public Carried<ObjetosEnMano::class_key> {};
class SafeKey : public Carried<ObjetosEnMano::safe_key> {};
class SecretKey : public Carried<ObjetosEnMano::secret_key> {};
class car_key : public Carried<ObjetosEnMano::car_key> {};
/// Shown in the hand as the hammer that it is.
class Martillo : public Carried<ObjetosEnMano::martillo> {};
class Battery : public Carried<ObjetosEnMano::battery> {};
class Gasoline : public Carried<ObjetosEnMano::gasoline> {};
class Bucket : public Carried<ObjetosEnMano::bucket, hand_state::pole> {};
class bucket_without_water : public Carried<ObjetosEnMano::bucket_without_water, hand_state::pole> {};
class Pinza : public Carried<ObjetosEnMano::pinza, hand_state::pliers> {};
class Tenaza : public Carried<ObjetosEnMano::tenaza, hand_state::pincers> {};
class ZippoLighter : public Carried<ObjetosEnMano::zippo_light, hand_state::none> {};
/// The code note: a scrap of paper, which lands without a sound.
class Codigo : public Carried<ObjetosEnMano::codigo, hand_state::code> {
public:
  void on_create() override {
    Carried::on_create();
    liviano = true;
  }
};
/// The blowtorch. Cutting with it moves its hand model to "C_Soplete", and stopping to "S_Soplete". It is held where
/// it was laid until it is first taken.
class Soplete : public Carried<ObjetosEnMano::soplete, hand_state::torch> {
public:
  Vec3 posicion_inicial{0};

  void on_create() override;
  void on_start() override;

private:
  Ref<Body> rig;
};

class KeyCabinet : public Carried<ObjetosEnMano::key_cabinet, hand_state::none> {
public:
  void accion_general() override {
    Objeto::accion_general();
    object().set_parent(nullptr);
  }
};

class Botella : public Objeto {
public:
  enum class Tipo { Tipo_1, Tipo_2, Tipo_3, Tipo_4 };

  Tipo tipo = Tipo::Tipo_1;

  HandModel hand_model() const override {
    const Refs<Object> models{ObjetosEnMano::botella_1, ObjetosEnMano::botella_2, ObjetosEnMano::botella_3,
                              ObjetosEnMano::botella_4};
    return {models.at(static_cast<std::size_t>(tipo))};
  }
};

/// The book that belongs on the bookshelf.
class Book : public Objeto {
public:
  enum class Tipo { Tipo_1 };

  Tipo tipo = Tipo::Tipo_1;

  HandModel hand_model() const override {
    return {ObjetosEnMano::book, fmt::format("E_Botella_{}", static_cast<int>(tipo) + 1)};
  }
};

/// A diary page, or a note. The first time it is put down it says so, a moment later.
class Pages : public Objeto {
public:
  enum class Tipo { Tipo_1, Tipo_2, Tipo_3, Tipo_4, note_1, note_2, note_3 };

  Tipo tipo = Tipo::Tipo_1;
  Ref<UI_CManager> uiManager;
  std::string messageEspañol = "Ты выбросил страницу...";
  std::string messageEnglish = "You dropped the page...";
  float messageDelay = 2;
  bool messageShown = false;

  HandModel hand_model() const override;
  void accion_secundaria(bool expulsarHaciaAdelante) override;

private:
  Sequence tell_of_the_drop();
};

/// The board that bridges a gap. Taking it shows `myObject`; put down, it lies flat, and dropped on purpose it slides
/// forward a little.
class Board : public Carried<ObjetosEnMano::Board, hand_state::none> {
public:
  Ref<Object> myObject;

  void accion_general() override;
  void accion_secundaria(bool expulsarHaciaAdelante) override;
};

/// The wooden box in the chest of the rusty key, which the vice crushes to free the blue key. It can be taken only once
/// the chest is open, and not once it lies in the vice.
class CajaDeMadera : public Carried<ObjetosEnMano::caja_de_madera, hand_state::box> {
public:
  /// The pieces that it breaks into, and their colliders.
  Refs<Body> trozos;
  Refs<Collider> box_colliders;
  Ref<Baul> baul;
  bool colocada = false;

  /// In the vice: it no longer collides as a whole.
  void colocar();
  /// Held still where it is put.
  void inmovilizar();
  /// Whether its pieces' colliders are triggers.
  void trigger(bool on);
  /// Falls apart.
  void explotar();

  void accion_general() override;
  void on_create() override;
  void on_frame() override { offer(chest_open() && !colocada); }

private:
  bool chest_open() const;

  Ref<BoxCollider> colider;
  Ref<Body> body;
};

/// Puts each thing of a group on one of the group's points, chosen at random for each, in the point's pose, and shows
/// it.
class ObjectSpawner : public Component {
public:
  Refs<Object> primeraOctava;
  Refs<Object> primeraOctavaSpawnPoints;
  Refs<Object> segundaOctava;
  Refs<Object> segundaOctavaSpawnPoints;
  Refs<Object> primeraColba;
  Refs<Object> primeraColbaSpawnPoints;
  Refs<Object> segundaColba;
  Refs<Object> segundaColbaSpawnPoints;
  Refs<Object> terceraColba;
  Refs<Object> terceraColbaSpawnPoints;
  Refs<Object> secretKey;
  Refs<Object> secretKeysPoints;

  void on_start() override;
};

/// Shows its key, and puts the red key in the player's hands from the start when it has one.
class LlaveRojaControl : public Component {
public:
  Ref<LlaveRoja> llaveRoja;

  void on_create() override;
  void on_start() override;

private:
  Ref<Renderer> keyRenderer;
  Ref<BoxCollider> keyCollider;
};

/// A piece of clothing, which is taken up and gone; it is not carried.
class Vestimenta : public Elemento {
public:
  void accion_general() override;
};

}  // namespace encerrado
