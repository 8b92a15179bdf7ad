#pragma once

#include <optional>
#include <vector>

#include "Engine/Graphics/Affine.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {

/// An orthographic view of the world, centred on its object and filling the screen.
///
///     <Camera orthographicSize="3.75" depth="0" background="#0b1026" ignoredLayers="11"/>
class Camera final : public Component {
 public:
  ~Camera() override;

  /// The newest active camera that is marked `main`, as all are by default; null when there is none.
  static Camera* Main();
  /// The active cameras in the order in which they draw: by depth, then from old to new.
  static std::vector<Camera*> All();
  /// The point of the world under a point of the screen through the main camera; without one, the same numbers.
  static Vector2 MainScreenToWorld(Vector2 screen) {
    const Camera* main = Main();
    return main ? main->ScreenToWorldPoint(screen) : screen;
  }

  /// Half the height of the view, in world units.
  [[nodiscard]] float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float size) { size_ = size; }
  [[nodiscard]] float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  /// Without a background, what earlier cameras drew shows through.
  [[nodiscard]] const std::optional<Color>& Background() const { return background_; }
  void SetBackground(std::optional<Color> color) { background_ = color; }

  /// Whether it draws objects of this layer: those in `layers`, or all but `ignoredLayers` when none are listed.
  [[nodiscard]] bool Sees(int layer) const;

  [[nodiscard]] Affine WorldToScreen() const;
  [[nodiscard]] Vector2 WorldToScreenPoint(Vector2 world) const { return WorldToScreen() * world; }
  [[nodiscard]] Vector2 ScreenToWorldPoint(Vector2 screen) const { return WorldToScreen().Inverse() * screen; }
  /// The part of the world that is on the screen.
  [[nodiscard]] Rect View() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Field<float> size_{this, "orthographicSize", 10};
  Field<float> depth_{this, "depth"};
  Field<bool> main_{this, "main", true};
  Field<std::optional<Color>> background_{this, "background"};
  Field<std::vector<int>> layers_{this, "layers"};
  Field<std::vector<int>> ignoredLayers_{this, "ignoredLayers"};
};

}  // namespace Vorlan::Engine
