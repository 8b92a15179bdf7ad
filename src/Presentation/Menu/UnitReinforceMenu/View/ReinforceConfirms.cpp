/*
 * Fills the confirmation modals from their parameters as they open. The experience item modal
 * handles its own click and calls back into its parameters, while the skill and class modals
 * inherit click handling and slot filling from CoinConfirm and add the preview, the coin cost and
 * the button state.
 */
#include "Presentation/Menu/UnitReinforceMenu/View/ReinforceConfirms.h"

#include <algorithm>

#include "Core/Log.h"

namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

VORLAN_COMPONENT(ModalUnitLevelUpConfirm);
VORLAN_COMPONENT(ModalSkillLevelUpConfirm);
VORLAN_COMPONENT(ModalClassLevelUpConfirm);

void ModalUnitLevelUpConfirm::OnStart() {
  ModalView::OnStart();
  reinforceButton_->OnClick().Subscribe(lifetime_, [this] {
    // Runs before Confirm, so the reinforcement has been requested by the time the modal is
    // answered. The pointer stays null until OnInitialize has run.
    if (parameters_) parameters_->Reinforce();
    Confirm();
  });
}

void ModalUnitLevelUpConfirm::OnInitialize(Model::ModalUnitLevelUpConfirmParameters& parameters) {
  // Keeps the address, not a copy, so the parameters must outlive any click on this modal.
  parameters_ = &parameters;
  for (std::size_t slot = 0; slot < needItems_.size(); ++slot) {
    if (slot >= parameters.UseItems.size()) {
      Log::Error("アイテムの設定個数が足りていません。");
      continue;
    }
    const auto& item = *parameters.UseItems[slot];
    needItems_[slot].SetIcon(item.Item, item.Amount);
    needItems_[slot].SetUseAmount(item.UseAmount);
  }
}

void ModalSkillLevelUpConfirm::OnInitialize(Model::ModalSkillLevelUpConfirmParameters& parameters) {
  skillDetail_->Show(parameters.NextSkill());
  coinConsumption_->SetCoin(parameters.UnitSkill().Coin, parameters.Coin());
  FillNeedItems(parameters.UnitSkill().Items, [](SkillLevelUpNeedItem& slot, const Model::UnitSkillItem& item) {
    slot.SetIcon(item.Item, item.Posession);
    slot.SetUseAmount(item.Need);
  });
  // The clamp comes before the cast because a negative cost would turn into a huge unsigned
  // number. A cost of 500 with 500 held leaves the button on.
  reinforceButton_->SetInteractable(parameters.Coin() >= static_cast<std::uint64_t>(std::max(0, parameters.UnitSkill().Coin)));
}

void ModalClassLevelUpConfirm::OnInitialize(Model::ModalClassLevelUpConfirmParameters& parameters) {
  classFeature_->Show(parameters.ClassFeatures);
  coinConsumption_->SetCoin(parameters.UnitClass.Coin, parameters.Coin);
  // The confirmation shows the needed amount on the icon and beside it alike.
  FillNeedItems(parameters.UnitClass.Items, [](SkillLevelUpNeedItem& slot, const Model::UnitClassItem& item) {
    slot.SetIcon(item.Item, item.Amount);
    slot.SetUseAmount(item.Amount);
  });
  reinforceButton_->SetInteractable(parameters.Coin >= static_cast<std::uint64_t>(std::max(0, parameters.UnitClass.Coin)));
}

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
