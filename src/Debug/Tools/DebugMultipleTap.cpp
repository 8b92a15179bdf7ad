/*
 * Records where fingers lift while recording is on, then clicks all those points in one pass when
 * it is switched off. The button's click flips the mode through Toggle, Update gathers at most one
 * point a frame and sets a marker there, and Replay works through the list and then clears both
 * points and markers.
 */
#include "Debug/Tools/DebugMultipleTap.h"

#include "Core/FrameLoop.h"
#include "Debug/Tools/DebugTap.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"
#include "ZqLibrary/Utilities/TouchHelper.h"

namespace Vorlan::Debug::Tools {

VORLAN_COMPONENT(DebugMultipleTap);

namespace TouchHelper = ZqLibrary::Utilities::TouchHelper;

void DebugMultipleTap::Awake() {
  Object().SetActive(false);
  // At most one toggle a frame, however many fingers press the button.
  startEndButton_->OnClick()
      .Where([this, lastFrame = std::int64_t{-1}]() mutable {
        const std::int64_t frame = Loop().FrameCount();
        if (frame == lastFrame) return false;
        lastFrame = frame;
        return true;
      })
      .Subscribe(lifetime_, [this] { Toggle(); });
}

void DebugMultipleTap::Toggle() {
  isMultiTapCheck_ = !isMultiTapCheck_;
  back_->SetActive(isMultiTapCheck_);
  buttonText_->SetText(isMultiTapCheck_ ? RecordingText : IdleText);
  if (!isMultiTapCheck_) Replay();
}

void DebugMultipleTap::Update() {
  if (!isMultiTapCheck_) return;
  const Engine::Input& input = GetStage().Events().GetInput();
  if (!TouchHelper::IsTouchUp(input)) return;
  const Vector2 position = TouchHelper::GetTouchPosition(input, 0);
  // The list's size before the push serves as the finger id, so the first tap gets 0 and the third
  // gets 2.
  pointerEventDataList_.push_back(
      {.position = position, .pressPosition = position, .finger = static_cast<int>(pointerEventDataList_.size())});
  Engine::SceneObject& marker = pointerObject_->Instantiate(*pointerParent_);
  marker.SetActive(true);
  marker.SetLocalPosition(Vector3::From(Engine::ScreenToLocal(*pointerParent_, position)));
}

void DebugMultipleTap::Replay() {
  for (Engine::PointerEvent& event : pointerEventDataList_) {
    // The raycast is made now and not at recording, so a click that opens or closes something can
    // change what the later points hit.
    event.hit = GetStage().Events().Raycast(event.position);
    // The release that ended the recording lies on the button itself.
    if (!event.hit.object || event.hit.object->IsWithin(startEndButton_->Object())) continue;
    // Climbs to the nearest object whose handler takes the pointer; without the break its
    // ancestors would be clicked as well.
    for (Engine::SceneObject* object = event.hit.object.Get(); object; object = object->Parent()) {
      if (auto* press = PointerHandlerOf<Engine::IPressHandler>(*object)) {
        press->OnPointerClick(event);
        break;
      }
    }
  }
  pointerEventDataList_.clear();
  pointerParent_->DestroyChildren();
}

}  // namespace Vorlan::Debug::Tools
