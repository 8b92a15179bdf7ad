/*
 * Steers an orthographic camera around an intended centre that is kept apart from the shake.
 * Following, dragging and the plain late update all end in MoveInstantly, which confines the
 * centre and then adds the shake to the object's position, so a shake can pass a boundary but
 * never shifts the stored centre.
 */
#include "Engine/Animation/CameraRig.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Engine {
namespace {

constexpr float ZoomPerNotch = 0.9f;

// With a half size of 5 and limits 0 and 20, a centre of 18 becomes 15; with limits 0 and 8 it
// becomes 4.
float Confined(float centre, float half, std::optional<float> low, std::optional<float> high) {
  if (low && high && *high - *low < 2 * half) return (*low + *high) / 2;
  return Clamp(centre, low ? *low + half : -INFINITY, high ? *high - half : INFINITY);
}

}  // namespace

VORLAN_COMPONENT(CameraRig);
VORLAN_COMPONENT(CameraPanAndZoom);

float CameraRig::ScreenSize() const { return Object().Require<Camera>().OrthographicSize(); }

void CameraRig::SetScreenSize(float size) { Object().Require<Camera>().SetOrthographicSize(size); }

Vector2 CameraRig::Centre() const { return centre_.value_or(Object().Position().XY()); }

void CameraRig::MoveInstantly(Vector2 centre) {
  centre_ = {Confined(centre.x, ScreenSize() * Screen::Aspect(), boundaries_.left, boundaries_.right),
             Confined(centre.y, ScreenSize(), boundaries_.bottom, boundaries_.top)};
  Object().SetPosition(Vector3::From(*centre_ + shakeOffset_, Object().Position().z));
}

void CameraRig::Shake(const Shaking& shaking) {
  shake_.Kill();
  shake_ = Tween::Value(Loop(), lifetime_, 0, 1, shaking.duration, [this, offsets = shaking.Roll()](float t) {
             shakeOffset_ = offsets.At(t);
           }).SetEase(Ease::Linear);
}

void CameraRig::LateUpdate() {
  std::erase(targets_, nullptr);
  // Moves even without targets, so that a shake, a zoom or new boundaries take effect.
  if (targets_.empty()) return MoveInstantly(Centre());
  Vector2 middle;
  for (const auto& target : targets_) middle += target->Position().XY() / static_cast<float>(targets_.size());
  // The exponential makes the easing independent of the frame rate: 0.15 seconds cover about 63%
  // of the way, in one frame or in several. Zero seconds jump at once.
  const float share = followSeconds_ > 0 ? 1 - std::exp(-Loop().DeltaTime() / followSeconds_) : 1;
  MoveInstantly(Lerp(Centre(), middle, share));
}

void CameraPanAndZoom::Update() {
  auto& rig = Object().Require<CameraRig>();
  EventSystem& events = GetStage().Events();
  const Input& input = events.GetInput();
  const auto isOverWorld = [&] { return !events.IsOverUi(input.PointerPosition()); };
  if (const float notches = input.WheelDelta().y; notches != 0 && isOverWorld()) {
    rig.SetScreenSize(Clamp(rig.ScreenSize() * std::pow(ZoomPerNotch, notches), minSize_, maxSize_));
  }
  const Touch* touch = input.FirstTouch();
  // Decided when the touch begins, so a drag that starts on the UI does not pan after sliding onto
  // the world.
  panning_ = touch && (touch->phase == TouchPhase::Began ? isOverWorld() : panning_);
  if (panning_ && touch->phase != TouchPhase::Began)
    rig.MoveInstantly(rig.Centre() - touch->delta * (2 * rig.ScreenSize() / Screen::Size().y));
}

}  // namespace Vorlan::Engine
