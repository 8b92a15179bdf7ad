#include "Presentation/Common/View/Effects.h"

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

void ArrowMover::ResetAnimation() {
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
    if (graphic) graphic->SetAlpha(isActive ? alpha : alpha * InactiveAlpha);
  }
}

void CanvasFitImage::ResizeImage(float width, float height) {
  const Vector2 design = defaultSizeDelta_;
  image_->SetSize(design * std::max(width / design.x, height / design.y));
}

}  // namespace Vorlan::Presentation::Common::View
