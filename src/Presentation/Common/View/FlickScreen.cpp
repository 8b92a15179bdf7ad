/*
 * Turns the first finger's touches into start, end and direction events. Update notes where a
 * touch begins and, when it ends, hands the distance to Judge, provided that the detector was
 * armed by then.
 */
#include "Presentation/Common/View/FlickScreen.h"

#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Presentation::Common::View {

using Engine::TouchPhase;

VORLAN_COMPONENT(FlickScreen);

void FlickScreen::SetIsFlickDetectionEnabled(bool isEnabled) {
  // Acts only on a real switch. With a finger already down it stays unarmed, since that touch's
  // start was never noted.
  if (std::exchange(isDetecting_, isEnabled) != isEnabled) isArmed_ = isEnabled && !GetStage().Events().GetInput().FirstTouch();
}

void FlickScreen::Awake() { input_ = &GetStage().Events().GetInput(); }

void FlickScreen::Update() {
  const Engine::Touch* touch = input_->FirstTouch();
  if (!isDetecting_ || !touch) return;
  if (touch->phase == TouchPhase::Began) {
    startTouchPosition_ = touch->position;
    start_.OnNext();
  } else if (touch->phase == TouchPhase::Ended) {
    end_.OnNext();
    // The end of an unarmed touch is not judged, but arms the detector for the next.
    if (std::exchange(isArmed_, true)) Judge(touch->position - startTouchPosition_);
  }
}

void FlickScreen::Judge(Vector2 travel) {
  if (travel.Magnitude() < minSwipeDistance_) return;
  // A tie counts as vertical. With the default minimum of 50, a travel of (30, 40) is just long
  // enough and reports up.
  if (std::abs(travel.x) > std::abs(travel.y)) return (travel.x > 0 ? right_ : left_).OnNext();
  (travel.y > 0 ? up_ : down_).OnNext();
}

}  // namespace Vorlan::Presentation::Common::View
