/*
 * Fills the season pass's detail modal and drives the modal that sells ranks for diamonds. In the
 * latter, OnInitialize keeps a pointer to the parameters and puts the target at the current rank,
 * Step moves the target within bounds, and UpdateView derives the price, the balances and the OK
 * button from it. OK sends the target out through rankUp_ and holds itself off until EndRankUp.
 * CostOf and After are pure calculations, so the price shown and the check on OK rest on the same
 * numbers.
 */
#include "Presentation/Menu/SeasonPassMenu/View/SeasonPassModals.h"

#include <algorithm>

#include "Core/Format.h"
#include "Core/Log.h"
#include "Engine/Animation/Tweens.h"
#include "Presentation/Common/View/LongPress.h"

namespace Vorlan::Presentation::Menu::SeasonPassMenu::View {

VORLAN_COMPONENT(SeasonPassDetailItemCell);
VORLAN_COMPONENT(ModalSeasonPassDetail);
VORLAN_COMPONENT(CrystalView);
VORLAN_COMPONENT(ModalSeasonPassRankUp);

// The detail.

void SeasonPassDetailItemCell::SetData(const Domain::Item::Model::Reward& reward) {
  itemIcon_->SetIcon(reward.Item);
  // A reward without an item gets a blank name, while its amount is still written.
  nameText_->SetText(reward.Item ? reward.Item->Name() : "");
  amountText_->SetText(Format("×{0}", reward.Amount));
}

void ModalSeasonPassDetail::OnInitialize(Model::ModalSeasonPassDetailParameters& parameters) {
  descriptionText_->SetText(parameters.DetailModel.Description);
  for (const auto& reward : parameters.DetailModel.RewardList) {
    cellTemplate_->Instantiate<SeasonPassDetailItemCell>(*cellParent_).SetData(reward);
  }
}

// The rank-up.

void CrystalView::SetData(int cost, int beforeHaveFree, int beforeHavePurchase, int afterHaveFree, int afterHavePurchase) {
  // The arguments come free first, but the detail texts print paid first. All five are plain ints,
  // so a swapped pair would compile and show the wrong balance.
  costText_->SetText(Format("{0}", cost));
  beforeTotalText_->SetText(Format("{0}", beforeHaveFree + beforeHavePurchase));
  const int afterTotal = afterHaveFree + afterHavePurchase;
  // A total below 0 means that the price exceeds both balances together, and the colour marks it.
  afterTotalText_->SetText(afterTotal < 0 ? Format("<color=#817BFF>{0}</color>", afterTotal) : Format("{0}", afterTotal));
  beforeDetailText_->SetText(Format("(有償:{0} 無償:{1}", beforeHavePurchase, beforeHaveFree));
  afterDetailText_->SetText(Format("有償:{0} 無償:{1})", afterHavePurchase, afterHaveFree));
}

// Adds the entries from NowRank up to, but not including, targetRank. Going from rank 3 to 5 adds
// the entries of ranks 3 and 4; a target equal to NowRank costs 0, and a rank without an entry
// adds nothing.
int ModalSeasonPassRankUp::CostOf(const Model::RankUpOffer& offer, int targetRank) {
  int cost = 0;
  for (int rank = offer.NowRank; rank < targetRank; ++rank) {
    const auto found = std::ranges::find(offer.RankUpList, rank, &Model::SeasonPassRankUpModel::Rank);
    if (found != offer.RankUpList.end()) cost += found->Cost;
  }
  return cost;
}

ModalSeasonPassRankUp::Crystals ModalSeasonPassRankUp::After(int free, int paid, int cost) {
  // With 100 free and 50 paid, a cost of 80 leaves {20, 50}, 120 leaves {0, 30}, and 200 leaves
  // {-50, 0}: the shortfall is carried in the free part, so the sum of both is right in every
  // case.
  if (free >= cost) return {free - cost, paid};
  // Paid diamonds make up what the free ones lack; only a shortfall of both goes below 0.
  if (cost <= free + paid) return {0, free + paid - cost};
  return {free + paid - cost, 0};
}

void ModalSeasonPassRankUp::OnStart() {
  ModalBase::OnStart();
  okButton_->OnClick().Subscribe(lifetime_, [this] {
    if (isRequesting_ || !parameters_) return;
    // One rank-up at a time: OK stays off until the answer.
    isRequesting_ = true;
    okButton_->SetInteractable(false);
    // Sent last, so that an answer arriving during this call finds the request already marked and
    // can clear it.
    rankUp_.OnNext(targetRank_);
  });
  minusButton_->OnClick().Subscribe(lifetime_, [this] { Step(-1); });
  plusButton_->OnClick().Subscribe(lifetime_, [this] { Step(1); });
}

void ModalSeasonPassRankUp::OnInitialize(Model::ModalSeasonPassRankUpParameters& parameters) {
  parameters_ = &parameters;
  targetRank_ = parameters.NowRank;
  // The maximum below needs at least one entry, so an empty list is handled apart: the target then
  // cannot leave the current rank.
  if (parameters.RankUpList.empty()) {
    Log::Error("The season pass offers no ranks to buy.");
    maxRank_ = parameters.NowRank;
  } else {
    maxRank_ = std::ranges::max(parameters.RankUpList, {}, &Model::SeasonPassRankUpModel::Rank).Rank;
  }
  // The upper end is at least one above the current rank, so the gauge never has an empty range:
  // at rank 10 with a maximum of 10 it runs from 10 to 11.
  rankGauge_->SetRange(static_cast<float>(parameters.NowRank), static_cast<float>(std::max(maxRank_, parameters.NowRank + 1)));
  rankGauge_->SetValueWithoutNotify(static_cast<float>(parameters.NowRank));
  beforeRankText_->SetText(Format("{0}", parameters.NowRank));
  // Without a wallet both balances count as 0.
  const int free = parameters.Wallet ? parameters.Wallet->FreeDiamond.Value() : 0;
  const int paid = parameters.Wallet ? parameters.Wallet->PaidDiamond.Value() : 0;
  crystalView_->SetData(0, free, paid, free, paid);
  // The target is still the current rank, so there is nothing to buy until a step is taken.
  okButton_->SetInteractable(false);
  afterRankText_->SetText(Format(AfterRankText, targetRank_, maxRank_));
  descriptionText_->SetText(Format(DescriptionText, maxRank_));
}

void ModalSeasonPassRankUp::Step(int step) {
  if (!parameters_) return;
  const int candidate = targetRank_ + step;
  // A step past either end is dropped and leaves the view as it was.
  if (candidate < parameters_->NowRank || candidate > maxRank_) return;
  targetRank_ = candidate;
  UpdateView();
}

// Reads the wallet anew on each call, so the balances shown follow it. It dereferences parameters_
// unchecked and therefore needs OnInitialize to have run.
void ModalSeasonPassRankUp::UpdateView() {
  const int free = parameters_->Wallet ? parameters_->Wallet->FreeDiamond.Value() : 0;
  const int paid = parameters_->Wallet ? parameters_->Wallet->PaidDiamond.Value() : 0;
  const int cost = CostOf(*parameters_, targetRank_);
  // The affordability test agrees with After: free + paid >= cost holds exactly when neither
  // remainder is negative.
  okButton_->SetInteractable(!isRequesting_ && targetRank_ != parameters_->NowRank && free + paid >= cost);
  rankGauge_->SetValueWithoutNotify(static_cast<float>(targetRank_));
  afterRankText_->SetText(Format(AfterRankText, targetRank_, maxRank_));
  const Crystals after = After(free, paid, cost);
  crystalView_->SetData(cost, free, paid, after.free, after.paid);
}

void ModalSeasonPassRankUp::EndRankUp() {
  // Cleared before the update, which would otherwise keep OK off. The chosen target is kept, so
  // the same purchase can be tried again.
  isRequesting_ = false;
  UpdateView();
}

}  // namespace Vorlan::Presentation::Menu::SeasonPassMenu::View
