#include "Engine/Input/Input.h"

#include <algorithm>

namespace Vorlan::Engine {

bool Input::WasPressed(Key key) const {
  return std::any_of(keyboard_.begin(), keyboard_.end(), [key](const KeyboardEvent& event) {
    const auto* press = std::get_if<KeyPress>(&event);
    return press && press->key == key;
  });
}

void Input::Advance() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches_) touch = {touch.finger, TouchPhase::Stationary, touch.position};
  while (!reports_.empty() && Apply(reports_.front())) reports_.pop_front();
  wheel_ = std::exchange(nextWheel_, {});
  keyboard_ = std::exchange(nextKeyboard_, {});
}

// Answers false for a report that must wait a frame, so that even the quickest tap shows both its beginning and its end.
bool Input::Apply(const Touch& report) {
  const auto touch =
      std::find_if(touches_.begin(), touches_.end(), [&](const Touch& held) { return held.finger == report.finger; });
  const bool isHeld = touch != touches_.end();
  if (isHeld && (touch->phase == TouchPhase::Began || touch->IsOver())) return false;
  if (isHeld && report.phase == TouchPhase::Began) {
    touch->phase = TouchPhase::Canceled;  // Its release was never reported.
    return false;
  }

  const bool hasPosition = report.phase != TouchPhase::Canceled;
  if (hasPosition && report.finger == 0) pointer_ = report.position;
  if (report.phase == TouchPhase::Began) {
    touches_.push_back(report);
  } else if (isHeld) {
    touch->phase = report.phase;
    if (hasPosition) touch->delta += report.position - std::exchange(touch->position, report.position);
  }
  return true;
}

}  // namespace Vorlan::Engine
