#pragma once

#include <functional>
#include <vector>

#include "Engine/Template/Template.h"
#include "Presentation/LoginBonus/View/LoginBonusSheet.h"
#include "Presentation/Unit/View/UISkeletonUnit.h"

namespace Vorlan::Presentation::LoginBonus::View {

/// A day of the path layout. Day 0 is the path's start and holds no reward.
class SortieLoginBonusCell final : public BaseLoginBonusRewardCell {
 public:
  void SetData(const Model::LoginBonusRewardCellModel& model) override;
  void Show() override { reward_->Show(model_.IsTodayReward); }
  void ShowTodayGet() override { reward_->ShowGetAnimation(); }
  void ShowTodayCellEffect() override { cellEffect_->SetActive(true); }
  [[nodiscard]] Stream<Model::LoginBonusRewardModel> OnReceived() const { return reward_->OnFinishGetAnimation(); }
  [[nodiscard]] Stream<> OnCompleteAsset() const { return reward_->OnCompleteAsset(); }

 private:
  void Awake() override { cellEffect_->SetActive(false); }

  Engine::Ref<LoginBonusItemIcon> reward_{this, "reward"};
  Engine::Ref<Engine::Label> onDayText_{this, "onDayText"};
  Engine::Ref<Engine::Label> offDayText_{this, "offDayText"};
  Engine::Ref<Engine::SceneObject> onCell_{this, "onCell"};
  Engine::Ref<Engine::SceneObject> offCell_{this, "offCell"};
  Engine::Ref<Engine::SceneObject> dayParents_{this, "DayParents"};
  Engine::Ref<Engine::SceneObject> startObject_{this, "startObject"};
  Engine::Ref<Engine::SceneObject> cellEffect_{this, "cellEffect"};
  Engine::Ref<Engine::SceneObject> dayOn_{this, "dayOn"};
  Engine::Ref<Engine::SceneObject> dayOff_{this, "dayOff"};
  Engine::Field<std::string> dayTextFormat_{this, "dayTextFormat", "<sprite name=\"{0}\">"};
};

/// A stretch of the path between two days.
class SortieCellLine final : public Engine::Component {
 public:
  void Set(Vector2 start, Vector2 end);

 private:
  Engine::Field<float> lineWidth_{this, "lineWidth", 30};
};

/// The path layout: days on a picture, joined from a start, where a hero's figure moves on a day each login and strikes the foe
/// at the end.
class SortieLoginBonus final : public LoginBonusSheet {
 public:
  void Show(bool visible) override;
  void SetData(const Model::LoginBonusTopViewModel& model) override;
  [[nodiscard]] Stream<Model::LoginBonusRewardModel> OnReceiveReward() const { return received_; }

 private:
  void Awake() override { HideBand(); }
  [[nodiscard]] std::vector<BaseLoginBonusRewardCell*> Cells() const override;
  void Build();
  void PlaceFigures();
  /// Puts a figure, once loaded, at its place: the hero faces right and the foe left.
  Unit::View::UISkeletonUnit* Stand(const Engine::TemplatePtr& figure, Engine::SceneObject& place, bool isRight);
  /// The hero vanishes, appears at the day's cell and then does what `arrived` says.
  void Relocate(Vector2 goal, std::function<void()> arrived);
  void CountCompletion();
  void GetReward(const Model::LoginBonusRewardModel& reward);
  [[nodiscard]] Vector2 PositionOf(int index) const;

  Engine::Ref<Engine::SceneObject> cellParent_{this, "cellParent"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<Engine::SceneObject> lineParent_{this, "lineParent"};
  Engine::TemplateRef line_{this, "line"};
  Engine::Ref<Engine::SceneObject> startCell_{this, "startCell"};
  Engine::Ref<Common::View::ContentImage> logoImage_{this, "logoImage"};
  Engine::Ref<Engine::SceneObject> unit_{this, "unit"};
  Engine::Ref<Engine::SceneObject> enemy_{this, "enemy"};
  Engine::Field<float> unitScale_{this, "unitScale", 0.8F};
  /// How far above a cell's centre the figures' feet are, so that they stand on it rather than over its reward.
  Engine::Field<float> figureLift_{this, "figureLift", 44};
  Engine::Handle<Unit::View::UISkeletonUnit> unitFigure_;
  Engine::Handle<Unit::View::UISkeletonUnit> enemyFigure_;
  std::vector<Engine::Handle<SortieLoginBonusCell>> cells_;
  int assetCompleteCount_ = 0;
  int loadCompleteCount_ = 0;
  Lifetime cellsLifetime_;
  Subject<Model::LoginBonusRewardModel> received_;
};

}  // namespace Vorlan::Presentation::LoginBonus::View
