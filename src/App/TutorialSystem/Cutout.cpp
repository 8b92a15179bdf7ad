#include "App/TutorialSystem/Cutout.h"

#include "Engine/Ui/Canvas.h"

namespace Vorlan::App::TutorialSystem {
namespace {

using Engine::SceneObject;

/// An object's place in its parent and in that parent's layout.
struct Seat {
  explicit Seat(const SceneObject& object)
      : parent(object.Parent()),
        index(object.SiblingIndex()),
        anchorMin(object.AnchorMin()),
        anchorMax(object.AnchorMax()),
        pivot(object.Pivot()),
        position(object.AnchoredPosition()),
        sizeDelta(object.SizeDelta()),
        scale(object.LocalScale()),
        rotation(object.LocalRotation()),
        hints(object.Hints()) {}

  void GiveTo(SceneObject& object) const {
    object.SetParent(parent);
    object.SetSiblingIndex(index);
    object.SetAnchors(anchorMin, anchorMax);
    object.SetPivot(pivot);
    object.SetAnchoredPosition(position);
    object.SetSizeDelta(sizeDelta);
    object.SetLocalScale(scale);
    object.SetLocalRotation(rotation);
    object.SetHints(hints);
  }

  SceneObject* parent;
  int index;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 position;
  Vector2 sizeDelta;
  Vector3 scale;
  float rotation;
  Engine::LayoutHints hints;
};

/// Where the object's parent lies on the screen. A parent that moves carries the object with it, as a sliding screen does; the
/// object's own animation, which its lifted original plays too, does not count.
Vector2 PlaceOf(const SceneObject& object) {
  return object.Parent() ? Engine::LocalToScreen(*object.Parent()) * Vector2{} : Vector2{};
}

/// The two lie on top of each other, so neither seems to move.
void SwapSeats(SceneObject& one, SceneObject& other) {
  const Seat first(one);
  const Seat second(other);
  first.GiveTo(other);
  second.GiveTo(one);
}

}  // namespace

VORLAN_COMPONENT(CutoutObject);
VORLAN_COMPONENT(CutoutCircleObject);

void Footprint::ApplyTo(SceneObject& object) const {
  object.SetHints({.flows = false});
  object.SetAnchors(anchorMin, anchorMax);
  object.SetPivot(pivot);
  object.SetSize(size);
  object.SetPosition({position.x, position.y, 0});
  object.SetLocalRotation(rotation);
}

void CutoutObject::SetPositionAndSize(const Footprint& footprint) {
  if (!cutout_ || !frame_) return;
  footprint.ApplyTo(*cutout_);
  footprint.ApplyTo(*frame_);
}

void CutoutObject::Shift(Vector2 by) {
  if (!cutout_ || !frame_) return;
  for (SceneObject* hole : {&*cutout_, &*frame_}) hole->SetPosition(hole->Position() + Vector3{by.x, by.y, 0});
}

void ReplaceObject::Replace(SceneObject* target, SceneObject* copy) {
  if (!target || !copy) return Log::Error("Original or new object is null.");
  if (!target->GetComponentInParent<Engine::Canvas>()) {
    return Log::Error("Original object does not have a RectTransform component.");
  }
  SwapSeats(*target, *copy);
  target_ = target;
  copy_ = copy;
  place_ = PlaceOf(*copy);
}

void ReplaceObject::ReverseReplace() {
  if (!target_ || !copy_) return Log::Error("No original object to revert to.");
  SwapSeats(*std::exchange(target_, nullptr), *copy_);
}

void ReplaceObject::LateUpdate() {
  if (!target_ || !copy_) return;
  const Vector2 place = PlaceOf(*copy_);
  const Vector2 shift = place - std::exchange(place_, place);
  if (shift == Vector2{}) return;
  // The overlay's world is the screen.
  target_->SetPosition(target_->Position() + Vector3{shift.x, shift.y, 0});
  if (auto* cutout = target_->GetComponentInParent<CutoutObject>()) cutout->Shift(shift);
}

// The overlay outlives scenes, and a lifted control must not outlive its own.
void ReplaceObject::OnDestroy() {
  if (target_) target_->DestroyNow();
}

}  // namespace Vorlan::App::TutorialSystem
