#include "game/house/runes.h"

#include "art/modelling/model.h"
#include "engine/physics/collider.h"
#include "game/effects/camera_filters.h"
#include "game/layers.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/house_scene.h"

// The fourteen runes, one in every part of the house, and the counter that outlasts the scene.
namespace encerrado::scenes {
namespace {

namespace finish = art::finish;

struct RunePlace {
  std::string_view room;
  std::string_view spot;
};

// The fifteenth place is the casket's, behind the hook's key.
constexpr std::array<RunePlace, 13> rune_places{{
    {"Bedroom", "bed"},
    {"Cell", "stool"},
    {"Landing", "wheelchair"},
    {"GunRoom", "armchair"},
    {"MusicRoom", "sofa"},
    {"InnerAttic", "mattress"},
    {"Corridor", "table"},
    {"Cell", "table"},
    {"Kitchen", "rack"},
    {"SecretRoom", "stool"},
    {"ColdRoom", "barrel"},
    {"Workshop", "stool"},
    {"Yard", "well"},
}};

/// A flat river stone with its sign cut into it, glowing a faint red: each of the fourteen signs is a stave with
/// twigs of its own.
art::Design rune_stone(int sign) {
  return [sign](art::Modeller m) {
    m.with(finish::stone.tinted(0x6C6A66)).ball({0, 0.018F, 0}, Vec3{0.045F, 0.018F, 0.06F}, 8);
    const art::Modeller cut = m.with(finish::glow.tinted(0xD03020)).at({0, 0.035F, 0});
    cut.rod({0, 0, -0.035F}, {0, 0, 0.035F}, 0.003F, 4);
    for (int twig = 0; twig < 3; ++twig) {
      if ((sign >> twig & 1) == 0) continue;
      const float z = -0.025F + 0.025F * static_cast<float>(twig);
      const float side = ((sign + twig) % 2 == 0) ? 1.0F : -1.0F;
      cut.rod({0, 0, z}, {side * 0.022F, 0, z + 0.015F}, 0.0025F, 4);
    }
    if (sign >= 8) cut.rod({-0.02F, 0, 0.03F}, {0.02F, 0, 0.03F}, 0.0025F, 4);
  };
}

Object& lay_rune(HouseScene& scene, int index, const Pose& where) {
  Object& rune = Object::create(fmt::format("Rune {}", index + 1)).set_pose(where).set_layer(layer::Elemento);
  art::show(rune, art::model(fmt::format("rune {}", index + 1), rune_stone(index + 1)));
  rune.add<SphereCollider>(0.07F, Vec3{0, 0.03F, 0}).set_trigger(true);
  rune.add<Runes>().runeId = fmt::format("rune_{:02}", index + 1);
  scene.hud.name(rune, {"Rune", "Руна"});
  return rune;
}

}  // namespace

void add_runes(HouseScene& scene) {
  Object& holder = Object::create("Rune counter");
  holder.add<RuneCounter>();
  RuneCounter& counter = *holder.get<RuneCounter>();
  counter.uiManager = scene.hud.messages;
  counter.analogGlitch = scene.player.glitch;
  AudioSource& sound = add_speaker(holder, 0.7F);
  sound.clip = load_sound("rune_pick_up");
  counter.soundEffect = sound;

  for (std::size_t i = 0; i < rune_places.size(); ++i) {
    const RunePlace& place = rune_places.at(i);
    lay_rune(scene, static_cast<int>(i), scene.house.room(place.room).spot(place.spot));
  }
  // The last lies in the iron casket, which shows it as its lid opens.
  const Ref<Object> casket_place = find_named("Rune place");
  Object& hidden = lay_rune(scene, static_cast<int>(rune_places.size()), casket_place->pose());
  hidden.set_parent(*casket_place, Keep::world_pose);
  hidden.set_active(false);
}

}  // namespace encerrado::scenes
