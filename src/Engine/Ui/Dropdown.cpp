/*
 * Holds a list of texts and a chosen index, and rebuilds the popup's rows from a template at each
 * opening. Every change of the index goes through SetValueWithoutNotify, which clamps it and
 * writes the label; SetValue adds the notification.
 */
#include "Engine/Ui/Dropdown.h"

#include <algorithm>

#include "Engine/Graphics/Screen.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(Dropdown);

void Dropdown::Awake() {
  outside_->OnClick().Subscribe(lifetime_, [this] { Close(); });
  SetValueWithoutNotify(value_);
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // The rows of an open list carry indices into the former options.
  Close();
  SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
  const int former = value_;
  SetValueWithoutNotify(index);
  // Compared after clamping: with 3 options and the last chosen, asking for 9 notifies nobody.
  if (value_ != former) changed_.OnNext(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // With no options the upper bound is -1, so the outer max must come last to give 0.
  value_ = std::max(std::min(index, static_cast<int>(options_->size()) - 1), 0);
  label_->SetText(options_->empty() ? std::string() : Options()[static_cast<std::size_t>(*value_)]);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  const bool isOnList = event.hit.object && event.hit.object->IsWithin(*popup_);
  if (Responds() && !isOnList) Open();
}

void Dropdown::Open() {
  if (options_->empty()) return;
  list_->DestroyChildren();
  popup_->SetActive(true);
  for (int i = 0; i < static_cast<int>(options_->size()); ++i) AddOption(i);
  PlaceWindow();
}

void Dropdown::AddOption(int index) {
  auto& option = option_->Instantiate<Toggle>(*list_);
  option.SetText(Options()[static_cast<std::size_t>(index)]);
  option.SetIsOnWithoutNotify(index == value_);
  // Clicking the row already chosen switches it off, which also lands here: the list closes and
  // SetValue finds no change.
  option.OnValueChanged().Subscribe(option.GetLifetime(), [this, index] {
    Close();
    SetValue(index);
  });
}

// It opens towards the side of the screen that has more room.
void Dropdown::PlaceWindow() {
  const Rect box = ScreenRect(Object());
  const float below = box.y;
  const float above = Screen::Size().y - box.Max().y;
  // Pixels become units here: 600 pixels at a scale of 2 leave room for 300.
  const float room = std::max(below, above) / LocalToScreen(Object()).Scale().y;
  const float side = below >= above ? 0 : 1;
  window_->SetAnchors({0, side}, {1, side});
  window_->SetPivot({0.5F, 1 - side});
  window_->SetHeight(std::min({Layout::PreferredHeight(*list_, Object().Size().x), *maxListHeight_, room}));
}

}  // namespace Vorlan::Engine
