/*
 * Keeps one chosen amount in step with four buttons, a slider and two labels. Buttons and slider
 * only write `amount_`; its subscription, made in `Initialize`, then refreshes the view through
 * `SetValue` and announces the amount.
 */
#include "Presentation/Menu/View/ItemAmountSelect.h"

namespace Vorlan::Presentation::Menu::View {

VORLAN_COMPONENT(ItemAmountSelect);

void ItemAmountSelect::Awake() {
  minButton_->OnClick().Subscribe(lifetime_, [this] { OnMin(); });
  maxButton_->OnClick().Subscribe(lifetime_, [this] { OnMax(); });
  minusButton_->OnClick().Subscribe(lifetime_, [this] { OnMinus(); });
  plusButton_->OnClick().Subscribe(lifetime_, [this] { OnPlus(); });
  slider_->OnValueChanged().Subscribe(lifetime_, [this] { CalcSliderValueToInt(); });
}

void ItemAmountSelect::Initialize(int min, int max) {
  min_ = std::max(min, 1);
  max_ = std::max(max, 1);
  // The previous subscription goes first, so that resetting the amount to 1 is not shown or
  // announced through it.
  showing_.Dispose();
  amount_.SetValue(1);
  showing_ = amount_.Subscribe(lifetime_, [this](int amount) { SetValue(amount); });
  maxAmount_->SetText(std::to_string(max));
}

void ItemAmountSelect::CalcSliderValueToInt() {
  // With bounds 1 and 11, a slider at 0.5 gives 1 + 5 = 6.
  amount_.SetValue(min_ + RoundToInt(slider_->Value() * static_cast<float>(max_ - min_)));
}

void ItemAmountSelect::SetValue(int amount) {
  // Moving the slider without notifying keeps this from re-entering `CalcSliderValueToInt`.
  slider_->SetValueWithoutNotify(InverseLerp(static_cast<float>(min_), static_cast<float>(max_), static_cast<float>(amount)));
  currentAmount_->SetText(std::to_string(amount));
  changed_.OnNext(amount);
  SetButtonsInteractable(amount);
}

void ItemAmountSelect::SetButtonsInteractable(int amount) {
  // Equal bounds leave nothing to choose, so every control is disabled.
  const bool hasChoice = min_ != max_;
  minButton_->SetInteractable(hasChoice && amount > min_);
  minusButton_->SetInteractable(hasChoice && amount > min_);
  plusButton_->SetInteractable(hasChoice && amount < max_);
  maxButton_->SetInteractable(hasChoice && amount < max_);
  slider_->SetInteractable(hasChoice);
}

}  // namespace Vorlan::Presentation::Menu::View
