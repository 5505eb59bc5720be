/*
 * Switches the psychopath and his surroundings between a calm and a raging look, and moves his
 * knife about. Taking the knife goes through SetKnifePickedState(), which turns the rage on with
 * show_rage(); the next death turns the look off but leaves isKnifePicked set, and the knife
 * methods branch on that flag. Nightmare mode puts on a similar look at the start, and both
 * switches then leave it alone. The body's materials and the ambient clip are saved before they
 * change, so that the calm state can be put back.
 */
#include "game/flow/knife_manager.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/flow/days.h"
#include "game/flow/knife.h"
#include "game/player/texto_manager.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/psicopata.h"
#include "game/settings/preference_keys.h"

namespace encerrado {
namespace {

constexpr std::string_view picked_key = "isKnifePicked";

}  // namespace

void set_scary_weight(SkinnedMeshRenderer& body, float weight) {
  if (body.mesh) body.set_blend_shape_weight(body.mesh->blend_shape_index("Scary"), weight);
}

void set_scary_face(SkinnedMeshRenderer& body, bool scary) {
  set_scary_weight(body, scary ? 100 : 0);
}

// If the shader is not found the eye keeps its own, and the black colour, dark emission and
// removed maps have to do the work alone.
void blacken(Material& eye) {
  if (auto plain = Shader::find("Unlit/Color")) eye.shader = std::move(plain);
  eye.set_color(colors::black);
  if (eye.has("_EmissionColor")) eye.set_emission(colors::black);
  for (const char* map : {"_BaseMap", "_MainTex"}) {
    if (eye.has(map)) eye.set(map, std::shared_ptr<Texture>{});
  }
}

// An index of 1 needs at least two materials; with one, the body is left unchanged. The change
// goes to the figure's own material, because show_rage() undoes it by putting back the saved list.
bool blacken_eyes(SkinnedMeshRenderer& body, int eye_material) {
  if (eye_material < 0 || eye_material >= std::ssize(body.materials)) return false;
  blacken(body.own_material(static_cast<std::size_t>(eye_material)));
  return true;
}

// The saved flag is removed so that a knife taken in an earlier run does not count in this one.
// The ambient clip has to be noted before nightmare mode plays another.
void KnifeManager::on_start() {
  Instance = this;
  preferences::remove(picked_key);
  isKnifePicked = false;
  if (ambientAudioSource) originalAmbientClip = ambientAudioSource->clip;
  isNightmareMode = preferences::get_flag(preference_keys::NightmareModeEnabled);
  if (isNightmareMode) start(enter_nightmare());
}

Sequence KnifeManager::enter_nightmare() {
  log::info("Nightmare Mode is ON! Activating individual rage effects immediately.");
  for (const auto& behaviour : nightmareScriptsToTurnON) set_enabled(behaviour, true);
  for (const auto& behaviour : nightmareScriptsToTurnOFF) set_enabled(behaviour, false);
  set_active(nightmareObjectsToHide, false);
  if (agitacionScript && nightmareChaseTrack) {
    agitacionScript->nuevoAudioSourcePersecucion->clip = nightmareChaseTrack;
    agitacionScript->usarNuevoSonido = true;
  }
  play_ambience(nightmareAmbientTrack);
  if (const Ref psicopata = find<Psicopata>()) psicopata->CambiarVelocidadDificil(true);
  ApplyTextureReplacements(true);
  onNightmareModeStart();

  co_await seconds(1.5F);
  if (!targetSkinnedMesh) co_return;
  remember_body();
  set_scary_face(*targetSkinnedMesh, true);
  if (!blacken_eyes(*targetSkinnedMesh, eyeMaterialIndex)) {
    log::warning("KnifeManager: Индекс материала глаз ({0}) выходит за пределы!", eyeMaterialIndex);
  }
}

void KnifeManager::remember_body() {
  // Taken when it first changes rather than at the start, so that it is the skin that he wears by then.
  if (originalMaterials.empty()) originalMaterials = targetSkinnedMesh->materials;
}

// An empty track leaves the present ambience playing.
void KnifeManager::play_ambience(const Sound& track) {
  if (ambientAudioSource && track) ambientAudioSource->play(track);
}

void KnifeManager::show_rage(bool raging) {
  set_enabled(scriptToActivate, raging);
  set_enabled(scriptToDeactivate, !raging);
  set_active(objectToHide, !raging);
  if (targetSkinnedMesh) {
    // This must come before the eyes are blackened, or the black material would be saved as an
    // original. On the way back an empty list means that the body was never changed.
    if (raging) remember_body();
    set_scary_face(*targetSkinnedMesh, raging);
    if (raging) blacken_eyes(*targetSkinnedMesh, eyeMaterialIndex);
    if (!raging && !originalMaterials.empty()) targetSkinnedMesh->materials = originalMaterials;
  }
  if (agitacionScript) agitacionScript->usarNuevoSonido = raging;
  play_ambience(raging ? nuevaMusicaFondo : originalAmbientClip);
  ApplyTextureReplacements(raging);
}

// A repeated true plays no second pick-up sound and leaves the look alone, since just_taken
// compares with the old flag before it is overwritten. In nightmare mode the first one leaves the
// look as it is too.
void KnifeManager::SetKnifePickedState(bool state) {
  const bool just_taken = state && !isKnifePicked;
  if (just_taken) {
    if (!isNightmareMode) show_rage(true);
    const Ref camera = Camera::main();
    if (camera && camera->get<AudioSource>()) camera->get<AudioSource>()->play_one_shot(finalPickupSound);
  }
  isKnifePicked = state;
  preferences::set_flag(picked_key, state);
  preferences::save();
  if (DayManager::Instance) DayManager::Instance->KnifePicked();
  if (state && TextoManager::Instance) TextoManager::Instance->isKnifePicked = true;

  if (const Ref psicopata = find<Psicopata>()) {
    psicopata->CambiarVelocidadDificil(state);
    if (just_taken) psicopata->ReturnDorvState();
  } else {
    log::error("Psicopata instance not found!");
  }
  set_active(state ? fakeKnife : fakeAxe, false);
}

// Ends the look and the music; isKnifePicked and the speed set at the pick-up are not changed
// here. In nightmare mode the look belongs to the whole run, so it stays.
void KnifeManager::ResetRageModeAfterDeath() {
  if (isNightmareMode) return log::info("Nightmare Mode Active: Skipping rage mode reset after death.");
  if (!isKnifePicked) return log::info("Knife was not picked up. Skipping rage mode reset.");
  log::info("Resetting Rage Mode visuals and audio after death...");
  show_rage(false);
}

// The texture is set in the listed material itself, which is why on_destroy() puts the originals
// back. A material without the named property, say "_BaseMap", falls back to "_MainTex", and one
// with neither is skipped.
void KnifeManager::ApplyTextureReplacements(bool isNightmare) {
  for (const auto& [material, property, original, nightmare] : textureReplacements) {
    if (!material) continue;
    const Property target = material->has(property) ? Property{property} : Property{"_MainTex"};
    if (material->has(target)) material->set(target, isNightmare ? nightmare : original);
  }
}

void KnifeManager::SpawnRealKnife() {
  if (isKnifePicked) return log::info("Knife already picked, skipping spawn.");
  log::info("SpawnRealKnife: Activating the real knife.");
  set_active(fakeKnife, false);
  if (!realKnife) return log::error("SpawnRealKnife: Real knife is not assigned in the inspector!");
  // Detached first, so that the knife no longer moves with the spawn point that ResetKnives()
  // hangs it on.
  realKnife->set_parent(nullptr).set_pose(knifeSpawnPoint->pose()).set_active(true);
  const Ref body = realKnife->get<Body>();
  if (!body) return log::error("SpawnRealKnife: Real knife has no rigid body!");
  // A kinematic body does not react to impulses, so this has to come before the throw.
  body->set_kinematic(false);
  body->add_impulse(knifeSpawnPoint->forward() * 2.0F);
}

void KnifeManager::ResetKnives() {
  if (isKnifePicked) {
    log::info("Knife already picked, skipping reset and detaching knife from parent.");
    if (realKnife) realKnife->set_parent(nullptr);
    if (fakeKnife && fakeKnife->active_self()) log::info("Fake knife deactivated.");
    return set_active(fakeKnife, false);
  }
  log::info("ResetKnives: Deactivating real knife and activating fake knife.");
  // Inactive objects are searched too, since a knife that has been put away is switched off.
  if (const Ref knifeScript = find<Knife>(Inactive::include)) {
    log::info("Resetting interaction count in Knife.");
    knifeScript->ResetInteractionCount();
  } else {
    log::warning("Knife script reference is null! Skipping knife reset logic.");
  }
  if (realKnife) realKnife->set_active(false).set_parent(knifeSpawnPoint).set_local_pose({});
  set_active(fakeKnife, true);
  log::info("Fake knife activated.");
  set_active(fakeAxe, false);
  log::info("Fake axe deactivated.");
}

void KnifeManager::CheckAndResetKnife() {
  if (isKnifePicked) {
    log::info("Knife already picked. Activating fake axe if needed.");
    set_active(fakeAxe, true);
  } else {
    log::info("Knife not picked. Resetting knives.");
    ResetKnives();
  }
}

}  // namespace encerrado
