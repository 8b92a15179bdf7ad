#pragma once

namespace Vorlan::Engine {
class SceneObject;
}

namespace Vorlan::App::TutorialSystem {

/// The overlay that dims the screen during a tutorial step, except for the control to use next.
class ITutorialSystem {
 public:
  virtual ~ITutorialSystem() = default;

  /// Dims the screen, frames `target` and answers a copy of it on the overlay; null, with an error logged, for no target, and
  /// null for an object of the field, which is framed where it stands.
  /// `circleTarget`, if any, gets a round hole of `circleSize` canvas units.
  virtual Engine::SceneObject* Open(Engine::SceneObject* target, Engine::SceneObject* circleTarget, float circleSize) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace Vorlan::App::TutorialSystem
