/*
 * Changes pivots, anchors and offsets together, since changing one alone can move or resize a
 * rectangle. Some functions apply a preset, others read the old geometry first and compensate.
 */
#include "App/Extensions/RectTransformExtensions.h"

#include "Core/Log.h"

namespace Vorlan::App::Extensions {

void SetAnchorWithSizeUnchanged(Transform& rect, Vector2 min, Vector2 max) {
  // Read before the anchors change, because the size of a stretched rectangle depends on them.
  const Vector2 size = rect.Size();
  rect.SetAnchors(min, max);
  rect.SetSize(size);
}

void SetPivotAndAnchors(Transform& rect, Vector2 point) {
  rect.SetPivot(point);
  rect.SetAnchors(point, point);
}

void SetPointPosition(Transform& rect, Vector2 point, Vector2 position) {
  // To put the bottom left of a centred 100 by 40 rectangle at (10, 10), its pivot goes to (60,
  // 30).
  rect.SetLocalPosition(Vector3::From(position + (rect.Pivot() - point) * rect.Size(), rect.LocalPosition().z));
}

void FillParentFluid(Transform& rect) {
  rect.SetPivot({0.5F, 0.5F});
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsets({}, {});
  rect.SetLocalRotation(0);
  rect.SetLocalScale(1);
}

void ApplyPresetForTopCenterWithStretch(Transform& rect) {
  rect.SetPivot({0.5F, 1});
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetOffsets({}, {});
}

void SetPivotWithKeepingPosition(Transform& rect, Vector2 pivot) {
  // Needs the old pivot, so it comes first: from 0.5 to 1 at a size delta of 100, x grows by 50.
  rect.SetAnchoredPosition(rect.AnchoredPosition() + (pivot - rect.Pivot()) * rect.SizeDelta());
  rect.SetPivot(pivot);
}

void SetAnchorWithKeepingPosition(Engine::SceneObject& rect, Vector2 min, Vector2 max) {
  if (!rect.Parent()) return Log::Error("Parent cannot find.");
  const Vector2 room = rect.Parent()->Size();
  // In a parent 200 wide, moving the left anchor from 0 to 0.5 turns an offset of 10 into -90, and
  // the edge stays at 10. Both offsets are worked out while the old anchors still stand.
  const Vector2 offsetMin = rect.OffsetMin() - (min - rect.AnchorMin()) * room;
  const Vector2 offsetMax = rect.OffsetMax() - (max - rect.AnchorMax()) * room;
  rect.SetAnchors(min, max);
  rect.SetOffsets(offsetMin, offsetMax);
}

}  // namespace Vorlan::App::Extensions
