#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "Engine/Animation/Clip.h"
#include "Engine/Scene/Handle.h"

namespace Vorlan::Engine {

class SceneObject;

/// A component that a clip's `<cue>` can start.
class ICueTarget {
 public:
  virtual ~ICueTarget() = default;
  /// Starts from the beginning; `name` is the cue's `play`.
  virtual void PlayCue(std::string_view name, bool loop) = 0;
  virtual void SetCueSpeed(float speed) = 0;
};

/// Puts the scene objects below a root into the poses of clips. It remembers where each property rests, and takes a change that
/// someone else makes, such as the layout, as the new resting value.
class Poser {
 public:
  using Value = std::variant<float, Color>;

  /// Finds the clip's targets. A missing one is logged and left out. The clip must outlive the binding.
  void Bind(const Clip& clip, SceneObject& root);
  void Pose(float time);
  /// Returns everything that any clip has changed to its resting value.
  void Reset();
  /// Puts the clip's targets into its pose at `time`, taken from the resting values that this poser knows rather than from where
  /// its own clip has left them, runs `posed`, and puts back what was there: a rehearsal that leaves this poser as it was.
  void Rehearse(const Clip& clip, SceneObject& root, float time, const std::function<void()>& posed) const;

  /// Switches the cue's object on, starts it and answers it; null, after logging, when there is nothing to start.
  static ICueTarget* Start(const Cue& cue, SceneObject& root);

 private:
  struct Channel {
    Handle<SceneObject> object;
    AnimatedProperty property;
    Value rest;
    std::optional<Value> written;

    /// Without a value it goes back to rest.
    void Set(const std::optional<Value>& keyed);
  };

  struct Binding {
    const Track* track;
    Channel* channel;
  };

  std::deque<Channel> channels_;
  std::vector<Binding> bindings_;
};

}  // namespace Vorlan::Engine
