/*
 * Builds the figure below a root object and returns handles to its parts. `add_figure` comes
 * first: it makes the bones in the order of `skeleton`, binds the skinned body to them, then hangs
 * the glow and the weapons on them. `add_look_at` and `add_rag_doll` work on the `Figure` that it
 * returns. Meshes and materials sit in two caches that all figures share, so a change to one of
 * them shows on each figure that uses it.
 */
#include "art/psychopath/figure.h"

#include "art/psychopath/stance.h"
#include "art/psychopath/tailor.h"
#include "art/psychopath/weapons.h"
#include "engine/animation/posing.h"
#include "engine/core/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"

namespace encerrado::art::psychopath {
namespace {

/// From the right wrist.
constexpr Vec3 grip{-0.018F, -0.122F, 0};
constexpr float glow_size = 0.06F;

// The body and the weapons share these keys, so a new mesh needs a name of its own.
assets::Cache<Mesh> meshes;
assets::Cache<Material> materials;

std::shared_ptr<Mesh> body_mesh() {
  return meshes.get("body", [] {
    Tailor tailor;
    sew_body(tailor);
    sew_head(tailor);
    // The bones have no rotation at rest, so moving a vertex by the negated joint position brings
    // it into the bone's space. The order must be that of `Figure::bones`.
    for (const Joint& joint : skeleton) tailor.mesh()->bind_poses.push_back(compose(-joint.position, no_rotation));
    return tailor.mesh();
  });
}

// Needs `figure.body`, since the weapon wears its first material. A `side` of -1 is the left hand
// and 1 the right; the grip's x is mirrored with it, from -0.018 to 0.018, but the mesh is not.
MeshRenderer& add_weapon(const Figure& figure, float side, const std::string& name, void (*design)(Modeller)) {
  const auto mesh = meshes.get(name, [design] {
    Tailor tailor;
    tailor.attach(design, patch::blade);
    return tailor.mesh();
  });
  Object& held = figure.bones[on_side(left_hand, side)]->add_child(name, grip * Vec3{side, 1, 1});
  return held.add<MeshRenderer>(mesh, figure.body->materials[0]);
}

Object& add_eye_glow(Object& head_bone, const Skin& skin) {
  const Vec3 eye = eye_position(1);
  // The half turn about y also swaps the children's left and right, which does no harm because the
  // pair is symmetrical.
  Object& glow = head_bone.add_child("Eyes", {0, eye.y, eye.z + 0.014F}, {0, 180, 0});
  const auto material = Material::unlit(Texture::load("textures/psychopath_glow.png"), skin.eyes, Blend::additive);
  for (const float side : {-1.0F, 1.0F}) {
    glow.add_child("Glow", {eye.x * side, 0, 0}).add<MeshRenderer>(Mesh::quad(Vec2{glow_size}), material);
  }
  return glow;
}

/// A part of the rag doll. Limits are for the right side.
struct Limb {
  Bone bone;
  // The hips name themselves here, and `add_limb` gives them no joint.
  Bone parent;
  float mass;
  float radius;
  Vec2 span;  ///< the heights of its ends, from the bone
  Vec3 lowest{0};
  Vec3 highest{0};
};

// Parents stand before their children, here and in `limbs`, because a joint needs its parent's
// body to exist already.
constexpr std::array<Limb, 3> trunk{{
    {hips, hips, 0.8F, 0.13F, {-0.14F, 0.28F}},
    {chest, hips, 0.9F, 0.15F, {-0.1F, 0.3F}, {-15, -30, -20}, {45, 30, 20}},
    {head, chest, 0.35F, 0.1F, {-0.06F, 0.23F}, {-40, -60, -35}, {40, 60, 35}},
}};

constexpr std::array<Limb, 4> limbs{{
    {left_arm, chest, 0.2F, 0.055F, {-0.38F, 0}, {-150, -45, -5}, {45, 45, 100}},
    {left_forearm, left_arm, 0.2F, 0.045F, {-0.52F, 0}, {-125, 0, 0}, {0, 0, 0}},
    {left_thigh, hips, 0.35F, 0.075F, {-0.5F, 0}, {-85, -20, -5}, {25, 30, 40}},
    {left_shin, left_thigh, 0.3F, 0.065F, {-0.58F, 0}, {0, 0, 0}, {115, 0, 0}},
}};

// Takes an entry of `limbs` to one side. The trunk has no sides, so a parent that comes before
// `left_arm` in `Bone` is kept.
Limb sided(Limb limb, float side) {
  limb.bone = on_side(limb.bone, side);
  if (limb.parent >= left_arm) limb.parent = on_side(limb.parent, side);
  if (side > 0) return limb;
  // Mirroring keeps turns about x and reverses those about y and z, so their limits change sign
  // and trade places: the arm's z range of -5 to 100 becomes -100 to 5 on the left.
  const Vec3 lowest = limb.lowest;
  limb.lowest = {lowest.x, -limb.highest.y, -limb.highest.z};
  limb.highest = {limb.highest.x, -lowest.y, -lowest.z};
  return limb;
}

Body& add_limb(const Figure& figure, const Limb& limb) {
  Object& bone = *figure.bones[limb.bone];
  // The thigh's span of -0.5 to 0 gives a capsule 0.5 long, centred 0.25 below the bone.
  bone.add<CapsuleCollider>(limb.radius, limb.span.y - limb.span.x, axis::up * (limb.span.x + limb.span.y) / 2.0F);
  Body& body = bone.add<Body>(Motion::kinematic, limb.mass);
  body.bounce = 0;
  body.linear_damping = 0.2F;
  body.angular_damping = 3;
  if (limb.bone != hips) bone.add<RagdollJoint>(figure.bones[limb.parent]->get<Body>(), limb.lowest, limb.highest);
  return body;
}

}  // namespace

std::shared_ptr<Texture> texture(const Skin& skin) {
  return Texture::load(fmt::format("textures/psychopath_{}.png", skin.name), {.repeat = false});
}

std::shared_ptr<Material> body_material(const Skin& skin) {
  return materials.get(skin.name, [&] { return Material::lit(texture(skin)); });
}

std::shared_ptr<Material> eye_material(const Skin& skin) {
  // The suffix keeps this key apart from the one that `body_material` uses for the same skin.
  const std::string name = fmt::format("{} eyes", skin.name);
  return materials.get(name, [&] {
    auto eyes = Material::unlit(Texture::load("textures/psychopath_eye.png"), skin.eyes);
    eyes->name = name;  // a nightmare finds the eyes by it
    return eyes;
  });
}

Figure add_figure(Object& root, const Skin& skin) {
  Figure figure;
  for (const Joint& joint : skeleton) {
    const bool first = figure.bones.empty();
    // Joint positions are measured from the root, but a child is placed relative to its parent,
    // hence the difference.
    const Vec3 offset = joint.position - (first ? Vec3{0} : skeleton[joint.parent].position);
    figure.bones.emplace_back((first ? root : *figure.bones[joint.parent]).add_child(std::string{joint.name}, offset));
  }
  // Recorded clips find this object by `body_name` and the bones by their joint names, so renaming
  // either breaks the animation.
  figure.body =
      root.add_child(std::string{body_name})
          .add<SkinnedMeshRenderer>(body_mesh(), Materials{body_material(skin), eye_material(skin)}, figure.bones);
  figure.body->shadow_radius = 0.55F;
  figure.eye_glow = add_eye_glow(*figure.bones[head], skin);
  figure.knife = add_weapon(figure, 1, "Knife", knife);
  figure.hook = add_weapon(figure, -1, "Hook", hook);
  figure.axe = add_weapon(figure, 1, "Axe", axe);
  // The axe shares the right hand with the knife.
  figure.axe->object().set_active(false);
  return figure;
}

HeadLookAt& add_look_at(Object& root, const Figure& figure, Ref<Object> target) {
  auto& look_at = root.add<HeadLookAt>();
  look_at.target = target;
  look_at.bones = {figure.bones[chest], figure.bones[neck], figure.bones[head]};
  look_at.set_enabled(false);
  return look_at;
}

// The result holds hips, chest and head, then each limb as left and right, so both upper arms
// exist before either forearm is joined to one.
Refs<Body> add_rag_doll(const Figure& figure) {
  Refs<Body> bodies;
  for (const Limb& part : trunk) bodies.emplace_back(add_limb(figure, part));
  for (const Limb& limb : limbs) {
    for (const float side : {-1.0F, 1.0F}) bodies.emplace_back(add_limb(figure, sided(limb, side)));
  }
  return bodies;
}

}  // namespace encerrado::art::psychopath
