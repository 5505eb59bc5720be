#include "art/bake/sounds/kit/throat.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>

namespace encerrado::art::sounds {
namespace {

Wave through_mouth(const Wave& source, const Vowel& from, const Vowel& to, double size) {
  constexpr std::array gains{1.0, 0.85, 0.6};
  constexpr std::array sharpness{5.0, 8.0, 10.0};
  Wave voice = Wave{source}.band_pass(3600 / size, 5).gain(0.3);
  for (std::size_t i = 0; i < from.size(); ++i) {
    const Contour centre{{0, from[i] / size}, {source.seconds(), to[i] / size}};
    voice.add(Wave{source}.band_pass(centre, sharpness[i]), 0, gains[i]);
  }
  return voice.normalize();
}

struct Manner {
  const char* variant;
  int pitch;
  int range;
};

Manner manner_of(Speaker speaker) {
  switch (speaker) {
    case Speaker::announcer: return {"+m2", 45, 45};
    case Speaker::woman: return {"+f4", 62, 75};
    case Speaker::psychopath: break;
  }
  return {"+m3", 32, 72};
}

int collect(short* samples, int count, espeak_EVENT* events) {
  auto& wave = *static_cast<Wave*>(events->user_data);
  for (int i = 0; i < count; ++i) wave.samples.push_back(samples[i]);
  return 0;
}

}  // namespace

Wave cry(const Cry& how) {
  const Contour quaver = wander(-1, 1, 9);
  const Contour rasp = wander(-1, 1, 170);
  const auto pitch = [&](double time) {
    return how.pitch(time) *
           (1 + quaver(time) * (0.012 + 0.03 * how.strain) + rasp(time) * (0.008 + 0.035 * how.strain));
  };
  // A strained throat also flutters at half the pitch and at a few dozen hertz: that is what makes a scream alarming.
  Wave flutter = sine(how.seconds, [&](double time) { return pitch(time) / 2; }).gain(wander(0, 0.8 * how.strain, 6));
  flutter.add(sine(how.seconds, wander(45, 95, 8)), 0, 0.45 * how.strain);
  Wave folds = saw(how.seconds, pitch);
  folds.add(Wave{folds}.multiply(flutter)).add(noise(how.seconds), 0, 0.08 + 0.22 * how.strain);
  return through_mouth(folds, how.from, how.to, how.size)
      .drive(1 + 2.5 * how.strain)
      .low_pass(6000)
      .gain(wander(0.75, 1, 7))
      .fade(std::min(0.05, how.seconds / 6), how.seconds * 0.45);
}

Wave breath(double seconds, const Vowel& from, const Vowel& to) {
  return through_mouth(noise(seconds).low_pass(2200, 0.5), from, to, 1)
      .gain({{0, 0}, {seconds * 0.3, 1}, {seconds * 0.6, 0.6}, {seconds, 0}});
}

Wave speech(const std::string& text, const std::string& language, Speaker speaker, int words_a_minute) {
  static std::mutex one_at_a_time;
  const std::scoped_lock lock{one_at_a_time};
  static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  const Manner manner = manner_of(speaker);
  if (rate <= 0 || espeak_SetVoiceByName((language + manner.variant).c_str()) != EE_OK) {
    throw std::runtime_error{"eSpeak NG has no voice for \"" + language + "\""};
  }
  espeak_SetSynthCallback(collect);
  espeak_SetParameter(espeakRATE, words_a_minute, 0);
  espeak_SetParameter(espeakPITCH, manner.pitch, 0);
  espeak_SetParameter(espeakRANGE, manner.range, 0);
  Wave voice;
  espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &voice);
  return voice.speed(static_cast<double>(rate) / sample_rate).normalize();
}

Wave whispered(const Wave& voice) {
  const Wave air = noise(voice.seconds());
  Wave whisper;
  for (int band = 0; band < 13; ++band) {
    const double centre = 420 * std::pow(1.26, band);
    Wave level = Wave{voice}.band_pass(centre, 5);
    for (float& sample : level.samples) sample = std::abs(sample);
    whisper.add(Wave{air}.band_pass(centre, 5).multiply(level.low_pass(35)), 0, std::sqrt(centre));
  }
  return whisper.normalize();
}

}  // namespace encerrado::art::sounds
