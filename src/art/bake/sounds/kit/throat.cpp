/*
 * Makes voices in three ways. Cries and breaths build a raw source, a rough saw or noise, and send
 * it through the moving resonances of a mouth. Speech comes from eSpeak NG in a forked child,
 * which sends the rate, the sample count and the samples back through a pipe, and the parent must
 * read them in that order. A whisper is made from a finished voice by laying its loudness, band by
 * band, onto noise.
 */
#include "art/bake/sounds/kit/throat.h"

#include <espeak-ng/speak_lib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace encerrado::art::sounds {
namespace {

// Each resonance slides from one vowel to the other over the whole source. Frequencies are divided
// by `size`, so a throat of 0.75 moves 780 Hz up to 1040.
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

// eSpeak NG hands over the samples in pieces, and `user_data` is the vector passed to
// espeak_Synth. Returning 0 tells it to carry on.
int collect(short* samples, int count, espeak_EVENT* events) {
  auto& said = *static_cast<std::vector<short>*>(events->user_data);
  said.insert(said.end(), samples, samples + count);
  return 0;
}

/// In a process of its own, which starts the synthesiser afresh: it keeps some of what it said before, and the bake's
/// threads ask for lines in no fixed order, so a shared one would speak a line otherwise from one bake to the next.
/// The child writes its rate, its count and its samples into `out`.
[[noreturn]] void speak_in_child(int out, const std::string& text, const std::string& voice, const Manner& manner,
                                 int words_a_minute) {
  const std::int32_t rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  // Leaving by _exit skips the exit handlers and the buffered output that the child inherited from
  // the bake.
  if (rate <= 0 || espeak_SetVoiceByName(voice.c_str()) != EE_OK) _exit(1);
  espeak_SetSynthCallback(collect);
  espeak_SetParameter(espeakRATE, words_a_minute, 0);
  espeak_SetParameter(espeakPITCH, manner.pitch, 0);
  espeak_SetParameter(espeakRANGE, manner.range, 0);
  std::vector<short> said;
  espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &said);
  const auto count = static_cast<std::int64_t>(said.size());
  const auto put = [out](const void* bytes, std::size_t size) {
    for (const auto* at = static_cast<const char*>(bytes); size > 0;) {
      // A pipe may accept only part of what is offered, so the rest is offered again.
      const ssize_t written = write(out, at, size);
      if (written <= 0) _exit(1);
      at += written;
      size -= static_cast<std::size_t>(written);
    }
  };
  put(&rate, sizeof rate);
  put(&count, sizeof count);
  put(said.data(), said.size() * sizeof(short));
  _exit(0);
}

// Fills all `size` bytes or returns false, as when the child ends early.
bool take(int in, void* bytes, std::size_t size) {
  for (auto* at = static_cast<char*>(bytes); size > 0;) {
    const ssize_t got = read(in, at, size);
    if (got <= 0) return false;
    at += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

Wave cry(const Cry& how) {
  const Contour quaver = wander(-1, 1, 9);
  const Contour rasp = wander(-1, 1, 170);
  const auto pitch = [&](double time) {
    // Unstrained, the pitch strays by up to 1.2% slowly and 0.8% quickly; at full strain by 4.2%
    // and 4.3%.
    return how.pitch(time) *
           (1 + quaver(time) * (0.012 + 0.03 * how.strain) + rasp(time) * (0.008 + 0.035 * how.strain));
  };
  // A strained throat also flutters at half the pitch and at a few dozen hertz: that is what makes a scream alarming.
  Wave flutter = sine(how.seconds, [&](double time) { return pitch(time) / 2; }).gain(wander(0, 0.8 * how.strain, 6));
  flutter.add(sine(how.seconds, wander(45, 95, 8)), 0, 0.45 * how.strain);
  Wave folds = saw(how.seconds, pitch);
  // Adding the product to the folds scales them by 1 + flutter. The copy is needed because
  // multiply works in place.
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
  // With one line at a time, no other child forked here can inherit this pipe's writing end and
  // hold it open.
  const std::scoped_lock lock{one_at_a_time};
  const Manner manner = manner_of(speaker);
  const std::string voice_name = language + manner.variant;
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error{"no pipe for eSpeak NG"};
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    speak_in_child(ends[1], text, voice_name, manner, words_a_minute);
  }
  // While the parent held this end open, a child that died would leave the reads below waiting
  // forever.
  close(ends[1]);
  std::int32_t rate = 0;
  std::int64_t count = 0;
  Wave voice;
  bool whole = child > 0 && take(ends[0], &rate, sizeof rate) && take(ends[0], &count, sizeof count) && count >= 0;
  if (whole) {
    std::vector<short> said(static_cast<std::size_t>(count));
    whole = take(ends[0], said.data(), said.size() * sizeof(short));
    voice.samples.assign(said.begin(), said.end());
  }
  close(ends[0]);
  int status = 0;
  // Waiting comes after reading: a child with more to say than the pipe holds would otherwise
  // block in write and never exit.
  if (child > 0) waitpid(child, &status, 0);
  if (!whole || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || rate <= 0) {
    throw std::runtime_error{"eSpeak NG has no voice for \"" + language + "\""};
  }
  // Resamples to the common rate. If eSpeak NG speaks at half of it, the step is 0.5 and the
  // length in samples doubles.
  return voice.speed(static_cast<double>(rate) / sample_rate).normalize();
}

Wave whispered(const Wave& voice) {
  const Wave air = noise(voice.seconds());
  Wave whisper;
  for (int band = 0; band < 13; ++band) {
    // Thirteen bands, from 420 Hz to about 6700.
    const double centre = 420 * std::pow(1.26, band);
    Wave level = Wave{voice}.band_pass(centre, 5);
    for (float& sample : level.samples) sample = std::abs(sample);
    // The rectified band, smoothed at 35 Hz, is its loudness over time. The square root lifts the
    // high bands: four times the frequency gets twice the gain.
    whisper.add(Wave{air}.band_pass(centre, 5).multiply(level.low_pass(35)), 0, std::sqrt(centre));
  }
  return whisper.normalize();
}

}  // namespace encerrado::art::sounds
