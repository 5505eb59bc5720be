/*
 * Deforms a mesh on the CPU each time its shape is asked for. The source mesh stays untouched:
 * `shape` copies its positions and normals into `posed_`, adds the blend shapes, then moves the
 * result by the bones. Culling bounds come from one box per bone, worked out once for each mesh
 * assigned.
 */
#include "engine/render/skinned_mesh_renderer.h"

namespace encerrado {
namespace {

constexpr float full_weight = 100;

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh, Materials materials, Refs<Object> bones)
    : mesh{std::move(mesh)}, bones{std::move(bones)} {
  this->materials = std::move(materials);
}

float SkinnedMeshRenderer::blend_shape_weight(int index) const {
  return index >= 0 && index < std::ssize(weights_) ? weights_[index] : 0;
}

void SkinnedMeshRenderer::set_blend_shape_weight(int index, float weight) {
  if (!mesh || index < 0 || index >= std::ssize(mesh->blend_shapes)) return;
  // The list stays empty until a weight is first set; new entries start at 0.
  weights_.resize(mesh->blend_shapes.size());
  weights_[index] = weight;
}

bool SkinnedMeshRenderer::has_bones() const {
  // Reads `mesh` unchecked, so callers test it first. With at least as many bones as bind poses,
  // loops over the poses can index `bones`.
  return !mesh->skin.empty() && !bones.empty() && bones.size() >= mesh->bind_poses.size();
}

void SkinnedMeshRenderer::adopt_mesh() const {
  // Compares pointers, so the copy and the boxes are made again only when another mesh is
  // assigned.
  if (adopted_ == mesh) return;
  adopted_ = mesh;
  posed_ = *mesh;
  bone_bounds_.assign(mesh->bind_poses.size(), {});
  for (std::size_t i = 0; i < mesh->skin.size(); ++i) {
    for (std::size_t k = 0; k < 4; ++k) {
      if (mesh->skin[i].weights[k] <= 0) continue;
      const std::size_t bone = mesh->skin[i].bones[k];
      // Each box lies in its bone's own space and holds the vertices that the bone pulls on, so
      // `bounds` need only move a few boxes instead of every vertex.
      bone_bounds_.at(bone).include(transform_point(mesh->bind_poses[bone], mesh->positions[i]));
    }
  }
}

Bounds SkinnedMeshRenderer::bounds() const {
  if (!mesh || mesh->positions.empty()) return {};
  if (!has_bones()) return mesh->bounds().transformed(object().matrix());
  adopt_mesh();
  Bounds all;
  for (std::size_t i = 0; i < bone_bounds_.size(); ++i) {
    if (bones[i] && !bone_bounds_[i].empty()) all.include(bone_bounds_[i].transformed(bones[i]->matrix()));
  }
  return all;
}

Renderer::Shape SkinnedMeshRenderer::shape(const Pose& /*eye*/) {
  if (!mesh) return {};
  adopt_mesh();
  // Starts again from the rest pose, since both steps below change the positions in place and
  // would otherwise pile up from frame to frame.
  posed_.positions = mesh->positions;
  posed_.normals = mesh->normals;
  // Before the bones, because the offsets are in the mesh's space and `apply_bones` takes the
  // positions to world space.
  apply_blend_shapes();
  posed_.changed();
  if (!has_bones()) return {&posed_, object().drawn_matrix()};
  apply_bones();
  // No matrix here: the bones have already put the vertices in the world.
  return {&posed_};
}

void SkinnedMeshRenderer::apply_blend_shapes() {
  for (std::size_t shape = 0; shape < std::min(weights_.size(), mesh->blend_shapes.size()); ++shape) {
    if (weights_[shape] == 0) continue;
    const std::vector<Vec3>& offsets = mesh->blend_shapes[shape].offsets;
    for (std::size_t i = 0; i < std::min(offsets.size(), posed_.positions.size()); ++i) {
      // A weight of 50 adds half the offset, and several shapes add up.
      posed_.positions[i] += offsets[i] * (weights_[shape] / full_weight);
    }
  }
}

void SkinnedMeshRenderer::apply_bones() {
  std::vector<Mat4> moves;
  for (std::size_t i = 0; i < mesh->bind_poses.size(); ++i) {
    // A vertex whose bone is gone follows the renderer's object instead.
    moves.push_back(bones[i] ? bones[i]->drawn_matrix() * mesh->bind_poses[i] : object().drawn_matrix());
  }
  for (std::size_t i = 0; i < mesh->skin.size(); ++i) {
    const SkinWeights& skin = mesh->skin[i];
    // Starts from all zeros, not identity, as the weighted matrices are summed: weights of 0.75
    // and 0.25 give three parts of one bone's move to one of the other's.
    Mat4 move{0};
    for (std::size_t k = 0; k < 4; ++k) {
      if (skin.weights[k] > 0) move += moves[skin.bones[k]] * skin.weights[k];
    }
    posed_.positions[i] = transform_point(move, posed_.positions[i]);
    // The 3 x 3 part leaves out the translation, which must not shift a direction.
    if (i < posed_.normals.size()) posed_.normals[i] = glm::mat3{move} * posed_.normals[i];
  }
}

std::vector<Mat4> bind_poses(const Object& skin, const Refs<Object>& bones) {
  std::vector<Mat4> poses;
  // Takes a point from the mesh to the world, then into the bone. While the bone stays put, its
  // matrix times this gives back the skin's own matrix, so nothing deforms. Every bone must exist.
  for (const Ref<Object>& bone : bones) poses.push_back(inverse(bone->matrix()) * skin.matrix());
  return poses;
}

}  // namespace encerrado
