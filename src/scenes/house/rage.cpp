// The knife's rage: the knife and its warnings, what he carries, how he and the house change, the music of it, and
// the cutscene of the first death after it.

#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/posing.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/audio/musica.h"
#include "game/effects/camera_filters.h"
#include "game/flow/knife.h"
#include "game/flow/knife_manager.h"
#include "game/flow/puerta_final.h"
#include "game/player/texto_manager.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/psicopata.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/house_scene.h"
#include "scenes/looks.h"

namespace encerrado::scenes {
namespace {

namespace figure = art::psychopath;

/// The three warnings of the knife, in the order in which its touches show them.
const std::array<Words, 3> warnings{{
    {"It is his. Leave it where it lies.", "Это его нож. Оставь его."},
    {"He will know that it is gone.", "Он узнает, что ножа нет."},
    {"Take it, and he will never stop.", "Возьмёшь его, и он уже не остановится."},
}};

/// The house's own surfaces that a nightmare stains: the name of each finish's texture.
constexpr std::array stained{"plaster", "red_damask", "planks", "wall_tiles"};

std::shared_ptr<Texture> nightmare_texture(std::string_view name) {
  return Texture::load(fmt::format("textures/{}_nightmare.png", name));
}

/// Every surface of the house of that texture shares the material of its plain finish.
KnifeManager::TextureReplacement stain(std::string_view texture) {
  const auto material = art::Finish{.texture = texture}.material();
  return {.targetMaterial = material,
          .originalTexture = material->texture(),
          .nightmareTexture = nightmare_texture(texture)};
}

void add_stains(KnifeManager& rage, const Psicopata& him) {
  for (const std::string_view texture : stained) rage.textureReplacements.push_back(stain(texture));
  // Whichever skin the menu has dressed him in, it is the one of rage.
  const auto raging = figure::texture(figure::rage_skin);
  for (const figure::Skin& skin : figure::skins) {
    const auto material = figure::body_material(skin);
    rage.textureReplacements.push_back(
        {.targetMaterial = material, .originalTexture = material->texture(), .nightmareTexture = raging});
  }
  // His eyes go black, and so their glow goes out.
  const auto& glow = him.eyes_mesh->get_in_children<MeshRenderer>()->materials.at(0);
  rage.textureReplacements.push_back({.targetMaterial = glow,
                                      .originalTexture = glow->texture(),
                                      .nightmareTexture = Texture::load("textures/black.png")});
}

/// The knife lying in the kitchen is the one that he drops when he is stunned, and that he takes back when he comes
/// round; the one in his hand only looks like it.
void arm_him(KnifeManager& rage, Psicopata& him, Knife& knife) {
  him.knifeManager = rage;
  rage.fakeKnife = him.mesh_cuchillo->object();
  rage.fakeAxe = him.object().descendant("Axe");
  // Beside him at the height of his hand, rather than on the hand, so that the knife falls clear of his body.
  rage.knifeSpawnPoint = him.object().add_child("Knife drop", {0.45F, 0.9F, 0.25F}, {0, 40, 0});
  rage.realKnife = knife.object();
  rage.targetSkinnedMesh = him.mesh_psicopata.as<SkinnedMeshRenderer>();
}

/// The warnings over the middle of the screen, and the name label that they stand in for.
void add_warnings(HouseScene& scene, Knife& knife) {
  std::array<Ref<Text>, 3> texts;
  for (std::size_t i = 0; i < warnings.size(); ++i) {
    Text& text = add_label(scene.hud.canvas->object(), warnings[i], Layout::at(anchor::centre, {0, -140}, {1100, 60}),
                           34, palette::blood);
    text.style = FontStyle::bold;
    text.set_alpha(0);
    texts[i] = text;
  }
  knife.firstText = texts[0];
  knife.secondText = texts[1];
  knife.thirdText = texts[2];
  knife.duringActionText = scene.hud.names->texto->object();
  const Sounds stings = load_sounds("sting_knife");
  knife.firstSound = stings.at(0);
  knife.secondSound = stings.at(1);
  knife.thirdSound = stings.at(2);
  knife.analogGlitch = scene.player.glitch;
}

void give_music(KnifeManager& rage) {
  rage.finalPickupSound = load_sound("sting_knife_4");
  rage.nuevaMusicaFondo = load_sound("rage_ambience");
  rage.nightmareAmbientTrack = load_sound("nightmare_ambience");
  rage.nightmareChaseTrack = load_sound("nightmare_chase");
  rage.agitacionScript = find<Agitacion>(Inactive::include);
  if (const Ref<Musica> drone = find<Musica>(Inactive::include)) rage.ambientAudioSource = drone->fuente;
}

/// What rage and nightmare switch to, kept on a hidden object so that the scene's first frame readies their shaders
/// and textures with the rest, and nothing is compiled or uploaded when the knife is taken in the middle of a chase.
void ready_what_rage_shows(const KnifeManager& rage) {
  Materials looks;
  for (const auto& replacement : rage.textureReplacements) looks.push_back(Material::lit(replacement.nightmareTexture));
  const auto& eyes = rage.targetSkinnedMesh->materials.at(rage.eyeMaterialIndex);
  looks.push_back(eyes->copy());
  blacken(*looks.back());
  Object& held = Object::create("Rage looks").set_active(false);
  held.add<MeshRenderer>(Mesh::quad(Vec2{0.01F}), std::move(looks));
}

// The cutscene ---------------------------------------------------------------------------------------------------

/// When things happen, from the moment that it is shown.
struct Beats {
  float turns = 3.1F;
  float face_turns = 3.9F;
  float axe_taken = 6.2F;
  float comes = 7.2F;
  float strikes = 10.1F;
  float blow = strikes + 0.6F;
  /// After this the view is black until the player wakes.
  float over = 11.2F;
};
constexpr Beats beat;

/// In the lair: he stands at his workbench, where the knife should be, with the view on him from the slab.
constexpr Vec3 at_the_bench{1.4F, 0, 1.05F};
constexpr Vec3 view_from{2.9F, 1.55F, -2.2F};

/// He finds the knife gone, turns on the view with the face of his rage, takes up the axe and strikes.
void add_cutscene(HouseScene& scene) {
  const float floor = scene.house.room("Lair").plan->floor;
  const Vec3 feet = at_the_bench + axis::up * floor;
  const Vec3 eye = view_from + axis::up * floor;

  Object& cutscene = Object::create("Knife cutscene").set_active(false);
  Object& view = cutscene.add_child("View", eye);
  Camera& camera = view.add<Camera>();
  camera.depth = 10;  // over the player's own
  camera.field_of_view = 50;
  add_nightmare_look(view).set_enabled(true);
  view.set_rotation(look_rotation(feet + axis::up * 1.3F - eye));

  Object& him = cutscene.add_child("Psychopath").set_pose({feet, look_rotation(axis::forward)});
  const figure::Figure looks = figure::add_figure(him, figure::rage_skin);
  set_active(looks.knife->object(), false);
  Animator& animator = him.add<Animator>(
      AnimatorController{figure::look_around(), figure::idle(), figure::walk(), figure::attack()}.start_in(
          figure::look_around().name()));
  cutscene.add_child("Lamp", feet + Vec3{0.6F, 2.1F, -1.2F}).add<Light>(Color::hex(0xFF5030), 1.4F, 6.0F).dynamic =
      true;

  const Quat at_the_view = look_rotation(horizontal(eye - feet));
  const Vec3 close = lerp(feet, horizontal(eye) + axis::up * floor, 0.62F);
  const Ref<SkinnedMeshRenderer> body = looks.body;
  const Vec3 level = to_euler(view.rotation());
  cutscene
      .add<TimelineDirector>(Timeline{}
                                 .rotation(him, {{beat.turns, to_euler(look_rotation(axis::forward))},
                                                 {beat.turns + 0.7F, to_euler(at_the_view), Ease::smooth}})
                                 .position(him, {{beat.comes, feet}, {beat.strikes, close, Ease::smooth}})
                                 .rotation(view, {{0, level},
                                                  {beat.comes, level},
                                                  {beat.strikes, level + Vec3{-7, 0, 0}, Ease::smooth},
                                                  {beat.blow, level + Vec3{-9, 0, 0}},
                                                  {beat.blow + 0.2F, level + Vec3{6, 4, 18}, Ease::out}})
                                 .drive(him, {{beat.face_turns, 0}, {beat.face_turns + 1.2F, 100, Ease::out}},
                                        [body](float weight) { set_scary_weight(*body, weight); })
                                 .signal(beat.face_turns + 0.6F, [body] { blacken_eyes(*body, 1); })
                                 .hide(looks.eye_glow, beat.face_turns + 0.6F)
                                 .show(looks.axe->object(), beat.axe_taken)
                                 .play_state(beat.turns, animator, figure::idle().name(), 0.3F)
                                 .play_state(beat.comes, animator, figure::walk().name(), 0.3F)
                                 .play_state(beat.strikes, animator, figure::attack().name(), 0.1F)
                                 .hide(scene.hud.black_screen, 0, beat.over)  // the death left it on
                                 .hide(scene.hud.parts->mano, 0, beat.over)
                                 .hide(scene.hud.parts->dejar_caer, 0, beat.over)
                                 .hide(scene.hud.parts->punto, 0, beat.over)
                                 .hide(scene.hud.parts->agacharse, 0, beat.over)
                                 .hide(scene.hud.parts->configuracion, 0, beat.over)
                                 .signal(beat.over, [lens = Ref{camera}] { lens->culling_mask = LayerMask{}; })
                                 .sound(0, load_sound("psychopath_breath"), 0.6F)
                                 .sound(beat.turns - 0.4F, load_sound("sting_knife_4"), 0.8F)
                                 .sound(beat.face_turns, load_sound("psychopath_scream"), 1)
                                 .sound(beat.axe_taken, load_sound("knife_draw"), 0.8F)
                                 .sound(beat.strikes, load_sound("psychopath_scream"), 0.8F)
                                 .sound(beat.strikes + 0.3F, load_sound("knife_swing"), 0.9F)
                                 .sound(beat.blow, load_sound("wood_break"), 1)
                                 .lasts(beat.over + 0.1F))
      .play_on_enable = true;
  scene.setup->animationObject = cutscene;
  scene.setup->psicopata = scene.psicopata->object();
}

}  // namespace

void add_rage(HouseScene& scene) {
  KnifeManager& rage = *scene.rage;
  Psicopata& him = *scene.psicopata;
  Knife& knife = *find<Knife>(Inactive::include);
  knife.object().set_name("ObjKnife");  // its name reads red until it is taken

  arm_him(rage, him, knife);
  add_warnings(scene, knife);
  give_music(rage);
  add_stains(rage, him);

  // The nightmare look in place of the normal one, in rage and in nightmare mode alike.
  rage.scriptToActivate = scene.player.nightmare_look;
  rage.scriptToDeactivate = scene.player.normal_look;
  rage.nightmareScriptsToTurnON = {scene.player.nightmare_look};
  rage.nightmareScriptsToTurnOFF = {scene.player.normal_look};

  // With the knife taken and her ring put on, the final door leads to her grave.
  scene.puerta_final->secretSceneName = "EscenaFinalSecreta";

  ready_what_rage_shows(rage);
  add_cutscene(scene);
}

}  // namespace encerrado::scenes
