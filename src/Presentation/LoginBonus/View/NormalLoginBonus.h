/*
 * Shows a login bonus as days built from a cell template, where a day holds its normal reward and
 * an advert's extra one. SetData fills the sheet, Show reveals it, and UpdateAdReward takes an
 * advert's granted rewards once the sheet is already filled. Both classes count finished assets in
 * a member of their own, the cell for its icons and the sheet for its cells.
 */
#pragma once

#include <vector>

#include "Engine/Template/Template.h"
#include "Presentation/LoginBonus/View/LoginBonusSheet.h"
#include "Presentation/UsefulPass/View/AdSkipEffectView.h"

namespace Vorlan::Presentation::LoginBonus::View {

/// A day of the standard layout, with its reward and its advert's.
class LoginBonusRewardCell final : public BaseLoginBonusRewardCell {
 public:
  static constexpr int EXPECTED_ASSET_COUNT = 2;

  void SetData(const Model::LoginBonusRewardCellModel& model) override;
  void Show() override;
  void ShowTodayGet() override { normal_->ShowGetAnimation(); }
  void PlayAdRewardGet() { adReward_->ShowGetAnimation(); }
  [[nodiscard]] Stream<Model::LoginBonusRewardModel> OnReceived() const {
    // Both icons feed one stream, so a day whose normal and advert animations both run to the end
    // delivers two rewards, and a subscriber must not take the first as the last.
    return normal_->OnFinishGetAnimation().Merge(adReward_->OnFinishGetAnimation());
  }
  [[nodiscard]] Stream<> OnCompleteAsset() const { return completed_; }

 private:
  void Count();

  Engine::Ref<Engine::Label> dayText_{this, "dayText"};
  Engine::Ref<LoginBonusItemIcon> normal_{this, "normal"};
  Engine::Ref<LoginBonusItemIcon> adReward_{this, "adReward"};
  Engine::RefList<Engine::SceneObject> todayRewardEffect_{this, "todayRewardEffect"};
  int assetCompleteCount_ = 0;
  Lifetime counting_;
  Subject<> completed_;
};

/// The standard layout: a row of days, each with an advert's extra reward.
class NormalLoginBonus final : public LoginBonusSheet {
 public:
  void Show(bool visible) override;
  void SetData(const Model::LoginBonusTopViewModel& model) override;
  void UpdateAdReward(const Model::LoginBonusTopViewModel& model, const Model::LoginBonusAdRewardGroupModel& granted);
  [[nodiscard]] Stream<int> OnPlayAd() const { return playAd_; }
  [[nodiscard]] Stream<int> OnAdPass() const { return adPass_; }

 private:
  void Awake() override;
  // Hands the cells out by their base type, so that code shared between layouts need not know this
  // cell class.
  [[nodiscard]] std::vector<BaseLoginBonusRewardCell*> Cells() const override;
  void UpdateBand();

  Engine::Ref<Engine::SceneObject> cellParent_{this, "cellParent"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<UsefulPass::View::AdSkipEffectView> adSkipEffectView_{this, "adSkipEffectView"};
  std::vector<Engine::Handle<LoginBonusRewardCell>> cells_;
  int assetCompleteCount_ = 0;
  Lifetime cellsLifetime_;
  Subject<int> playAd_;
  Subject<int> adPass_;
};

}  // namespace Vorlan::Presentation::LoginBonus::View
