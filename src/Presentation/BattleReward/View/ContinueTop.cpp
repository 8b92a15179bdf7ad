/*
 * Fills the continue screen from the quest and the wallet, and times the banner that comes before
 * it. The wallet keeps its full amount while continues are pending, so the cost of the earlier
 * ones is worked out here and used both to judge whether another can be paid and to show what will
 * be deducted.
 */
#include "Presentation/BattleReward/View/ContinueTop.h"

#include <algorithm>

#include "Core/Format.h"

namespace Vorlan::Presentation::BattleReward::View {

using Domain::InGame::Model::IQuest;
using Domain::User::Model::Wallet;

VORLAN_COMPONENT(ContinueTop);
VORLAN_COMPONENT(Defeat);

namespace {

std::string Grouped(int amount) { return Format("{0:#,##0}", amount); }

void ShowDiamonds(Engine::Label& held, Engine::Label& deduction, int amount, int pending) {
  held.SetText(Grouped(amount));
  deduction.SetText("-" + Grouped(pending));
  deduction.Object().SetActive(pending > 0);
}

}  // namespace

int PendingDiamonds(const IQuest& quest) { return quest.DiamondContinueCost() * quest.DiamondContinuedCount(); }

// With a cost of 50 and two continues taken, 100 is pending: a total of 150 still pays for a
// third, 149 does not.
bool CanPayForContinue(const IQuest& quest, const Wallet& wallet) {
  return wallet.GetTotalDiamond() - PendingDiamonds(quest) >= quest.DiamondContinueCost();
}

void ContinueTop::Construct(const Wallet& wallet) {
  // These renew only the amounts held; the deductions stand until the next `Show`.
  wallet.FreeDiamond.Subscribe(lifetime_, [this](int amount) { freeDiamondCount_->SetText(Grouped(amount)); });
  wallet.PaidDiamond.Subscribe(lifetime_, [this](int amount) { paidDiamondCount_->SetText(Grouped(amount)); });
}

void ContinueTop::Show(const IQuest& quest, const Wallet& wallet, bool isAdSkip) {
  Object().SetActive(true);
  allRoot_->SetActive(quest.IsContinuePossible());
  giveUpRetryOnlyRoot_->SetActive(!quest.IsContinuePossible());
  ShowRemaining(*remainingAdContinueCount_, quest.MovieContinuedCount(), quest.MovieContinueableCount());
  ShowRemaining(*remainingDiamondContinueCount_, quest.DiamondContinuedCount(), quest.DiamondContinueableCount());
  disabledContinueButton_->SetActive(!quest.CanContinueAd());
  disabledDiamondButton_->SetActive(!quest.CanContinueDiamond() || !CanPayForContinue(quest, wallet));
  continueCost_->SetText(Grouped(quest.DiamondContinueCost()));

  // Free diamonds are used up first. With 100 pending and 30 free, 30 is shown against the free
  // ones and 70 against the paid ones.
  const int fromFree = std::min(PendingDiamonds(quest), wallet.FreeDiamond.Value());
  ShowDiamonds(*freeDiamondCount_, *diffFreeDiamondCount_, wallet.FreeDiamond.Value(), fromFree);
  ShowDiamonds(*paidDiamondCount_, *diffPaidDiamondCount_, wallet.PaidDiamond.Value(), PendingDiamonds(quest) - fromFree);
  adSkipEffectView_->Initialize(isAdSkip);
}

void ContinueTop::ShowRemaining(Engine::Label& label, int used, int limit) {
  label.Object().SetActive(limit > 0);
  label.SetText(Format(*remainingContinueCountFormat_, limit - used, limit));
}

Routine Defeat::Show() {
  // `Hide` leaves this screen's own active flag set, so after an earlier defeat it would otherwise
  // appear together with the banner.
  continueTop_->Object().SetActive(false);
  banner_->Object().SetActive(true);
  Object().SetActive(true);
  co_await banner_->PlayToEnd("GameLose_Animation");
  co_await Next(Loop().Timer(1));
  banner_->Object().SetActive(false);
}

}  // namespace Vorlan::Presentation::BattleReward::View
