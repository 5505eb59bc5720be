#pragma once

#include "art/modelling/model.h"
#include "art/psychopath/anatomy.h"
#include "engine/render/mesh.h"

namespace encerrado::art::psychopath {

/// The mesh's material slots.
enum class Slot { body, eyes };

/// A vertex, and all that moves it.
struct Stitch {
  Vec3 position{0};
  Vec2 uv{0};
  SkinWeights skin;
  Vec3 jaw{0};    ///< where it goes when the mouth is wide open
  Vec3 scary{0};  ///< and when he rages
};

/// All on one bone, or `share` of it on a second.
SkinWeights bound_to(Bone bone, Bone other = hips, float share = 0);

/// Sews a skinned mesh together whose surfaces all lie in the psychopath's texture.
class Tailor {
public:
  using Rows = std::vector<std::vector<Stitch>>;

  Tailor();

  /// Smooth cloth or skin, seen from where the rows run up and their stitches towards +x. Rows that end where they
  /// began are closed.
  void sew(const Rows& rows, Slot slot = Slot::body);
  /// A modelled part, with the patch laid over it from the side. `fit` fills in the rest of each stitch.
  void attach(const Design& design, const Patch& patch, const std::function<void(Stitch&)>& fit = {});

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

private:
  void add(const Stitch& stitch, Vec3 normal, Color color);

  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

void sew_body(Tailor& tailor);
void sew_head(Tailor& tailor);
/// The middle of an eyeball, from the head's bone.
Vec3 eye_position(float side);

}  // namespace encerrado::art::psychopath
