/*
 * Shows stamina items and lets the player step how many to use. The buttons change the count in
 * the shared selection model, not the label; the model's change event then rewrites the label. The
 * diamond row adds its step size to the buttons.
 */
#include "Presentation/Item/View/StaminaItems.h"

namespace Vorlan::Presentation::Item::View {

VORLAN_COMPONENT(UserStaminaItemIcon);
VORLAN_COMPONENT(UserSelectStaminaItem);
VORLAN_COMPONENT(UserSelectStaminaItemDiamond);

void UserStaminaItemIcon::SetItem(const ItemPtr& item, int count, int stamina) {
  userItemIcon_->SetItem(item, count);
  nameText_->SetText(item ? item->Name() : "");
  staminaText_->SetText(std::to_string(stamina));
}

void UserSelectStaminaItem::Awake() {
  plusButton_->OnClick().Subscribe(lifetime_, [this] { CountUp(); });
  minusButton_->OnClick().Subscribe(lifetime_, [this] { CountDown(); });
}

void UserSelectStaminaItem::SetItem(const Domain::Item::Model::UserSelectStaminaItem& staminaItem) {
  staminaItem_ = staminaItem;
  // A row given another item must stop following the old count, or changes there would still
  // rewrite its label.
  countChanges_.Dispose();
  countChanges_ = staminaItem.ItemCount->OnChangeCount().Subscribe(lifetime_, [this] { UpdateCount(); });
  userStaminaItemIcon_->SetItem(staminaItem.UserStaminaItem);
}

void UserSelectStaminaItem::Step(int step) {
  // Before SetItem there is no count and a press does nothing. The sum isn't clamped here: a step
  // down from 0 asks SetCount for -1.
  if (const auto& count = staminaItem_.ItemCount) count->SetCount(count->NowCount() + step);
}

void UserSelectStaminaItemDiamond::SetItem(const Domain::Item::Model::UserSelectStaminaItem& staminaItem) {
  UserSelectStaminaItem::SetItem(staminaItem);
  minusButton_->SetText(fmt::format("-{}", staminaItem.UserStaminaItem.UseAmountPerCount));
  plusButton_->SetText(fmt::format("+{}", staminaItem.UserStaminaItem.UseAmountPerCount));
}

}  // namespace Vorlan::Presentation::Item::View
