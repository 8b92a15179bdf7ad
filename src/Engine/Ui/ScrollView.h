#pragma once

#include "Core/Reactive/Stream.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"

namespace Vorlan::Engine {

VORLAN_ENUM(ScrollAxis, Vertical, Horizontal, Both);

/// Shows its first child through its own rectangle, and moves it by drag, fling and wheel. Along the axis the child is as
/// long as its content needs; across it, as large as the view. A vertical view with a `maxHeight` asks for as much height as
/// its content needs, up to that, and scrolls only beyond it; without one it asks for none and takes what it is given.
class ScrollView : public Component, public ILayoutGroup, public ISubtreeEffect, public IDragHandler, public IWheelHandler {
 public:
  /// The first child; a view without any makes itself an empty one.
  [[nodiscard]] SceneObject& Content() const;

  /// Whether the player can move it along that axis.
  [[nodiscard]] bool Horizontal() const { return axis_ != ScrollAxis::Vertical && !horizontalLocked_; }
  void SetHorizontal(bool scrolls) { horizontalLocked_ = !scrolls; }
  [[nodiscard]] bool Vertical() const { return axis_ != ScrollAxis::Horizontal && !verticalLocked_; }
  void SetVertical(bool scrolls) { verticalLocked_ = !scrolls; }
  void SetInertia(bool inertia) { inertia_ = inertia; }

  /// How far the view has moved rightwards and downwards over the content, in canvas units.
  [[nodiscard]] Vector2 Offset() const;
  /// Also stops a fling.
  void SetOffset(Vector2 offset);
  [[nodiscard]] Vector2 MaxOffset() const;
  /// (0, 1) is the left and the top, (1, 0) the right and the bottom. A pull beyond an end leaves that range.
  [[nodiscard]] Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  /// Moves just far enough to show an object of the content.
  void Reveal(const SceneObject& object);
  /// Of the offset, in units a second.
  [[nodiscard]] Vector2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = glide_ = {}; }
  [[nodiscard]] bool IsDragging() const { return dragging_; }
  /// The normalised position, whenever it moves.
  [[nodiscard]] Stream<Vector2> OnValueChanged() const { return moved_; }

  /// Public for cells that catch drags themselves and pass them on.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }

 protected:
  void OnDisable() override;

  [[nodiscard]] ScrollAxis Axis() const { return axis_; }
  /// The content's size in a view of this size.
  [[nodiscard]] virtual Vector2 MeasureContent(Vector2 view) const;
  /// How tall the content is at that width, which a view with a `maxHeight` asks for up to that.
  [[nodiscard]] virtual float ContentHeight(float width) const;
  /// Without ends, any offset is in range.
  [[nodiscard]] virtual bool IsEndless() const { return false; }
  virtual void OnMoved() {}

 private:
  void LateUpdate() override;
  [[nodiscard]] float PreferredWidth() const override;
  [[nodiscard]] float PreferredHeight(float width) const override;
  void Arrange() override;
  [[nodiscard]] std::optional<float> ClipRadius() const override { return 0; }
  void DrawOver(DrawList& list, const Rect& rect, const Paint& paint) override;
  [[nodiscard]] bool WantsDrag(const PointerEvent& event) const override;
  void OnWheel(const PointerEvent& event) override;

  void MoveTo(Vector2 offset);
  [[nodiscard]] Vector2 Clamped(Vector2 offset) const;
  [[nodiscard]] Vector2 FreeAxes() const;
  void Coast(float seconds);

  Field<ScrollAxis> axis_{this, "axis"};
  Field<bool> inertia_{this, "inertia", true};
  Field<bool> elastic_{this, "elastic", true};
  Field<Color> barColor_{this, "barColor", Color::Clear()};
  Field<float> maxHeight_{this, "maxHeight"};
  Carried<bool> horizontalLocked_{this};
  Carried<bool> verticalLocked_{this};
  bool dragging_ = false;
  Vector2 dragStartOffset_;
  Vector2 dragStartPoint_;
  Vector2 lastOffset_;
  Vector2 velocity_;
  Vector2 glide_;  ///< What is left of the wheel's turns.
  Subject<Vector2> moved_;
};

}  // namespace Vorlan::Engine
