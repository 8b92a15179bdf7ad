#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::App::TutorialSystem {

/// Where something lies on the overlay.
struct Footprint {
  Vector2 position;  ///< Of the pivot, in screen pixels.
  Vector2 size;      ///< In the overlay's units.
  Vector2 anchorMin{0.5F, 0.5F};
  Vector2 anchorMax{0.5F, 0.5F};
  Vector2 pivot{0.5F, 0.5F};
  float rotation = 0;

  /// Takes `object` out of the layout's hands and puts it there.
  void ApplyTo(Engine::SceneObject& object) const;
};

/// The dimming panel of the overlay, with its rectangular hole and the frame around that.
class CutoutObject final : public Engine::Component {
 public:
  [[nodiscard]] Engine::SceneObject& Panel() const { return *panel_; }
  /// Shows or hides the panel.
  void SetEnabled(bool shown) { panel_->SetActive(shown); }
  void SetPositionAndSize(const Footprint& footprint);
  /// Moves the hole and its frame by that many screen pixels.
  void Shift(Vector2 by);

 private:
  Engine::Ref<Engine::SceneObject> panel_{this, "panel"};
  Engine::OptionalRef<Engine::SceneObject> cutout_{this, "cutout"};
  Engine::OptionalRef<Engine::SceneObject> frame_{this, "frame"};
};

/// The overlay's round hole.
class CutoutCircleObject final : public Engine::Component {
 public:
  /// Shows or hides the hole.
  void SetActive(bool shown) { circle_->SetActive(shown); }
  void SetPositionAndSize(Vector2 position, float size) { Footprint{position, {size, size}}.ApplyTo(*circle_); }

 private:
  Engine::Ref<Engine::SceneObject> circle_{this, "circle"};
};

/// Lifts a control onto the overlay while its copy keeps its place in the screen, and puts it back. It belongs on the copy.
/// While lifted, the control and the overlay's hole follow the copy's parent, as a screen that is still sliding in carries it
/// on.
class ReplaceObject final : public Engine::Component {
 public:
  void Replace(Engine::SceneObject* target, Engine::SceneObject* copy);
  void ReverseReplace();

 private:
  void LateUpdate() override;
  void OnDestroy() override;

  Engine::Handle<Engine::SceneObject> target_;
  Engine::Handle<Engine::SceneObject> copy_;
  Vector2 place_;  ///< Where the copy's parent was last seen on the screen.
};

}  // namespace Vorlan::App::TutorialSystem
