#pragma once

#include <utility>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::Common::View {

/// Swings its object between where it stands and the position `moveDistance`, whatever the game's speed.
class ArrowMover final : public Engine::Component {
 public:
  void ResetAnimation();

 private:
  void Start() override { ResetAnimation(); }

  Engine::Field<float> moveDistance_{this, "moveDistance", 10};
  Engine::Field<float> moveDuration_{this, "moveDuration", 0.5F};
  Engine::Field<bool> isMoveUpDown_{this, "isMoveUpDown"};
  Engine::Tween swing_;
};

/// Fades the group "canvasGroup", or that of its own object, out and in for ever.
class Blink final : public Engine::Component {
 private:
  void Start() override;

  Engine::OptionalRef<Engine::CanvasGroup> canvasGroup_{this, "canvasGroup"};
  Engine::Field<float> blinkDuration_{this, "blinkDuration", 1};
  /// The wait before the first fade.
  Engine::Field<float> blinkInterval_{this, "blinkInterval", 1};
};

/// Dims the graphics below its object, and gives them back the opacities that they woke with.
class GraphicsInactive final : public Engine::Component {
 public:
  void SetActive(bool isActive);

 private:
  void Awake() override;

  std::vector<std::pair<Engine::Handle<Engine::Graphic>, float>> graphics_;
};

/// Keeps the object "image" covering this one, which fills its canvas, in the proportions of `defaultSizeDelta`.
class CanvasFitImage final : public Engine::Component {
 public:
  void ResizeImage() { ResizeImage(Object().Size().x, Object().Size().y); }
  void ResizeImage(float width, float height);

 private:
  void OnRectResized() override { ResizeImage(); }

  Engine::Ref<Engine::SceneObject> image_{this, "image"};
  Engine::Field<Vector2> defaultSizeDelta_{this, "defaultSizeDelta", {2048, 512}};
};

/// Scales its object up, about its pivot, into the room that its parent has to spare: as far as `share` of the parent's width
/// and of its height allow, up to `maxScale`, and never below its own size. So a lone card stands larger in the tall panel of a
/// 4:3 screen, and as it is where the panel is no taller than its share needs.
class RoomScale final : public Engine::Component {
 public:
  [[nodiscard]] float Scale() const { return Object().LocalScale().x; }

 private:
  void LateUpdate() override;

  Engine::Field<Vector2> share_{this, "share", {1, 1}};
  Engine::Field<float> maxScale_{this, "maxScale", 1.5F};
};

}  // namespace Vorlan::Presentation::Common::View
