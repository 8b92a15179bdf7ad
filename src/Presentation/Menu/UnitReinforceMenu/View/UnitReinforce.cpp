/*
 * Frames the reinforcement screen: it hands the unit to four tabs, shows one of them by index and
 * reports taps on locked tabs. Initialize has to run before ChangeView has any effect, and the
 * level-up tab needs its model by then, since its own Initialize reads it.
 */
#include "Presentation/Menu/UnitReinforceMenu/View/UnitReinforce.h"

#include "Core/Log.h"

namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

VORLAN_COMPONENT(UnitReinforce);
VORLAN_COMPONENT(UnitReinforceTabGroup);

std::array<IUnitReinforceSubRenderer*, 4> UnitReinforce::Tabs() {
  // The position here is the index that ChangeView takes: 0 is the unit level-up, 3 the detail.
  return {&*unitLevelUp_, &*skillLevelUp_, &*classLevelUp_, &*unitDetail_};
}

void UnitReinforce::Awake() {
  unitVisualButton_->OnClick().Subscribe(lifetime_, [this] {
    if (!unit_) return;
    openUnitVisual_.OnNext(unit_);
    Log::Info("open unit visual");
  });
}

void UnitReinforce::Initialize(const UnitPtr& unit) {
  unit_ = unit;
  SetActive();
  nameTextScroller_->SetText(unit->Profile().SummaryDetailName());
  nicknameText_->SetText(unit->Profile().Nickname);
  unitImage_->LoadImage(unit->Profile().ResourceId.Value);
  for (IUnitReinforceSubRenderer* tab : Tabs()) {
    // The unit goes in first, so a tab's Initialize can rely on it.
    tab->SetUnit(unit);
    tab->Initialize();
  }
  isInitialize_ = true;
}

void UnitReinforce::UpdateUnit(const UnitPtr& unit) {
  // The name, nickname and picture stay as Initialize set them.
  unit_ = unit;
  for (IUnitReinforceSubRenderer* tab : Tabs()) tab->SetUnit(unit);
}

void UnitReinforce::ChangeView(int index) {
  if (!isInitialize_) return;
  const auto tabs = Tabs();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (static_cast<int>(i) == index)
      tabs[i]->Show();
    else
      tabs[i]->Hide();
  }
}

void UnitReinforceTabGroup::Awake() {
  for (std::size_t i = 0; i < tabLocks_.size(); ++i) {
    tabLocks_[i].OnTapped().Subscribe(lifetime_, [this, i] { tappedLock_.OnNext(static_cast<int>(i)); });
  }
}

Common::View::TabLock* UnitReinforceTabGroup::LockOf(Model::UnitReinforceTab tab) {
  const auto index = static_cast<std::size_t>(tab);
  // A tab value past the locks gives null, which both callers skip.
  return index < tabLocks_.size() ? &tabLocks_[index] : nullptr;
}

void UnitReinforceTabGroup::SetLockTab(Model::UnitReinforceTab tab, bool isActive) {
  if (auto* lock = LockOf(tab)) lock->SetLock(isActive);
}

void UnitReinforceTabGroup::UnlockTab(Model::UnitReinforceTab tab) {
  if (auto* lock = LockOf(tab)) lock->Unlock();
}

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
