/*
 * Draws the unit level-up tab and turns taps on its experience items into streams of item ids. A
 * tap runs from UnitLevelUpItemButton through UnitLevelUpItemButtons to whoever listens; nothing
 * here changes the model, and the new picks appear when UpdateItems is called with it.
 * SetLevelUpModel has to come before Initialize and Show, which both dereference model_, and
 * SetUnit before UpdateItems, which reads unit_.
 */
#include "Presentation/Menu/UnitReinforceMenu/View/UnitLevelUp.h"

#include "Core/Format.h"

namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

VORLAN_COMPONENT(UnitLevelUpItemButton);
VORLAN_COMPONENT(UnitLevelUpItemButtons);
VORLAN_COMPONENT(UnitLevelUpButton);
VORLAN_COMPONENT(UnitLevelUp);

namespace {

std::string Grouped(std::int64_t value) { return FormatNumber(value, "N0"); }

}  // namespace

void UnitLevelUpItemButton::Awake() {
  // The id is read at the tap, so these subscriptions stay right when Initialize later puts
  // another item here. Without an item the id is 0.
  plusButton_->OnClick().Subscribe(lifetime_, [this] { plus_.OnNext(ItemId()); });
  minusButton_->OnClick().Subscribe(lifetime_, [this] { minus_.OnNext(ItemId()); });
  maxButton_->OnClick().Subscribe(lifetime_, [this] { max_.OnNext(ItemId()); });
}

void UnitLevelUpItemButton::Initialize(const Domain::Item::Model::ItemPtr& item, int posession) {
  item_ = item;
  itemPosession_ = posession;
  itemIcon_->Object().SetActive(item != nullptr);
  if (item) itemIcon_->SetItem(item, posession);
}

void UnitLevelUpItemButton::SetPosession(int posession) {
  itemPosession_ = posession;
  posession_->SetText(Grouped(posession));
  // The icon's corner shows the same count, which a level-up changes after the tab was set up.
  if (item_) itemIcon_->SetItem(item_, posession);
}

void UnitLevelUpItemButton::SetCount(int count) {
  count_->SetText(Grouped(count));
  minusButton_->Object().SetActive(count > 0);
  plusButton_->SetInteractable(count != itemPosession_);
  maxButton_->SetInteractable(count != itemPosession_);
}

void UnitLevelUpItemButton::SetExp(int exp) {
  exp_->SetText("+" + Grouped(exp));
  expBase_->SetActive(exp > 0);
}

void UnitLevelUpItemButton::SetActiveButtons(bool isActive) {
  plusButton_->SetInteractable(isActive);
  minusButton_->SetInteractable(isActive);
  maxButton_->SetInteractable(isActive);
}

void UnitLevelUpItemButtons::Awake() {
  // Passes the taps of all buttons on through the group's own subjects, so a listener subscribes
  // once and tells the items apart by id.
  for (UnitLevelUpItemButton& button : levelUpButtons_) {
    button.OnPlusButton().Subscribe(lifetime_, [this](std::int64_t id) { plus_.OnNext(id); });
    button.OnMinusButton().Subscribe(lifetime_, [this](std::int64_t id) { minus_.OnNext(id); });
    button.OnMaxButton().Subscribe(lifetime_, [this](std::int64_t id) { max_.OnNext(id); });
  }
}

void UnitLevelUpItemButtons::Initialize(const Model::UnitLevelUpItemList& items) {
  // The number of buttons is fixed by the scene, not by the list: with 5 buttons and 3 items,
  // buttons 3 and 4 get no item and 0.
  for (std::size_t i = 0; i < levelUpButtons_.size(); ++i) {
    if (i < items.size())
      levelUpButtons_[i].Initialize(items[i]->Item, items[i]->Amount);
    else
      levelUpButtons_[i].Initialize(nullptr, 0);
  }
}

