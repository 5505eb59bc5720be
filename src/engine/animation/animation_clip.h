#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/animation/curve.h"
#include "engine/core/object.h"

namespace encerrado {

/// For something that is shown and stays so.
inline constexpr float forever = std::numeric_limits<float>::infinity();

/// A movement, written in code:
///
///     AnimationClip{"Abrir"}
///         .turn("Lid", {{0, {0, 0, 0}}, {0.8F, {-95, 0, 0}, Ease::out}})
///         .event(0.8F, &EventosCollider::desactivar_is_trigger)
///
/// A track's target is the name of an object anywhere below the one that plays the clip, or "" for that object
/// itself. A track whose target is missing does nothing. Copies share their tracks, so they are cheap.
class AnimationClip {
public:
  enum class Property { position, rotation, scale };

  struct TransformTrack {
    std::string target;
    Property property;
    bool from_rest;
    Curve<Vec3> curve;
  };
  struct ValueTrack {
    std::string target;
    Curve<float> curve;
    std::function<void(Object& target, float value)> apply;
  };
  struct Cue {
    float time;
    std::function<void(Object& owner)> call;
  };
  struct Content {
    std::string name;
    float length = 0;
    bool loops = false;
    bool has_functions = false;
    std::vector<TransformTrack> transforms;
    std::vector<ValueTrack> values;
    std::vector<Cue> cues;
  };

  /// No clip.
  AnimationClip() = default;
  explicit AnimationClip(std::string name);

  /// A clip ends with its last key or event, or at `seconds` if that is later. See also `endless`.
  AnimationClip& lasts(float seconds);
  AnimationClip& looping();

  // Relative to the target's rest pose: its local transform before anything animated it. So one clip fits every door.
  /// An offset along the target's own axes.
  AnimationClip& move(std::string target, Curve<Vec3> offset);
  /// Euler angles about the target's own axes.
  AnimationClip& turn(std::string target, Curve<Vec3> angles);
  AnimationClip& scale(std::string target, Curve<Vec3> factor);

  // The local transform itself.
  AnimationClip& position(std::string target, Curve<Vec3> position);
  AnimationClip& rotation(std::string target, Curve<Vec3> angles);

  /// Drives anything else: `.drive("Lid", keys, [](Object& lid, float alpha) { ... })`.
  AnimationClip& drive(std::string target, Curve<float> value, std::function<void(Object&, float)> apply);
  /// The same through a setter of the target's `T`: `.drive("Lid", keys, &Image::set_alpha)`.
  template <class T>
  AnimationClip& drive(std::string target, Curve<float> value, void (T::*set)(float)) {
    return drive(std::move(target), std::move(value), [set](Object& object, float v) { (*object.get<T>().*set)(v); });
  }
  /// The same for a field: `.drive("Bulb", keys, &Light::intensity)`.
  template <class T>
  AnimationClip& drive(std::string target, Curve<float> value, float T::* field) {
    return drive(std::move(target), std::move(value),
                 [field](Object& object, float v) { *object.get<T>().*field = v; });
  }
  /// The target is active in that stretch of time, and inactive outside it.
  AnimationClip& show(std::string target, float from, float until = forever);
  /// The other way round.
  AnimationClip& hide(std::string target, float from, float until = forever);

  /// Calls `call` with the object that plays the clip whenever playing passes `time`.
  AnimationClip& event(float time, std::function<void(Object& owner)> call);
  /// Calls a member of the first `T` on that object or below it, enabled or not, if there is one.
  template <class T, class... Parameters, class... Args>
  AnimationClip& event(float time, void (T::*member)(Parameters...), Args... args) {
    return event(time, [=](Object& owner) {
      if (const Ref<T> receiver = owner.get_in_children<T>(Inactive::include)) (*receiver.*member)(args...);
    });
  }

  explicit operator bool() const { return content_ != nullptr; }
  bool operator==(const AnimationClip&) const = default;
  const Content& content() const;
  const std::string& name() const { return content().name; }
  float length() const { return content().length; }
  /// Made of functions of time, with nothing to say when it ends.
  bool endless() const { return content().has_functions && length() == 0; }

private:
  Content& edit(float reaching);
  AnimationClip& add(TransformTrack track);
  AnimationClip& switch_between(std::string target, float from, float until, bool active);

  std::shared_ptr<Content> content_;
};

}  // namespace encerrado
