/*
 * Gives controls their press effect and their response to clicks. The pointer handlers only record
 * whether a press is held and when it ended, and `Modify` derives the tint and the shrinking from
 * that at painting. Clicks go through `Responds` first, and the event system is told of the use
 * before subscribers are.
 */
#include "Engine/Ui/Button.h"

#include <algorithm>

#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(Button);
VORLAN_COMPONENT(Toggle);
VORLAN_COMPONENT(ToggleGroup);

namespace {

constexpr float ReleaseSeconds = 0.12F;

}  // namespace

bool Control::Responds() const {
  // The walk starts at the control's own object; a disabled group does not block.
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    if (const auto* group = object->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->Interactable())
      return false;
  }
  return interactable_ && IsActiveAndEnabled();
}

void Control::OnPointerUp(const PointerEvent&) {
  // Only a press that was accepted starts the fade on release.
  if (std::exchange(pressed_, false)) releaseTime_ = Loop().UnscaledTime();
}

void Control::Modify(Paint& paint, const Rect& rect) const {
  if (!interactable_) {
    paint.color = paint.color * disabledColor_;
    return;
  }
  if (!pressed_ && releaseTime_ < 0) return;  // Never pressed.
  const auto sinceRelease = static_cast<float>(Loop().UnscaledTime() - releaseTime_);
  // The effect fades linearly: 0.06 seconds after the release `press` is 0.5.
  const float press = pressed_ ? 1 : 1 - sinceRelease / ReleaseSeconds;
  if (press <= 0) return;
  paint.color = paint.color * Lerp(Color::White(), pressedColor_, press);
  if (pressDepth_ <= 0 || rect.IsEmpty()) return;
  // A full press of depth 3 on a 200 by 50 rectangle gives a scale of 0.97, so each end of the
  // longer side moves in by 3. The translation below keeps the centre in place.
  const float scale = 1 - 2 * press * pressDepth_ / std::max(rect.width, rect.height);
  paint.transform = paint.transform * Affine::From(rect.Center() * (1 - scale), 0, {scale, scale});
  paint.moving = true;
}

void Button::Click() {
  if (!Responds()) return;
  GetStage().Events().ReportControlUsed(Object());
  clicked_.OnNext();
}

void Toggle::SetText(const std::string& text) {
  for (Label& label : labels_) label.SetText(text);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const auto* group = Object().GetComponentInParent<ToggleGroup>();
  const bool mustStayOn = isOn_ && group && !group->AllowsSwitchOff();
  if (!Responds() || mustStayOn) return;
  GetStage().Events().ReportControlUsed(Object());
  SetIsOn(!isOn_);
}

void Toggle::Set(bool isOn, bool notify) {
  if (isOn_ == isOn) return;
  // Set before the others are switched off, so that their subscribers already find this one on.
  // Toggles whose nearest group is another one are left alone, inactive ones are included, and the
  // others report their change before this one does.
  isOn_ = isOn;
  Show();
  if (auto* group = isOn ? Object().GetComponentInParent<ToggleGroup>() : nullptr) {
    for (Toggle* other : group->Object().GetComponentsInChildren<Toggle>(Inactive::Include)) {
      if (other != this && other->Object().GetComponentInParent<ToggleGroup>() == group) other->Set(false, notify);
    }
  }
  if (notify) changed_.OnNext(isOn);
}

void Toggle::Show() {
  for (SceneObject& object : on_) object.SetActive(isOn_);
  for (SceneObject& object : off_) object.SetActive(!isOn_);
}

}  // namespace Vorlan::Engine
