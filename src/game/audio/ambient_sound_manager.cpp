/*
 * Fades the ambient sources out for a chase and back in after it. The sources and their normal
 * volumes are gathered once, at creation, and both fades run through the same tween, one at a
 * time.
 */
#include "game/audio/ambient_sound_manager.h"

#include "engine/core/core.h"
#include "game/tags.h"

namespace encerrado {

void AmbientSoundManager::on_create() {
  if (!keep_first(Instance, *this)) return;
  for (const Ref<Object>& tagged : find_all_tagged(tag::AmbientSound)) {
    if (const Ref<AudioSource> source = tagged->get<AudioSource>()) ambientSources.push_back({source, source->volume});
  }
}

void AmbientSoundManager::StartChase() {
  replace_fade(FadeAmbientSounds(0, 0.5F));
}

void AmbientSoundManager::EndChase() {
  replace_fade(RestoreAmbientSounds(3, 5));
}

void AmbientSoundManager::replace_fade(Sequence fade) {
  // Two fades at once would both write the volumes. Stopping the old one also lets a new chase
  // cancel a return still in its 3 second delay.
  fade_.stop();
  fade_ = start(std::move(fade));
}

Sequence AmbientSoundManager::FadeAmbientSounds(float targetVolume, float duration) {
  return fade_to([targetVolume](const Ambient& /*ambient*/) { return targetVolume; }, duration);
}

Sequence AmbientSoundManager::RestoreAmbientSounds(float delay, float duration) {
  co_await seconds(delay);
  co_await fade_to(&Ambient::normal_volume, duration);
}

Sequence AmbientSoundManager::fade_to(std::function<float(const Ambient&)> target, float duration) {
  std::erase_if(ambientSources, [](const Ambient& ambient) { return !ambient.source; });
  std::vector<std::tuple<Ref<AudioSource>, float, float>> fades;
  // Starting from the current volume avoids a jump: a source interrupted at 0.4 with a normal
  // volume of 0.8 passes 0.6 at t = 0.5.
  for (const Ambient& ambient : ambientSources)
    fades.emplace_back(ambient.source, ambient.source->volume, target(ambient));
  co_await tween(duration, [&fades](float t) {
    for (const auto& [source, from, to] : fades) {
      if (source) source->volume = std::lerp(from, to, t);
    }
  });
}

}  // namespace encerrado
