#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Template/Element.h"

namespace Vorlan::Engine {

/// What a track changes. `X`, `Y` and `Rotation` are added to the target's resting value and the scales multiply it; the others
/// replace it.
VORLAN_ENUM(AnimatedProperty, X, Y, Rotation, ScaleX, ScaleY, Alpha, Color, Fill, Active, OrthographicSize);

/// One property of one object or bone over time.
struct Track {
  std::string target;  ///< Empty: the animated object itself, or a figure as a whole.
  AnimatedProperty property;
  std::variant<Curve<float>, Curve<Color>> curve;
  SourceLine where;
  std::optional<float> takesOverAt;  ///< Its first key, where an earlier track changes the same property until then.
};

/// A named moment of a clip, for code to answer.
struct ClipEvent {
  float time = 0;
  std::string name;
  float value = 0;
};

/// A moment at which a clip starts the animator, figure or particles of an object.
struct Cue {
  std::string target;
  std::string play;
  bool loop = false;
  SourceLine where;
};

/// Keyed changes, events and cues over some seconds: what animators, sequences and figures play. See docs/animation.md.
struct Clip {
  /// An event or a cue.
  struct Mark {
    ClipEvent event;
    std::optional<Cue> cue;
  };

  std::string name;
  float duration = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Mark> marks;  ///< In order of time.

  /// Reads any element with a clip's attributes and children. `reserved` names the attributes that the caller reads itself.
  static Clip Read(const Element& element, std::initializer_list<std::string_view> reserved = {});
};

/// A position in a clip that moves forward and meets every mark and every end exactly once, however long its steps are.
class Playhead {
 public:
  /// A mark; without one, the end of the clip or of one of its loops.
  struct Stop {
    const Clip::Mark* mark = nullptr;
  };

  Playhead() = default;
  /// Starts `time` seconds in, past the marks before that. The clip must outlive the playhead.
  Playhead(const Clip& clip, bool loop, float time = 0);

  [[nodiscard]] const Clip* GetClip() const { return clip_; }
  [[nodiscard]] bool Loops() const { return loop_; }
  [[nodiscard]] bool HasEnded() const { return ended_; }
  /// The position within the clip.
  [[nodiscard]] float Time() const { return static_cast<float>(time_); }
  /// Seconds since the start, which go on counting through loops and past the end.
  [[nodiscard]] float Elapsed() const { return static_cast<float>(elapsed_); }

  /// Moves on by up to `seconds`, and takes from them what it uses. Call it until it answers nothing.
  std::optional<Stop> Advance(float& seconds);

 private:
  const Clip* clip_ = nullptr;
  bool loop_ = false;
  bool ended_ = false;
  double time_ = 0;
  double elapsed_ = 0;
  std::size_t nextMark_ = 0;
};

}  // namespace Vorlan::Engine
