#pragma once

#include <optional>

#include "Core/Enum.h"
#include "Core/Math.h"
#include "Engine/Graphics/Affine.h"

namespace Vorlan::Engine {

/// Where something sits along one axis of the room it is given. `Start` is the left or the top.
VORLAN_ENUM(Alignment, Start, Center, End, Stretch);

/// What an object asks of the layout, in canvas units.
struct LayoutHints {
  std::optional<float> width;  ///< Absent: as its content needs.
  std::optional<float> height;
  Vector2 minSize;
  float grow = 0;                      ///< Its share of the room that is left in a row or column.
  std::optional<Alignment> alignSelf;  ///< Overrides the row's or column's `align`.
  bool flows = true;                   ///< False: it keeps to its anchors, also inside a row, column or grid.
};

/// The geometry of a scene object: position, scale and rotation in its parent, and a rectangle that is anchored to the
/// parent's. World objects leave the rectangle empty. y points up, a smaller z is nearer, angles are degrees
/// anticlockwise, and on a screen canvas the world's units are screen pixels.
class Transform {
 public:
  [[nodiscard]] Vector3 LocalPosition() const;
  void SetLocalPosition(Vector3 position);
  [[nodiscard]] Vector3 LocalScale() const { return state_.scale; }
  void SetLocalScale(Vector3 scale) { state_.scale = scale; }
  void SetLocalScale(float scale) { state_.scale = {scale, scale, scale}; }
  /// From 0 up to 360.
  [[nodiscard]] float LocalRotation() const { return state_.rotation; }
  void SetLocalRotation(float degrees);

  /// The pivot's place in the world.
  [[nodiscard]] Vector3 Position() const;
  void SetPosition(Vector3 position);
  [[nodiscard]] float Rotation() const;
  void SetRotation(float degrees);
  [[nodiscard]] Vector3 WorldScale() const;

  [[nodiscard]] Affine LocalToParent() const;
  [[nodiscard]] Affine LocalToWorld() const;
  [[nodiscard]] Vector2 TransformPoint(Vector2 local) const;
  [[nodiscard]] Vector2 InverseTransformPoint(Vector2 world) const;

  /// Anchors are fractions of the parent's rectangle, the pivot one of the object's own; (0, 0) is the bottom left.
  [[nodiscard]] Vector2 AnchorMin() const { return state_.anchorMin; }
  [[nodiscard]] Vector2 AnchorMax() const { return state_.anchorMax; }
  void SetAnchors(Vector2 min, Vector2 max);
  [[nodiscard]] Vector2 Pivot() const { return state_.pivot; }
  void SetPivot(Vector2 pivot) { state_.pivot = pivot; }
  /// The pivot's offset from the anchors.
  [[nodiscard]] Vector2 AnchoredPosition() const { return {state_.position.x, state_.position.y}; }
  void SetAnchoredPosition(Vector2 position) { state_.position = {position.x, position.y, state_.position.z}; }
  void SetAnchoredX(float x) { state_.position.x = x; }
  void SetAnchoredY(float y) { state_.position.y = y; }
  /// How much larger the rectangle is than the span of its anchors. The layout keeps a size that is set here.
  [[nodiscard]] Vector2 SizeDelta() const { return state_.sizeDelta; }
  void SetSizeDelta(Vector2 delta);
  /// The offsets of the rectangle's bottom-left and top-right corners from the anchors.
  [[nodiscard]] Vector2 OffsetMin() const;
  [[nodiscard]] Vector2 OffsetMax() const;
  void SetOffsets(Vector2 min, Vector2 max);

  [[nodiscard]] Vector2 Size() const;
  void SetSize(Vector2 size);
  void SetWidth(float width);
  void SetHeight(float height);
  /// The rectangle around the pivot, before scale and rotation.
  [[nodiscard]] Rect LocalRect() const;
  /// The smallest upright rectangle around the four corners in the world.
  [[nodiscard]] Rect WorldRect() const;

  [[nodiscard]] const LayoutHints& Hints() const { return state_.hints; }
  void SetHints(const LayoutHints& hints);
  /// Has the layout look at this object again before the frame is drawn.
  void MarkLayoutDirty();

 protected:
  Transform() = default;
  ~Transform() = default;

  void SetParentTransform(Transform* parent, bool keepWorldPlacement);
  void CopyTransform(const Transform& source) { state_ = source.state_; }

 private:
  friend class Layout;

  struct State {
    Vector3 position;
    Vector3 scale{1, 1, 1};
    float rotation = 0;
    Vector2 anchorMin{0.5F, 0.5F};
    Vector2 anchorMax{0.5F, 0.5F};
    Vector2 pivot{0.5F, 0.5F};
    Vector2 sizeDelta;
    LayoutHints hints;
  };

  /// What the layout remembers between its passes.
  struct LayoutCache {
    bool dirty = true;
    std::optional<Vector2> arrangedSize;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    float preferredHeightAtWidth = 0;
  };

  [[nodiscard]] Vector2 AnchorSpan() const;
  [[nodiscard]] Vector2 AnchorPoint() const;

  Transform* parentTransform_ = nullptr;
  State state_;
  LayoutCache layout_;
};

}  // namespace Vorlan::Engine
