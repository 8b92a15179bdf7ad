/*
 * Fills the stamina dialog once from its parameters, then lets the selection drive it. The reset
 * and max buttons change only the selection, and UpdateStamina redraws the resulting figures
 * whenever that reports an update.
 */
#include "Presentation/Home/View/ModalRecoverStamina.h"

#include <algorithm>

namespace Vorlan::Presentation::Home::View {

VORLAN_COMPONENT(ModalRecoverStamina);

void ModalRecoverStamina::OnInitialize(Domain::Home::Model::RecoverStaminaParameters& parameters) {
  Selection& selection = *parameters.UserSelectStaminaItems;
  beforeDiamond_->SetText(std::to_string(parameters.Wallet.GetTotalDiamond()));
  beforeStamina_->SetText(std::to_string(selection.NowStamina()));
  const auto& entries = selection.StaminaItems();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i].Object().SetActive(i < entries.size());
    if (i < entries.size()) rows_[i].SetItem(entries[i]);
  }
  // The selection and the parameters are captured by reference, so both must outlive this
  // subscription.
  selection.OnUpdate().Subscribe(lifetime_, [&, this] { UpdateStamina(selection, parameters.Wallet); });
  resetButton_->OnClick().Subscribe(lifetime_, [&selection] { selection.Reset(); });
  maxButton_->OnClick().Subscribe(lifetime_, [&selection] { selection.Max(); });
  OnCloseAnimationStart().Subscribe(lifetime_, [&parameters] { CallIfPresent(parameters.OnCloseCallback); });
  // Comes last, so that any update it raises finds the subscription above in place.
  selection.Reset(true);
}

void ModalRecoverStamina::UpdateStamina(const Selection& selection, const Domain::User::Model::Wallet& wallet) {
  afterStamina_->SetText(std::to_string(selection.TotalNowStamina()));
  afterDiamond_->SetText(std::to_string(wallet.GetTotalDiamond() - selection.TotalUseDiamond()));
  ShowDiamondUse(selection.TotalUseDiamond(), wallet);
  recoverButton_->SetInteractable(selection.CanRecoverStamina());
}

void ModalRecoverStamina::ShowDiamondUse(int use, const Domain::User::Model::Wallet& wallet) {
  if (wallet.GetTotalDiamond() < use) return Log::Error("ダイアが不足しています");
  const int free = wallet.FreeDiamond.Value();
  const int paid = wallet.PaidDiamond.Value();
  // Free diamonds go first and paid ones cover the rest: with 30 free, 100 paid and a use of 50,
  // freeUse is 30, which leaves 80 paid and 0 free.
  const int freeUse = std::min(free, use);
  useCrystalInfo_->Initialize(paid, free, paid - (use - freeUse), free - freeUse);
}

}  // namespace Vorlan::Presentation::Home::View
