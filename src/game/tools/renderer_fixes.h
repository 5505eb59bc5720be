#pragma once

#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/render/renderer.h"

// Components that change, once, how something is drawn.
namespace encerrado {

/// Replaces the scene's lightmaps, and gives the mesh renderers, in the order of building, their places in them.
class LightmapApplier : public Component {
public:
  std::vector<std::shared_ptr<Texture>> lightmaps;
  std::vector<int> lightmapIndices;
  std::vector<Vec4> lightmapScaleOffsets;

  void on_start() override;
};

/// Replaces one of the scene's lightmaps, and lights its own object's renderer with it.
class AssignLightmap : public Component {
public:
  std::shared_ptr<Texture> lightmapTexture;
  int lightmapIndex = 0;
  Vec4 lightmapScaleOffset{1, 1, 0, 0};

  void on_start() override;
};

class RemoveStaticFlags : public Component {
public:
  Refs<Object> objectsToModify;

  void on_create() override;
};

/// Sticks a copy of a decal's meshes on a wall.
class DecalBaker : public Component {
public:
  Ref<Object> wall;
  Ref<Object> decal;
  /// Along the wall's forward.
  float offset = 0.01F;

  /// Replaces the last copy.
  void ApplyDecal();

  void on_start() override { ApplyDecal(); }

private:
  Ref<Object> decalInstance;
};

/// Gives its object's mesh one fourth texture coordinate for each vertex, if it has not.
class FixMeshUV4OutOfBounds : public Component {
public:
  void on_start() override;
};

/// Fetches a picture from the web for its object's renderer. If that fails, the material stays as it is.
class URL_texture : public Component {
public:
  URL_texture();

  std::string url;

  void on_start() override { start(fetch()); }

private:
  Sequence fetch();
};

}  // namespace encerrado
