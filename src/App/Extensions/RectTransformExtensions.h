#pragma once

#include "Engine/Scene/SceneObject.h"

/// Changes of an object's rectangle, for the few that code places by hand. The layout overwrites those of a flowing child.
namespace Vorlan::App::Extensions {

using Engine::Transform;

void SetAnchorWithSizeUnchanged(Transform& rect, Vector2 min, Vector2 max);
void SetPivotAndAnchors(Transform& rect, Vector2 point);

/// Moves the rectangle so that a point of it, from (0, 0) at its bottom left to (1, 1), lies at `position` in its parent.
void SetPointPosition(Transform& rect, Vector2 point, Vector2 position);
inline void SetPositionOfPivot(Transform& rect, Vector2 position) { SetPointPosition(rect, rect.Pivot(), position); }
inline void SetLeftBottomPosition(Transform& rect, Vector2 position) { SetPointPosition(rect, {0, 0}, position); }
inline void SetLeftTopPosition(Transform& rect, Vector2 position) { SetPointPosition(rect, {0, 1}, position); }
inline void SetRightBottomPosition(Transform& rect, Vector2 position) { SetPointPosition(rect, {1, 0}, position); }
inline void SetRightTopPosition(Transform& rect, Vector2 position) { SetPointPosition(rect, {1, 1}, position); }

inline void SetSizeDeltaWidth(Transform& rect, float width) { rect.SetSizeDelta({width, rect.SizeDelta().y}); }
inline void SetSizeDeltaHeight(Transform& rect, float height) { rect.SetSizeDelta({rect.SizeDelta().x, height}); }
/// Upwards from the anchor, so a margin is negative.
inline void SetTop(Transform& rect, float top) { rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, top}); }
inline void SetBottom(Transform& rect, float bottom) { rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax()); }
inline void SetStretchedRectOffset(Transform& rect, float left, float top, float right, float bottom) {
  rect.SetOffsets({left, bottom}, {-right, -top});
}

void FillParentFluid(Transform& rect);
void ApplyPresetForTopCenterWithStretch(Transform& rect);

/// These leave the rectangle where it is on the screen.
void SetPivotWithKeepingPosition(Transform& rect, Vector2 pivot);
void SetAnchorWithKeepingPosition(Engine::SceneObject& rect, Vector2 min, Vector2 max);
inline void SetAnchorWithKeepingPosition(Engine::SceneObject& rect, Vector2 anchor) {
  SetAnchorWithKeepingPosition(rect, anchor, anchor);
}

}  // namespace Vorlan::App::Extensions
