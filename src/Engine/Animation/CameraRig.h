#pragma once

#include <optional>
#include <vector>

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {

/// The lines of the world that a view stays within; an absent one sets no limit.
struct CameraBoundaries {
  std::optional<float> left;
  std::optional<float> right;
  std::optional<float> top;
  std::optional<float> bottom;
};

/// Steers the `Camera` of its object: follows targets, keeps the view within boundaries, and shakes it.
class CameraRig final : public Component {
 public:
  [[nodiscard]] const CameraBoundaries& Boundaries() const { return boundaries_; }
  /// Where they leave less room than the view needs, it is centred between them.
  void SetBoundaries(const CameraBoundaries& boundaries) { boundaries_ = boundaries; }

  /// Half the height of the view, in world units.
  [[nodiscard]] float ScreenSize() const;
  void SetScreenSize(float size);

  /// The middle of the view, the shake aside.
  [[nodiscard]] Vector2 Centre() const;
  void MoveInstantly(Vector2 centre);

  /// The view eases towards the middle of its targets.
  void AddTarget(SceneObject& target) { targets_.emplace_back(target); }
  void ClearTargets() { targets_.clear(); }

  /// Replaces a shake under way.
  void Shake(const Shaking& shaking);

 private:
  void LateUpdate() override;

  Field<float> followSeconds_{this, "followSeconds", 0.15f};
  CameraBoundaries boundaries_;
  std::vector<Handle<SceneObject>> targets_;
  std::optional<Vector2> centre_;
  Vector2 shakeOffset_;
  Tween shake_;
};

/// While it is enabled, a finger on the world drags the `CameraRig` of its object, and the wheel zooms it.
class CameraPanAndZoom final : public Component {
 private:
  void Update() override;

  Field<float> minSize_{this, "minSize", 2};
  Field<float> maxSize_{this, "maxSize", 10};
  bool panning_ = false;
};

}  // namespace Vorlan::Engine