void UnitLevelUpItemButtons::UpdateView(const std::vector<int>& held, const std::vector<int>& counts,
                                        const std::vector<int>& exps, bool isLevelMax) {
  const auto at = [](const std::vector<int>& values, std::size_t i) { return i < values.size() ? values[i] : 0; };
  for (std::size_t i = 0; i < levelUpButtons_.size(); ++i) {
    UnitLevelUpItemButton& button = levelUpButtons_[i];
    button.SetPosession(at(held, i));
    button.SetCount(at(counts, i));
    button.SetExp(at(exps, i));
    button.SetActiveButtons(!isLevelMax && i < held.size() && held[i] > 0);
  }
}

void UnitLevelUpItemButtons::SetActiveButtons(bool isActive) {
  for (UnitLevelUpItemButton& button : levelUpButtons_) button.SetActiveButtons(isActive);
}

void UnitLevelUpButton::SetLevelMax(bool isLevelMax) {
  // The two buttons swap, so one of them is showing at either value.
  levelUpButton_->Object().SetActive(!isLevelMax);
  levelMaxButton_->Object().SetActive(isLevelMax);
}

void UnitLevelUp::SetUnit(const UnitPtr& unit) {
  unit_ = unit;
  status_->Show(unit);
}

void UnitLevelUp::Initialize() { levelUpItemButtons_->Initialize(model_->UnitLevelUpItems()); }

void UnitLevelUp::Show() {
  // The base calls ChangeView(0), which this tab overrides with an empty body.
  UnitReinforceSubViewBase::Show();
  UpdateItems(*model_);
}

void UnitLevelUp::UpdateItems(const Model::IUnitLevelUp& model) {
  std::vector<int> held;
  std::vector<int> counts;
  std::vector<int> exps;
  int sum = 0;
  for (const auto& item : model.UnitLevelUpItems()) {
    held.push_back(item->Amount);
    counts.push_back(item->UseAmount);
    // 3 picks of an item worth 100 give 300, shown as "+300".
    exps.push_back(item->Exp * item->UseAmount);
    sum += item->UseAmount;
  }
  // The comparison needs both a pick and a unit after it; otherwise an earlier preview is replaced
  // by the plain unit.
  if (sum > 0 && model.AfterUnit())
    status_->Show(unit_, model.AfterUnit());
  else
    status_->Show(unit_);

  // This is the cap of the unit as it is now, not of the preview, so picks that would reach the
  // cap can still be confirmed or reset.
  const bool isLevelMax = unit_->RarityStatus().IsMaxLevel();
  levelUpItemButtons_->UpdateView(held, counts, exps, isLevelMax);
  levelUpButton_->SetLevelMax(isLevelMax);
  levelUpButton_->SetActiveLevelUpButton(!isLevelMax && sum > 0);
  levelUpButton_->SetActiveResetButton(!isLevelMax && sum > 0);
  levelUpButton_->SetActiveAutoSelectButton(!isLevelMax);
  // Before any pick the model may have no unit after; the gauge then reads the unit as it is.
  const UnitPtr& after = model.AfterUnit() ? model.AfterUnit() : unit_;
  status_->SetGauge(model.GetUnitLevel(), after->RarityStatus().IsMaxLevel());
}

// `onFinish` is taken by value so that it lives in the coroutine across the waits; `model` stays a
// reference to the caller's object.
Routine UnitLevelUp::PlayLevelUp(const Model::IUnitLevelUp& model, bool isLevelUp, Completion<> onFinish) {
  StartRoutine(status_->PlayGaugeAnimation(model.GetCurrentUnitLevel(), model.GetUnitLevel(), CountUpDuration));
  if (isLevelUp) {
    status_->PlayCountUpAnimation(unit_, model.AfterUnit(), CountUpDuration);
    co_await PlayLevelUpEffect();
  } else {
    // Waits as long as PlayLevelUpEffect does, so `onFinish` comes after the same delay with or
    // without a new level.
    co_await Next(Loop().Timer(LevelUpDuration));
  }
  CallIfPresent(onFinish);
}

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
