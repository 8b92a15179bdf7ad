/*
 * Computes the geometry of a node from its own stored state and its chain of parents. Positions
 * are stored as offsets from an anchor point that depends on the parent's size, so resizing a
 * parent can move and resize its children without touching them. World values are worked out anew
 * on each call by climbing to the root. Changes of size, anchors, hints or parent mark the layout
 * dirty; changes of position, rotation, scale or pivot alone do not.
 */
#include "Engine/Scene/Transform.h"

#include <cmath>

namespace Vorlan::Engine {
namespace {

// A parent scaled to zero has no inverse, so the value is kept instead of becoming infinite or
// NaN.
float Over(float value, float divisor) { return divisor == 0 ? value : value / divisor; }

}  // namespace

// With a parent 800 wide and anchors at 0.25 and 0.75, the span is 400. Equal anchors give zero
// without asking the parent for its size.
Vector2 Transform::AnchorSpan() const {
  if (!parentTransform_ || state_.anchorMin == state_.anchorMax) return {};
  return parentTransform_->Size() * (state_.anchorMax - state_.anchorMin);
}

// Measured from the parent's pivot: with a parent 800 wide, its pivot at 0.5 and both anchors at
// 1, x is 0.5 * 800 = 400.
Vector2 Transform::AnchorPoint() const {
  if (!parentTransform_) return {};
  const Vector2 anchor = state_.anchorMin + (state_.anchorMax - state_.anchorMin) * state_.pivot;
  const Vector2 fromParentPivot = anchor - parentTransform_->Pivot();
  return fromParentPivot == Vector2{} ? Vector2{} : parentTransform_->Size() * fromParentPivot;
}

Vector3 Transform::LocalPosition() const {
  const Vector2 anchor = AnchorPoint();
  return {anchor.x + state_.position.x, anchor.y + state_.position.y, state_.position.z};
}

void Transform::SetLocalPosition(Vector3 position) {
  const Vector2 anchor = AnchorPoint();
  state_.position = {position.x - anchor.x, position.y - anchor.y, position.z};
}

// `floor` also brings negative angles into range: -90 becomes -90 + 360 = 270, and 725 becomes 5.
void Transform::SetLocalRotation(float degrees) { state_.rotation = degrees - 360 * std::floor(degrees / 360); }

Vector3 Transform::Position() const {
  const Vector3 local = LocalPosition();
  if (!parentTransform_) return local;
  const Vector2 world = parentTransform_->TransformPoint({local.x, local.y});
  float z = local.z;
  // Depths simply add up, untouched by the scale or rotation of the parents; `SetPosition` relies
  // on this when it subtracts the parent's z.
  for (const Transform* above = parentTransform_; above; above = above->parentTransform_) z += above->state_.position.z;
  return {world.x, world.y, z};
}

void Transform::SetPosition(Vector3 position) {
  if (!parentTransform_) return SetLocalPosition(position);
  const Vector2 local = parentTransform_->InverseTransformPoint({position.x, position.y});
  SetLocalPosition({local.x, local.y, position.z - parentTransform_->Position().z});
}

float Transform::Rotation() const {
  return std::fmod(state_.rotation + (parentTransform_ ? parentTransform_->Rotation() : 0), 360.0F);
}

void Transform::SetRotation(float degrees) { SetLocalRotation(degrees - (parentTransform_ ? parentTransform_->Rotation() : 0)); }

// Multiplies axis by axis and ignores rotation, so it cannot express the shear that `LocalToWorld`
// may hold under an unevenly scaled parent.
Vector3 Transform::WorldScale() const {
  if (!parentTransform_) return state_.scale;
  const Vector3 above = parentTransform_->WorldScale();
  return {above.x * state_.scale.x, above.y * state_.scale.y, above.z * state_.scale.z};
}

Affine Transform::LocalToParent() const {
  return Affine::From(AnchorPoint() + AnchoredPosition(), state_.rotation, {state_.scale.x, state_.scale.y});
}

Affine Transform::LocalToWorld() const {
  return parentTransform_ ? parentTransform_->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vector2 Transform::TransformPoint(Vector2 local) const { return LocalToWorld() * local; }

Vector2 Transform::InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse() * world; }

// Offset and size delta stay, so the rectangle changes: under a parent 800 wide, a delta of 100
// means width 100 with equal anchors but 900 with anchors 0 and 1.
void Transform::SetAnchors(Vector2 min, Vector2 max) {
  state_.anchorMin = min;
  state_.anchorMax = max;
  MarkLayoutDirty();
}

void Transform::SetSizeDelta(Vector2 delta) {
  // An axis that the caller hands back unchanged stays with the layout.
  if (delta.x != state_.sizeDelta.x && state_.anchorMin.x == state_.anchorMax.x) state_.hints.width = delta.x;
  // Between separate anchors the delta is only a difference from their span, not a size, so it
  // gives no hint. The comparison needs the old delta, hence the assignment comes last.
  if (delta.y != state_.sizeDelta.y && state_.anchorMin.y == state_.anchorMax.y) state_.hints.height = delta.y;
  state_.sizeDelta = delta;
  MarkLayoutDirty();
}

Vector2 Transform::OffsetMin() const { return AnchoredPosition() - state_.sizeDelta * state_.pivot; }

Vector2 Transform::OffsetMax() const { return OffsetMin() + state_.sizeDelta; }

// Reverses the two getters: -40 and 60 with pivot 0.5 give a delta of 100 and a position of -40 +
// 50 = 10.
void Transform::SetOffsets(Vector2 min, Vector2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + (max - min) * state_.pivot);
}

