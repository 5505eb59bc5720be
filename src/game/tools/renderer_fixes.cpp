/*
 * Run at start-up, these components change renderers, meshes or the scene's shared list of
 * lightmaps. The lightmaps live in environment(), while a renderer holds only an index and a scale
 * and offset into them, so list and index have to agree. The decal copy and the texture-coordinate
 * repair work on new objects and meshes and leave the originals as they were. URL_texture runs as
 * a sequence, because it has to wait for the web.
 */
#include "game/tools/renderer_fixes.h"

#include "engine/core/core.h"
#include "engine/platform/configuration.h"
#include "engine/platform/web.h"
#include "engine/render/environment.h"

namespace encerrado {
namespace {

// Copies layer, active state, mesh and materials, then does the same for the children; other
// components stay behind. The caller has to place the root, since only children get their pose
// here.
void copy_looks(const Object& original, Object& copy) {
  copy.set_layer(original.layer()).set_active(original.active_self());
  if (const auto renderer = original.get<MeshRenderer>()) copy.add<MeshRenderer>(renderer->mesh, renderer->materials);
  for (const Object* child : original.children()) {
    copy_looks(*child,
               copy.add_child(child->name()).set_local_pose(child->local_pose()).set_local_scale(child->local_scale()));
  }
}

}  // namespace

void LightmapApplier::on_start() {
  if (lightmaps.empty() || lightmapIndices.empty() || lightmapScaleOffsets.empty()) {
    log::error("Необходимо настроить массивы lightmaps, lightmapIndices и lightmapScaleOffsets в инспекторе.");
    return;
  }
  environment().lightmaps = lightmaps;
  const Refs<MeshRenderer> renderers = find_all<MeshRenderer>();
  // The shortest list sets the limit: 10 renderers with 8 indices and 9 offsets have the first 8
  // set, and the warning follows.
  const std::size_t count = std::min({renderers.size(), lightmapIndices.size(), lightmapScaleOffsets.size()});
  for (std::size_t i = 0; i < count; ++i) {
    renderers[i]->lightmap_index = lightmapIndices[i];
    renderers[i]->lightmap_scale_offset = lightmapScaleOffsets[i];
  }
  if (count < renderers.size()) {
    log::warning("Индексы или UV настройки закончились до того, как мы прошли всех рендереров.");
  }
  log::info("Lightmaps успешно применены.");
}

void AssignLightmap::on_start() {
  if (!lightmapTexture) return;
  // at() throws if the list has no entry at lightmapIndex: this replaces a slot and never adds
  // one.
  environment().lightmaps.at(lightmapIndex) = lightmapTexture;
  const Ref<MeshRenderer> renderer = get<MeshRenderer>();
  renderer->lightmap_index = lightmapIndex;
  renderer->lightmap_scale_offset = lightmapScaleOffset;
}

void RemoveStaticFlags::on_create() {
  for (const Ref<Object>& root : objectsToModify) set_static(*root, false);
}

void DecalBaker::ApplyDecal() {
  destroy(decalInstance);
  decalInstance = Object::create(decal->name()).set_pose(decal->pose()).set_local_scale(decal->scale());
  copy_looks(*decal, *decalInstance);
  decalInstance->set_parent(wall).move_by(wall->forward() * offset);
  set_static(*decalInstance);
}

void FixMeshUV4OutOfBounds::on_start() {
  const Ref<MeshRenderer> renderer = get<MeshRenderer>();
  if (!renderer || !renderer->mesh) {
    log::error("MeshFilter component not found on object: {}", object().name());
    return;
  }
  if (renderer->mesh->uv4.size() == renderer->mesh->positions.size()) return;
  renderer->mesh = std::make_shared<Mesh>(*renderer->mesh);  // others may share the old one
  // Starts over rather than filling up: 10 coordinates for 24 vertices become 24 zeros.
  renderer->mesh->uv4.assign(renderer->mesh->positions.size(), Vec2{0});
  log::warning("Fixed Mesh UV4 Out of Bounds for object: {}", object().name());
}

// Only a default: url may be replaced before on_start begins the fetch.
URL_texture::URL_texture() : url{configuration::text("network.texture_url")} {}

Sequence URL_texture::fetch() {
  if (!web::reachable()) co_return;
  if (url.empty()) {
    log::info("No url");
    co_return;
  }
  const web::Request request = web::get(url);
  co_await request.finished();
  // Null stands for a failed request as well as for a picture that would not decode; the warning
  // below tells them apart.
  const auto texture = request.succeeded() ? Texture::decode(request.response().body) : nullptr;
  if (texture) {
    get<Renderer>()->own_material().set_texture(texture);
  } else {
    log::warning("No picture for {}: {}", object().name(),
                 request.succeeded() ? "what came is damaged or too large" : request.response().error);
  }
}

}  // namespace encerrado
