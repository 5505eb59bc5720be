/*
 * Takes one picture of the hall for each post-processing effect, with settings strong enough to
 * see. Each round writes the whole set of settings afresh and then switches on a single effect, so
 * nothing set for one picture carries over to the next.
 */
#include "commands.h"
#include "engine/render/camera.h"
#include "game/effects/post_processing.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// Settings under which each effect shows plainly in a picture; the rest keep their defaults.
PostSettings for_the_pictures() {
  PostSettings settings;
  settings.colorGrading = {.exposure = 0.3F, .contrast = 1.3F, .saturation = 1.8F, .tintColor = {1.1F, 0.95F, 0.8F}};
  settings.bloom.threshold = 0.6F;
  settings.ue5Flares.threshold = 0.45F;
  settings.ue5Flares.intensity = 5;
  settings.splitToning.shadows = {0.05F, 0.15F, 0.55F, 1};
  settings.splitToning.highlights = {1, 0.75F, 0.35F, 1};
  settings.vignette.intensity = 0.7F;
  settings.filmGrain.intensity = 0.4F;
  settings.glitch.amount = 0.2F;
  settings.scanlines.intensity = 0.6F;
  settings.depthOfField.startDistance = 0.02F;
  settings.depthOfField.endDistance = 0.15F;
  settings.pixelation.resolution = 160;
  settings.scanlines.count = 240;
  settings.colorSplash.threshold = 0.6F;
  return settings;
}

/// Each of the post-process's effects alone, on one view of the hall, named by the effect.
const TourLeg effects{"effects", [](Session& session) {
                        enter_house(session);
                        out_of_the_pictures();
                        no_scares();
                        auto& look = *find<MobilePostProcessingPro>();
                        const Vec3 hall{-2, 0.835F, -6};
                        for (const PostEffect& effect : effects_of(look)) {
                          // The cast limits the assignment to the PostSettings part of the
                          // component. It writes in place, so the flag pointers that effects_of
                          // gave out before the loop still point at live settings.
                          static_cast<PostSettings&>(look) = for_the_pictures();
                          // This has to come before the effect's own flag is set: when the effect
                          // is colour grading itself, the next line turns it on again, and in the
                          // other order its picture would be taken without it.
                          look.colorGrading.enabled = false;
                          *effect.enabled = true;
                          view_from(session, hall + Vec3{3, 1.6F, 4}, hall + Vec3{-2, 1.2F, -3});
                          session.wait(0.1F);
                          session.shot(fmt::format("effect_{}", effect.name));
                        }
                      }};

}  // namespace
}  // namespace encerrado::playtest
