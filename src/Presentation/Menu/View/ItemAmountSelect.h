#pragma once

#include "Core/Reactive/ReactiveProperty.h"
#include "Engine/Ui/Slider.h"

namespace Vorlan::Presentation::Menu::View {

/// Lets the player choose how many, by steps, by the two ends or by a slider.
class ItemAmountSelect final : public Engine::Component {
 public:
  /// Starts at 1. Neither bound goes below 1, but the label of the maximum shows `max` as it is given.
  void Initialize(int min, int max);

  [[nodiscard]] const ReactiveProperty<int>& Amount() const { return amount_; }
  /// Each change, and the amount that `Initialize` starts with.
  [[nodiscard]] Stream<int> OnChangeValue() const { return changed_; }

  void OnMin() { amount_.SetValue(min_); }
  void OnMax() { amount_.SetValue(max_); }
  void OnMinus() { amount_.SetValue(std::max(amount_.Value() - 1, min_)); }
  void OnPlus() { amount_.SetValue(std::min(amount_.Value() + 1, max_)); }

 private:
  void Awake() override;
  void CalcSliderValueToInt();
  void SetValue(int amount);
  void SetButtonsInteractable(int amount);

  Engine::Ref<Engine::Label> currentAmount_{this, "currentAmount"};
  Engine::Ref<Engine::Label> maxAmount_{this, "maxAmount"};
  Engine::Ref<Engine::Button> minButton_{this, "minButton"};
  Engine::Ref<Engine::Button> minusButton_{this, "minusButton"};
  Engine::Ref<Engine::Button> plusButton_{this, "plusButton"};
  Engine::Ref<Engine::Button> maxButton_{this, "maxButton"};
  Engine::Ref<Engine::Slider> slider_{this, "slider"};
  int min_ = 1;
  int max_ = 1;
  ReactiveProperty<int> amount_{1};
  Subject<int> changed_;
  Subscription showing_;
};

}  // namespace Vorlan::Presentation::Menu::View
