/*
 * Runs the standard sheet: SetData rebuilds a cell per day and loads the background, Show reveals
 * the days and times today's stamp, and UpdateAdReward stamps an advert's reward on the cells
 * already built. Icons report to their cell and cells to the sheet, each level firing once its
 * count is reached. SetData must come before Show, which works from the stored model and cells.
 */
#include "Presentation/LoginBonus/View/NormalLoginBonus.h"

#include "Core/Format.h"
#include "Core/FrameLoop.h"

namespace Vorlan::Presentation::LoginBonus::View {

VORLAN_COMPONENT(LoginBonusRewardCell);
VORLAN_COMPONENT(NormalLoginBonus);

void LoginBonusRewardCell::SetData(const Model::LoginBonusRewardCellModel& model) {
  counting_.Clear();
  assetCompleteCount_ = 0;
  // Subscribed before the icons get their data, so a picture that completes during SetData is
  // still counted.
  normal_->OnCompleteAsset().Subscribe(counting_, [this] { Count(); });
  adReward_->OnCompleteAsset().Subscribe(counting_, [this] { Count(); });
  BaseLoginBonusRewardCell::SetData(model);
  dayText_->SetText(Format("{0}日目", model.Days));
  normal_->SetData(model.Normal);
  if (model.AdReward) {
    adReward_->SetData(*model.AdReward);
  } else {
    // A day without an advert reward has nothing to wait for there.
    adReward_->Object().SetActive(false);
    Count();
  }
  for (Engine::SceneObject& effect : todayRewardEffect_) effect.SetActive(model.IsTodayReward);
}

void LoginBonusRewardCell::Count() {
  // Equality rather than "at least" makes this fire once per SetData, even if a further report
  // arrives.
  if (++assetCompleteCount_ == EXPECTED_ASSET_COUNT) completed_.OnNext();
}

void LoginBonusRewardCell::Show() {
  normal_->Show(model_.IsTodayReward);
  if (model_.AdReward) adReward_->Show(model_.IsTodayReward);
}

void NormalLoginBonus::Awake() {
  closeButton_->Object().SetActive(false);
  // The id is read at the click, so it belongs to the model set last.
  adSkipEffectView_->OnAdPlayButtonClicked().Subscribe(lifetime_, [this] { playAd_.OnNext(model_.LoginBonusSettingId); });
  adSkipEffectView_->OnAdSkipButtonClicked().Subscribe(lifetime_, [this] { adPass_.OnNext(model_.LoginBonusSettingId); });
}

std::vector<BaseLoginBonusRewardCell*> NormalLoginBonus::Cells() const { return Existing(cells_); }

void NormalLoginBonus::SetData(const Model::LoginBonusTopViewModel& model) {
  model_ = model;
  // Ends the old cells' subscriptions before they are destroyed and the count restarts.
  cellsLifetime_.Clear();
  for (const auto& cell : cells_) {
    if (cell) cell->Object().Destroy();
  }
  cells_.clear();
  assetCompleteCount_ = 0;
  const std::size_t total = model.LoginBonusRewardCellModels.size();
  for (const Model::LoginBonusRewardCellModel& day : model.LoginBonusRewardCellModels) {
    auto& cell = cell_->Instantiate<LoginBonusRewardCell>(*cellParent_);
    cells_.emplace_back(cell);
    cell.OnReceived().Subscribe(cellsLifetime_, [this](const Model::LoginBonusRewardModel&) {
      if (model_.IsComplete) {
        ShowBand("Show");
      } else {
        HideBand();
      }
    });
    // Compares with the model's day count, not cells_.size(): with 3 days, a first cell that is
    // ready at once would match a size of 1 and report too early.
    cell.OnCompleteAsset().Subscribe(cellsLifetime_, [this, total] {
      if (++assetCompleteCount_ == static_cast<int>(total)) completed_.OnNext();
    });
    cell.SetData(day);
  }
  adSkipEffectView_->SetButtonInteractable(model.IsAdRewardReceive);
  LoadBackground(Format("login_bonus_bg_{0}", model.LoginBonusSheetGroup.BackGroundId), [this, total] {
    closeButton_->Object().SetActive(model_.IsLogin);
    adSkipEffectView_->Initialize(model_.IsPassEffect);
    // A sheet without days has no pictures to wait for.
    if (total == 0) completed_.OnNext();
  });
}

void NormalLoginBonus::UpdateBand() {
  if (!model_.IsComplete) return HideBand();
  if (!model_.IsLogin) ShowBand("Finish");
}

void NormalLoginBonus::Show(bool visible) {
  Object().SetActive(visible);
  if (!visible) return;
  animation_.Clear();
  BaseLoginBonusRewardCell* today = model_.IsLogin ? TodayCell() : nullptr;
  if (!model_.IsLogin) UpdateBand();
  // At a login, today's cell is left out here and stamped by the timer: with days 1 to 5 and today
  // 3, days 1, 2, 4 and 5 show at once and 3 follows after half a second.
  for (BaseLoginBonusRewardCell* cell : Cells()) {
    if (cell != today) cell->Show();
  }
  if (!today) return;
  // A handle, because SetData may destroy the cell before the timer fires.
  const Engine::Handle<BaseLoginBonusRewardCell> target(today);
  Loop().Timer(0.5F).Subscribe(animation_, [target] {
    if (target) target->ShowTodayGet();
  });
  Loop().Timer(1.0F).Subscribe(animation_, [this] {
    if (model_.IsComplete) ShowBand("Finish");
  });
}

void NormalLoginBonus::UpdateAdReward(const Model::LoginBonusTopViewModel& model,
                                      const Model::LoginBonusAdRewardGroupModel& granted) {
  // Stored before the stamp plays, since the handler for its end reads IsComplete from here to
  // choose between showing and hiding the band.
  model_ = model;
  for (const auto& cell : cells_) {
    if (cell && cell->SequenceNum == granted.SequenceNum) {
      cell->PlayAdRewardGet();
      break;
    }
  }
  adSkipEffectView_->SetButtonInteractable(false);
}

}  // namespace Vorlan::Presentation::LoginBonus::View
