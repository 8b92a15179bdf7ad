/*
 * Small visual effects that run on tweens or on layout callbacks. ArrowMover and Blink start
 * endless tweens bound to their lifetime, GraphicsInactive dims from opacities stored in Awake,
 * and CanvasFitImage and RoomScale work out a size or scale from the space around them.
 */
#include "Presentation/Common/View/Effects.h"

#include <algorithm>

#include "Engine/Animation/Tweens.h"

namespace Vorlan::Presentation::Common::View {
namespace {

constexpr float InactiveAlpha = 0.4F;

}  // namespace

using namespace Engine;

VORLAN_COMPONENT(ArrowMover);
VORLAN_COMPONENT(Blink);
VORLAN_COMPONENT(GraphicsInactive);
VORLAN_COMPONENT(CanvasFitImage);
VORLAN_COMPONENT(RoomScale);

void ArrowMover::ResetAnimation() {
  // Ends the running swing first, or two endless tweens would drive the same position.
  swing_.Kill();
  swing_ = (isMoveUpDown_ ? Tweens::AnchoredY : Tweens::AnchoredX)(lifetime_, Object(), moveDistance_, moveDuration_)
               .SetEase(Ease::InOutSine)
               .SetLoops(Tween::Forever, LoopMode::Yoyo)
               .SetTimeMode(TimeMode::Unscaled);
}

void Blink::Start() {
  if (!canvasGroup_) canvasGroup_ = Object().GetComponent<CanvasGroup>();
  if (!canvasGroup_) return Log::Warning("{} has no canvas group to blink.", Object().Name());
  Tweens::Fade(lifetime_, *canvasGroup_, 0, blinkDuration_).SetLoops(Tween::Forever, LoopMode::Yoyo).SetDelay(blinkInterval_);
}

void GraphicsInactive::Awake() {
  for (Graphic* graphic : Object().GetComponentsInChildren<Graphic>()) graphics_.emplace_back(graphic, graphic->Alpha());
}

void GraphicsInactive::SetActive(bool isActive) {
  for (const auto& [graphic, alpha] : graphics_) {
    // Starts from the stored opacity, so repeated calls do not add up: 0.5 dims to 0.2 each time.
    if (graphic) graphic->SetAlpha(isActive ? alpha : alpha * InactiveAlpha);
  }
}

void CanvasFitImage::ResizeImage(float width, float height) {
  const Vector2 design = defaultSizeDelta_;
  // The larger ratio covers both sides: a 2048x512 design in 1920x1080 scales by 1080/512 to
  // 4320x1080, and the width overflows.
  image_->SetSize(design * std::max(width / design.x, height / design.y));
}

void RoomScale::LateUpdate() {
  const Engine::SceneObject* parent = Object().Parent();
  const Vector2 own = Object().Size();
  // Sizes of zero would divide by zero below.
  if (!parent || own.x <= 0 || own.y <= 0) return;
  const Vector2 room = parent->Size();
  const Vector2 share = share_;
  const float fits = std::min(room.x * share.x / own.x, room.y * share.y / own.y);
  // The inner max keeps the upper bound from falling below 1, which std::clamp does not allow. An
  // own size of 200x200 in a room of 300x400 with full shares gives min(1.5, 2) = 1.5.
  const float scale = std::clamp(fits, 1.0F, std::max(*maxScale_, 1.0F));
  if (scale != Scale()) Object().SetLocalScale(scale);
}

}  // namespace Vorlan::Presentation::Common::View
