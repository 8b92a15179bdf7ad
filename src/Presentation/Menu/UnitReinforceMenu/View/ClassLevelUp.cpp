/*
 * Draws the class tab: material slots, class features and the button, or the max view in place of
 * the materials. The held counts stored with the icons are what the amounts are compared with, so
 * SetItemIcons has to run before SetItemUseAmount.
 */
#include "Presentation/Menu/UnitReinforceMenu/View/ClassLevelUp.h"

#include "Core/Format.h"

namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

VORLAN_COMPONENT(ClassLevelUpButton);
VORLAN_COMPONENT(ClassLevelUp);

void ClassLevelUp::SetItemIcons(const std::vector<Domain::Item::Model::ItemPtr>& items, const std::vector<int>& posessions) {
  held_ = posessions;
  for (std::size_t slot = 0; slot < needItems_.size(); ++slot) {
    // Slots beyond the list are cleared: with two items, the third slot gets no icon and a count
    // of 0.
    needItems_[slot].SetIcon(slot < items.size() ? items[slot] : nullptr, slot < posessions.size() ? posessions[slot] : 0);
  }
}

void ClassLevelUp::SetItemUseAmount(const std::vector<int>& amounts) {
  for (std::size_t slot = 0; slot < needItems_.size(); ++slot) {
    const int amount = slot < amounts.size() ? amounts[slot] : 0;
    needItems_[slot].SetUseAmount(amount);
    // Exactly enough is not short: 8 held for 8 needed passes, 7 is marked.
    needItems_[slot].SetShort(slot < held_.size() && held_[slot] < amount);
  }
}

void ClassLevelUp::SetClassStatus(const std::string& detail, int level, int searchRange, Domain::InGame::Model::PartRate speed) {
  classFeature_->SetClassStatus(detail, level, searchRange, speed);
}

void ClassLevelUpButton::SetActiveButton(bool isActive) {
  // The tint is optional, whereas the button component below is required.
  if (auto* tint = Object().GetComponent<Engine::Graphic>()) tint->SetColor(isActive ? ActiveColor : DeactiveColor);
  Object().Require<Engine::Button>().SetInteractable(isActive);
}

void ClassLevelUp::SetActiveLevelUpButton(bool isActive) { levelUpButton_->SetActiveButton(isActive); }

void ClassLevelUp::SetActiveLevelMaxView(bool isActive) {
  levelMaxTextRoot_->SetActive(isActive);
  itemRoot_->SetActive(!isActive);
}

void ClassLevelUp::Show() {
  UnitReinforceSubViewBase::Show();
  if (unit_) status_->Show(unit_);
}

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
