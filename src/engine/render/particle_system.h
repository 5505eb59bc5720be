#pragma once

#include "engine/core/chance.h"
#include "engine/render/renderer.h"

namespace encerrado {

/// Emits small pictures that face the camera, in a cone about the object's forward. They live in world space.
/// Without a texture they are soft dots.
class ParticleSystem : public Renderer {
public:
  struct Range {
    float low = 0;
    float high = 0;
  };

  explicit ParticleSystem(Blend blend = Blend::alpha, std::shared_ptr<Texture> texture = nullptr);

  bool play_on_enable = true;
  bool looping = true;
  /// Seconds of emission, and the length of a loop.
  float duration = 5;
  /// Particles a second.
  float emission_rate = 10;
  /// Particles at the start of each loop.
  int burst = 0;
  int max_particles = 1000;

  /// The size of the box in which they are born.
  Vec3 emitter_size{0};
  /// Half the cone's angle; 180 is every direction.
  float spread = 25;
  Range lifetime{1, 1};
  Range speed{1, 1};
  Range size{0.1F, 0.1F};
  /// Degrees a second.
  Range spin;
  Vec3 acceleration{0};
  /// The share of its speed that a particle loses each second.
  float drag = 0;
  /// A particle's last size over its first.
  float growth = 1;
  Color start_color;
  Color end_color{1, 1, 1, 0};
  /// The share of its life over which a particle appears.
  float fade_in = 0;

  // These act on the systems below this one too.
  void play();
  /// Ends the emission; the particles live out their time.
  void stop();
  /// Moves on by `seconds`, beside the time that passes by itself.
  void simulate(float seconds);

  bool emitting() const { return emitting_; }
  std::size_t particle_count() const { return particles_.size(); }

  void on_enable() override;
  void on_disable() override;
  void on_late_frame() override;
  Bounds bounds() const override { return bounds_; }
  Shape shape(const Pose& eye) override;

private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
    float size;
    float angle;
    float spin;
  };

  void begin();
  /// Returns how many particles are due.
  int advance_emission(float seconds);
  void advance_particles(float seconds, int births);
  Particle new_particle();

  std::vector<Particle> particles_;
  Random random_;
  Bounds bounds_;
  Mesh quads_;
  float time_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace encerrado
