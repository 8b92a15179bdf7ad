#pragma once

#include <string>

#include "Domain/BattleReward/BattleReward.h"
#include "Presentation/BattleReward/View/ResultRewardLists.h"
#include "Presentation/BattleReward/View/ResultUnitList.h"

namespace Vorlan::Presentation::BattleReward::View {

/// A won battle as its screens show it. It must outlive them.
struct WonBattle {
  Domain::InGame::Model::VictoryDetail Detail;
  Domain::SceneDTO::ToInGameDTO Battle;
  /// As it stands after the battle; null when it is no longer listed.
  Domain::Quest::Model::QuestPtr Quest;

  [[nodiscard]] bool IsNewRecord() const { return !Detail.IsContinue && Detail.LatestRecord < Detail.PrevRecord; }
  /// "Main_1_2". The tutorials wait for objects that are named with it.
  [[nodiscard]] std::string StageName() const;
};

/// The result of a battle, an automatic quest or a skip: two pages, and then the buttons that leave it.
class ResultRewards final : public Engine::Component {
 public:
  void Construct(Domain::BattleReward::UseCase::IShowQuestMissions& missions) { missions_ = &missions; }

  /// Ends when the player leaves.
  Routine ShowAsync(const WonBattle& won);
  [[nodiscard]] bool IsReturnToQuestSelect() const { return isReturnToQuestSelect_; }
  /// Once everything has been shown.
  [[nodiscard]] Stream<> OnFinalButtons() const { return finished_; }
  [[nodiscard]] Stream<> OnReBattle() const { return reBattleButton_->OnClick(); }

 private:
  void ShowHeader(const WonBattle& won);
  Routine ShowRewards(const WonBattle& won);
  void ShowFinalButtons(const WonBattle& won);

  Engine::Ref<Engine::Label> questName_{this, "questName"};
  Engine::RefList<Engine::SceneObject> ranks_{this, "ranks"};
  Engine::Ref<Engine::Label> clearTime_{this, "clearTime"};
  Engine::Ref<Engine::SceneObject> newRecord_{this, "newRecord"};
  Engine::Ref<Engine::SceneObject> warningRecord_{this, "warningRecord"};
  Engine::Ref<ResultUnitList> unitList_{this, "unitList"};
  Engine::Ref<ResultRewardItemList> rewardItemList_{this, "rewardItemList"};
  Engine::Ref<ResultRewardSubskillList> rewardSubskillList_{this, "rewardSubskillList"};
  Engine::Ref<ResultPoint> point_{this, "point"};
  Engine::Ref<Engine::Button> helpButton_{this, "helpButton"};
  Engine::Ref<Engine::Button> switchViewButton_{this, "switchViewButton"};
  Engine::Ref<Engine::Button> nextButton_{this, "nextButton"};
  Engine::Ref<Engine::Button> toHomeButton_{this, "toHomeButton"};
  Engine::Ref<Engine::Button> reBattleButton_{this, "reBattleButton"};
  Engine::Ref<Engine::Button> toQuestSelectButton_{this, "toQuestSelectButton"};
  Engine::Ref<Engine::Button> closeButton_{this, "closeButton"};
  Engine::Ref<Engine::SceneObject> remainingReBattleRoot_{this, "remainingReBattleRoot"};
  Engine::Ref<Engine::Label> remainingReBattleCount_{this, "remainingReBattleCount"};
  Engine::Ref<Engine::SceneObject> disabledReBattleButton_{this, "disabledReBattleButton"};

  Domain::BattleReward::UseCase::IShowQuestMissions* missions_ = nullptr;
  bool isReturnToQuestSelect_ = false;
  Subject<> finished_;
};

}  // namespace Vorlan::Presentation::BattleReward::View
