#pragma once

#include <string>

#include "Core/Math.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::InGame::View {

/// A rectangle that a tutorial step can point at, over a screen object or a thing of the field. Its size is in screen pixels at
/// the battle's usual zoom. Lifted onto the overlay, a rectangle of the field keeps following its target, so the highlight stays
/// over a hero that moves. The battle scene owns it with its target.
class TutorialTargetRect final : public Engine::Component {
 public:
  /// The layer that the overlay draws.
  static constexpr int UiLayer = 5;

  struct Shape {
    Vector3 localPosition;
    Vector2 size;
    float angle = 0;  ///< About z, in degrees.
    bool addRaycastImage = false;
    bool fixLayer = false;
  };

  /// A rectangle under `target`.
  static TutorialTargetRect& CreateToChild(Engine::SceneObject& target, const Shape& shape);
  /// A rectangle that takes `target`'s place and holds it, turned by the angle while the target looks as before, so that it
  /// goes wherever the rectangle goes.
  static TutorialTargetRect& CreateToParent(Engine::SceneObject& target, const Shape& shape);

 private:
  static TutorialTargetRect& Attach(Engine::SceneObject& rect, Engine::SceneObject& target, const Shape& shape);
  static void AddRaycastImage(Engine::SceneObject& rect, const Engine::SceneObject& target);
  void LateUpdate() override;

  Engine::Carried<bool> isUiObject_{this};
  Engine::OptionalRef<Engine::SceneObject> parent_{this, "parent"};
  Engine::Carried<Vector3> localPosition_{this};
  Engine::Carried<bool> fixLayer_{this};
};

/// Marks a thing of the field, a placement point above all, as one that a tutorial step may point at, so that a tap on it counts
/// while the steps keep the rest of the field closed.
class TutorialTargetObject final : public Engine::Component {
 public:
  static void AttachTo(const Domain::Tutorial::System::UseCase::ITutorialObservable& tutorial, Engine::SceneObject* object,
                       Engine::Component* targetComponent);
};

}  // namespace Vorlan::Presentation::InGame::View
