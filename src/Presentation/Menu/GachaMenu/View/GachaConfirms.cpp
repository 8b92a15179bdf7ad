/*
 * Fills the confirmations of a roll and reports the player's choice. The base checks that the
 * parameters are of its own kind, keeps them, fills the labels shared by all kinds and then calls
 * OnConfirmation, where a kind overrides balances, points or the button. Pressing the roll button
 * closes the modal and passes amount_ to the parameters' OnExecute; amount_ stays 1 unless the
 * single ticket selector changes it.
 */
#include "Presentation/Menu/GachaMenu/View/GachaConfirms.h"

#include "Core/Format.h"
#include "Core/Log.h"

namespace Vorlan::Presentation::Menu::GachaMenu::View {

VORLAN_COMPONENT(ModalFreeGachaConfirm);
VORLAN_COMPONENT(ModalSingleTicketConfirm);
VORLAN_COMPONENT(ModalMultiTicketConfirm);
VORLAN_COMPONENT(ModalMultiTicketLuckConfirm);
VORLAN_COMPONENT(ModalCrystalConfirm);
VORLAN_COMPONENT(ModalCrystalLuckConfirm);

using Model::CostType;

namespace {

// Layouts may leave these parts out, so an unset reference is skipped.
void SetText(const Engine::OptionalRef<Engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetActive(const Engine::OptionalRef<Engine::SceneObject>& object, bool isActive) {
  if (object) object->SetActive(isActive);
}

}  // namespace

void ModalGachaConfirmBase::OnStart() {
  ModalBase::OnStart();
  executeButton_->OnClick().Subscribe(lifetime_, [this] {
    // Until OnInitialize has accepted its parameters, a press does nothing.
    if (!confirmation_) return;
    // The close stops the modal's touches, so a second press cannot roll again.
    const Completion<int> execute = confirmation_->OnExecute;
    // Both values are copied before Close, so nothing after it reads the modal or its parameters.
    const int amount = amount_;
    Close();
    if (execute) execute(amount);
  });
  if (webviewButton_) webviewButton_->OnClick().Subscribe(lifetime_, [this] { tradeWebview_.OnNext(); });
}

void ModalGachaConfirmBase::OnInitialize(App::Modal::ClosableParameters& parameters) {
  const auto* confirmation = dynamic_cast<const Model::GachaConfirmation*>(&parameters);
  // A mismatch returns before confirmation_ is set, which keeps the roll button inert.
  if (!confirmation || !Accepts(parameters)) return Log::Error("型が違うよ");
  // Must be set before SetPoint below, which reads the lineup through it.
  confirmation_ = confirmation;
  const auto& cost = confirmation->GachaCost;
  title_->SetText(confirmation->GachaInfo.Name);
  limitCount_->SetText(fmt::format("{}回", cost.RemainingRollCount));
  // A roll limit of 0 means no limit, so the remaining count is hidden.
  View::SetActive(limitRoot_, cost.RollLimit() != 0);
  SetText(useAmount_, std::to_string(cost.Amount));
  // The balance after may be negative: 7 owned at a cost of 10 shows -3.
  SetAmounts(confirmation->UserGachaCost.Amount, confirmation->UserGachaCost.Amount - cost.Amount);
  View::SetActive(getGachaPointRoot_, confirmation->GachaInfo.IsGachaPoint);
  SetPoint(cost.OutPerRoll);
  for (auto& icon : itemIcons_) icon.SetIcon(cost.Item);
  // Runs last so that a kind can replace the common values set above.
  OnConfirmation(*confirmation);
}

void ModalGachaConfirmBase::SetPoint(int count) {
  if (confirmation_ && confirmation_->GachaInfo.IsGachaPoint)
    SetText(pointName_, Format(PointFormat, confirmation_->GachaInfo.GachaPointName, count));
}

void ModalGachaConfirmBase::SetAmounts(int before, int after) {
  SetText(userItemAmountBefore_, std::to_string(before));
  SetText(userItemAmountAfter_, std::to_string(after));
}

void ModalFreeGachaConfirm::OnConfirmation(const Model::GachaConfirmation& confirmation) {
  adSkipEffectView_->Initialize(confirmation.IsAdSkipAvailable);
}

void ModalSingleTicketConfirm::OnConfirmation(const Model::GachaConfirmation& confirmation) {
  const int owned = confirmation.UserGachaCost.Amount;
  // Subscribed before Initialize, so that a value reported while it sets up is not missed.
  itemAmountSelect_->OnChangeValue().Subscribe(lifetime_, [this, owned](int value) {
    amount_ = value;
    SetAmounts(owned, owned - value);
    SetPoint(value);
  });
  // With 25 tickets the choice ends at 10, with 4 it ends at 4.
  itemAmountSelect_->Initialize(1, std::min(owned, MostTicketsAtOnce));
}

void ModalMultiTicketLuckConfirm::OnConfirmation(const Model::GachaConfirmation& confirmation) {
  SetAmounts(confirmation.UserGachaCost.Amount, confirmation.UserGachaCost.Amount - confirmation.GachaCost.Amount);
  executeButton_->SetInteractable(false);
  View::SetActive(getGachaPointRoot_, false);
}

void ModalCrystalConfirm::OnConfirmation(const Model::GachaConfirmation& confirmation) {
  if (!confirmation.UserWallet) return Log::Error("The confirmation has no wallet.");
  const int paid = confirmation.UserWallet->PaidDiamond.Value();
  const int free = confirmation.UserWallet->FreeDiamond.Value();
  const int price = confirmation.GachaCost.Amount;
  SetAmounts(paid + free, paid + free - price);
  // A paid-only price leaves the free diamonds alone, though the totals above count both.
  if (confirmation.GachaCost.CostType == CostType::PaidDiamond)
    return useCrystalInfo_->Initialize(paid, free, paid - price, free);
  // Free diamonds are spent first.
  if (free < price) return useCrystalInfo_->Initialize(paid, free, paid - (price - free), 0);
  // Free 80, paid 100 and price 50 leave 30 free and 100 paid; with only 30 free, the branch above
  // leaves 0 free and 80 paid.
  useCrystalInfo_->Initialize(paid, free, paid, free - price);
}

void ModalCrystalLuckConfirm::OnConfirmation(const Model::GachaConfirmation& confirmation) {
  if (!confirmation.UserWallet) return Log::Error("The confirmation has no wallet.");
  const int paid = confirmation.UserWallet->PaidDiamond.Value();
  const int free = confirmation.UserWallet->FreeDiamond.Value();
  const int price = confirmation.GachaCost.Amount;
  if (confirmation.GachaCost.CostType == CostType::PaidDiamond) {
    // Only paid diamonds count here: paid 20 and price 50 show 20 and -30, however many free ones
    // there are.
    SetAmounts(paid, paid - price);
    useCrystalInfo_->Initialize(paid, free, paid - price, free);
  } else {
    SetAmounts(free + paid, free + paid - price);
    // The whole shortfall is put on the free side: paid 20, free 10 and price 50 give 0 paid and
    // -20 free.
    useCrystalInfo_->Initialize(paid, free, 0, free + paid - price);
  }
  // Unlike the ticket shortfall, this button stays pressable, because its press still runs
  // OnExecute.
  executeButton_->SetInteractable(true);
  View::SetActive(getGachaPointRoot_, false);
}

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
