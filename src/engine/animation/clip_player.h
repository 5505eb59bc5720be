#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/rig.h"

namespace encerrado {

/// Plays one clip at a time, by name, on its object and those below it. It has no states: when a clip ends,
/// everything stays where the clip left it. `door.add<ClipPlayer>(std::vector{open, close});`
class ClipPlayer : public Component {
public:
  std::vector<AnimationClip> clips;  ///< the first is the default clip
  bool play_on_enable = false;

  ClipPlayer() = default;
  explicit ClipPlayer(std::vector<AnimationClip> its_clips) : clips{std::move(its_clips)} {}

  /// No clip if it has none of that name.
  AnimationClip clip(std::string_view name) const;

  /// Starts the clip, unless it is playing already. An unknown name gets a warning.
  void play(std::string_view name);
  /// The same for a clip that need not be in `clips`.
  void play(const AnimationClip& clip);
  /// The default clip.
  void play();
  void stop() { playhead_.reset(); }

  bool playing() const { return playhead_.has_value(); }
  bool playing(std::string_view name) const { return playhead_ && playhead_->clip.name() == name; }

  void on_enable() override;
  void on_disable() override { stop(); }

private:
  friend class AnimationSystem;

  void update();

  std::optional<Playhead> playhead_;
  Rig rig_;
};

}  // namespace encerrado
