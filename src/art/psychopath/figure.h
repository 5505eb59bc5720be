#pragma once

#include "art/psychopath/anatomy.h"
#include "art/psychopath/skins.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

namespace encerrado {
class Body;
class HeadLookAt;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace encerrado

namespace encerrado::art::psychopath {

/// The parts of a psychopath that a scene wires up.
struct Figure {
  /// Slot 0 is the skin and slot 1 the eyes; its blend shapes are "Jaw" and "Scary".
  Ref<SkinnedMeshRenderer> body;
  Refs<Object> bones;  ///< by `Bone`
  /// The glow of his eyes, at the point between them.
  Ref<Object> eye_glow;
  /// These wear the body's material. The axe is inactive.
  Ref<MeshRenderer> knife;
  Ref<MeshRenderer> hook;
  Ref<MeshRenderer> axe;
};

/// Builds him below `root`, which is between his feet. An `Animator` on `root` plays the clips of clips.h.
Figure add_figure(Object& root, const Skin& skin = skins[0]);
/// On `root`, and disabled.
HeadLookAt& add_look_at(Object& root, const Figure& figure, Ref<Object> target);
/// A kinematic body, a collider and a joint on each of eleven bones, the hips first. They weigh little, so that the
/// player can drag them.
Refs<Body> add_rag_doll(const Figure& figure);

// Shared by all who wear that skin.
std::shared_ptr<Texture> texture(const Skin& skin);
std::shared_ptr<Material> body_material(const Skin& skin);
std::shared_ptr<Material> eye_material(const Skin& skin);

}  // namespace encerrado::art::psychopath
