/*
 * Lays a second, blood-covered copy of every sub-mesh over a body, holds it at full opacity, then
 * fades it out. ApplyBloodFade clears the last run and starts bleed(), which ends in wash().
 * blood_ holds the added materials, so that wash() knows which ones to take off.
 */
#include "game/effects/blood_fade.h"

#include "engine/core/log.h"

namespace encerrado {

void BloodFade::on_start() {
  if (!targetRenderer) return log::error("Целевой SkinnedMeshRenderer не назначен!");
  _originalMesh = targetRenderer->mesh;
}

void BloodFade::ApplyBloodFade() {
  if (!_originalMesh) return;
  // The old run must stop first, or it would go on fading and then wash off the new blood.
  _activeCoroutine.stop();
  wash();
  _activeCoroutine = start(bleed());
}

Sequence BloodFade::bleed() {
  const auto overlay = std::make_shared<Mesh>(*_originalMesh);
  for (const Mesh::Indices& triangles : _originalMesh->sub_meshes) {
    overlay->sub_meshes.push_back(triangles);
    // Each layer gets its own copy, so the fade leaves bloodMaterial untouched.
    targetRenderer->materials.push_back(blood_.emplace_back(bloodMaterial->copy()));
  }
  targetRenderer->mesh = overlay;

  const auto set_opacity = [this](float alpha) {
    const Property tint = bloodMaterial->has("_Color") ? "_Color" : "_BaseColor";
    for (const auto& layer : blood_) layer->set(tint, layer->color(tint).with_alpha(alpha));
  };
  set_opacity(1);
  co_await seconds(materialLifeTime);
  co_await tween(fadeDuration, [&](float t) { set_opacity(1 - t); });
  wash();
}

void BloodFade::wash() {
  if (!targetRenderer || !_originalMesh) return;
  targetRenderer->mesh = _originalMesh;
  // Only the blood comes off: the rage may have changed the body's own materials meanwhile.
  for (const auto& layer : std::exchange(blood_, {})) std::erase(targetRenderer->materials, layer);
}

}  // namespace encerrado