Vector2 Transform::Size() const { return AnchorSpan() + state_.sizeDelta; }

void Transform::SetSize(Vector2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void Transform::SetWidth(float width) {
  state_.hints.width = width;
  // A width of 500 over an anchor span of 400 stores 100.
  state_.sizeDelta.x = width - AnchorSpan().x;
  MarkLayoutDirty();
}

void Transform::SetHeight(float height) {
  state_.hints.height = height;
  state_.sizeDelta.y = height - AnchorSpan().y;
  MarkLayoutDirty();
}

Rect Transform::LocalRect() const {
  const Vector2 size = Size();
  return {-size.x * state_.pivot.x, -size.y * state_.pivot.y, size.x, size.y};
}

Rect Transform::WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

void Transform::SetHints(const LayoutHints& hints) {
  state_.hints = hints;
  MarkLayoutDirty();
}

// Climbs to the root because an ancestor's preferred size may depend on this node.
void Transform::MarkLayoutDirty() {
  for (Transform* node = this; node; node = node->parentTransform_) {
    node->layout_.dirty = true;
    node->layout_.preferredWidth.reset();
    node->layout_.preferredHeight.reset();
  }
}

void Transform::SetParentTransform(Transform* parent, bool keepWorldPlacement) {
  // The old parent is marked now, since the climb from this node no longer reaches it after the
  // switch.
  if (parentTransform_) parentTransform_->MarkLayoutDirty();
  if (!keepWorldPlacement || !parent) {
    parentTransform_ = parent;
    return MarkLayoutDirty();
  }
  // These values depend on the old parent, so they are read before the pointer changes.
  const Vector3 position = Position();
  const Vector3 scale = WorldScale();
  const Vector2 size = Size();
  const float rotation = Rotation();
  const Vector3 parentScale = parent->WorldScale();
  parentTransform_ = parent;
  state_.sizeDelta = size - AnchorSpan();
  // A world scale of 2 under a parent scaled by 4 becomes 0.5.
  state_.scale = {Over(scale.x, parentScale.x), Over(scale.y, parentScale.y), Over(scale.z, parentScale.z)};
  SetRotation(rotation);
  SetPosition(position);
  MarkLayoutDirty();
}

}  // namespace Vorlan::Engine
