#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/speakers.h"
#include "support/world_test.h"

namespace encerrado {

/// A steady tone at half of full scale.
inline Sound tone(float seconds, float frequency = 440) {
  Samples samples;
  for (int i = 0; i < static_cast<int>(seconds * 44100); ++i) {
    samples.values.push_back(static_cast<std::int16_t>(16384 * std::sin(2.0 * pi * frequency * i / 44100)));
  }
  return std::make_shared<AudioClip>("tone", std::move(samples));
}

/// A source at `position` that loops `clip` as soon as the world wakes.
inline AudioSource& looping_source(Sound clip, Vec3 position = Vec3{0}) {
  auto& source = WorldTest::make<AudioSource>(position);
  source.clip = std::move(clip);
  source.loop = source.play_on_enable = true;
  return source;
}

/// A world with ears at the origin, whose sound is mixed into memory.
class SoundTest : public WorldTest {
public:
  /// The mean level at each ear.
  struct Heard {
    float left = 0;
    float right = 0;

    float both() const { return std::hypot(left, right); }
  };

  SoundTest() { install<Speakers>(Speakers::Output::memory); }

  Heard listen(float seconds) {
    Vec2 energy{0};
    const std::vector<float> output = record(seconds);
    for (std::size_t at = 0; at < output.size(); at += 2) {
      energy += Vec2{output[at] * output[at], output[at + 1] * output[at + 1]};
    }
    const float frames = static_cast<float>(output.size()) / 2;
    return {std::sqrt(energy.x / frames), std::sqrt(energy.y / frames)};
  }

  /// All that the speakers wrote, frame by frame: left, right, left and so on.
  std::vector<float> record(float seconds) {
    std::vector<float> output;
    for (int i = 0; i < static_cast<int>(std::lround(seconds / frame_time)); ++i) {
      run_frames(1);
      const std::vector<float> frame = the<Speakers>().record(frame_time);
      output.insert(output.end(), frame.begin(), frame.end());
    }
    return output;
  }

  /// What is heard once fades and filters have settled.
  Heard steady() {
    listen(0.6F);
    return listen(0.2F);
  }

  AudioListener& ears = make<AudioListener>();
};

}  // namespace encerrado
