// The light of every `BakedLighting` in the shipped scenes.

#include <cstdlib>
#include <future>

#include "art/bake/cookbook.h"
#include "art/bake/light/light_baker.h"
#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "scenes/scenes.h"

namespace encerrado::art {
namespace {

/// For whoever is moving furniture about: blotchy and blurred, in a fifth of the time.
bool draft_wanted() {
  const char* setting = std::getenv("ENCERRADO_DRAFT_LIGHT");
  return setting && std::string_view{setting} == "1";
}

void add_recipes(Cookbook& book, const BakedLighting& set) {
  const bool draft = draft_wanted();
  LightScene scene = LightScene::capture(set);
  const std::uint64_t contents = scene.fingerprint();
  const Fingerprint ingredients = Fingerprint{}.add(&contents, sizeof contents).add(draft ? "draft" : "full");
  // One bake makes both files, when the first of them is found stale.
  const std::shared_future<BakedLight> baked = std::async(std::launch::deferred, [scene = std::move(scene), draft] {
    return bake_light(scene, draft ? Effort::draft() : Effort::full());
  });
  book.add(detail::LightBake::asset_of(set.name()), ingredients, [baked](const std::string& path) {
    if (!files::write_safely(path, baked.get().bake.encode())) throw std::runtime_error{"it cannot be written"};
  });
  book.add(detail::LightBake::lightmap_of(set.name()), ingredients,
           [baked](const std::string& path) { baked.get().lightmap.save_png(path, Bitmap::Channels::rgb); });
}

void write_down(Cookbook& book) {
  for (const SceneDefinition& scene : scenes::shipped()) {
    const World world{{}};
    stage::set_scenes(scenes::shipped());  // a scene may ask for another while it is built
    build_whole([&] {
      scene.build();
      for (const auto& set : find_all<BakedLighting>(Inactive::include)) add_recipes(book, *set);
      set_active(all_objects(), false);  // the scene is only looked at: none of its hooks is to run
    });
  }
}

const Chapter lighting{write_down, Course::composed};

}  // namespace
}  // namespace encerrado::art
