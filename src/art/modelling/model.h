#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/modelling/modeller.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace encerrado::art {

/// What a `Modeller` makes: triangles by material, and what the thing brings to a scene besides its looks.
struct Model {
  /// One material for each sub-mesh.
  struct Part {
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    Materials materials;

    bool empty() const { return materials.empty(); }
  };

  struct PlacedLamp {
    Pose pose;
    Lamp lamp;
  };

  /// Where things can be laid on it.
  struct Spot {
    std::string name;
    Pose pose;
  };

  Part body;
  /// What glows or is seen through, and so casts no shadow.
  Part shadowless;
  /// The corners of each convex piece that is in the way.
  std::vector<std::vector<Vec3>> solids;
  std::vector<PlacedLamp> lamps;
  std::vector<Spot> spots;

  Bounds bounds() const;
};

/// A function that shapes something: `void stool(Modeller m)`. Designs call one another for their parts.
using Design = std::function<void(Modeller)>;

Model modelled(const Design& design);
/// Modelled once in the life of the program, and shared by name from then on.
const Model& model(std::string_view name, const Design& design);

/// Gives the object the model's looks and lamps, and returns the renderer of its body. If it also has shadowless
/// parts, they are on a child.
MeshRenderer& show(Object& object, const Model& model);
/// A collider on the object for each of the model's solids, or one box around it all if it names none.
void add_colliders(Object& object, const Model& model);

/// Stands a piece of furniture below `parent`: shown, in the way, and lit as something that never moves.
Object& stand(Object& parent, std::string_view name, const Design& design, const Pose& local_pose = {});

}  // namespace encerrado::art
