#pragma once

#include <functional>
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

/// One of the quest's three stars: lit when its mission is cleared, dull otherwise.
class ResultRankCell final : public Engine::Component {
 public:
  void Show(bool isCleared) {
    on_->SetActive(isCleared);
    off_->SetActive(!isCleared);
  }

 private:
  Engine::Ref<Engine::SceneObject> on_{this, "on"};
  Engine::Ref<Engine::SceneObject> off_{this, "off"};
};

/// What the result tells those that leave it or play the quest again.
class IResultRewards {
 public:
  virtual ~IResultRewards() = default;
  /// True when the player left by the quest-select button.
  [[nodiscard]] virtual bool IsReturnToQuestSelect() const = 0;
  /// Once everything has been shown.
  [[nodiscard]] virtual Stream<> OnFinalButtons() const = 0;
  /// The re-battle button; the stamina and the attempts left are checked by whoever answers it.
  [[nodiscard]] virtual Stream<> OnReBattle() const = 0;
  /// Where a refusal is shown.
  [[nodiscard]] virtual Engine::SceneObject& Object() const = 0;
};

/// The result of a battle, an automatic quest or a skip: two pages, and then the buttons that leave it.
class ResultRewards final : public Engine::Component, public IResultRewards {
 public:
  /// Attempts left, and the quest's maximum.
  static constexpr const char* REMAINING_REBATTLE_FORMAT = "<size=30>{0}</size>/{1}";
  /// The same when no attempt is left.
  static constexpr const char* REMAINING_REBATTLE_LIMIT_FORMAT = "<size=30><color=#5854DB>{0}</size></color>/{1}";

  void Construct(Domain::BattleReward::UseCase::IShowQuestMissions& missions) { missions_ = &missions; }
  /// For a result shown at home: it ends with the close button, and `backClose` runs once its buttons show.
  void SetHomeResult(std::function<void()> backClose) {
    isHomeResult_ = true;
    backClose_ = std::move(backClose);
  }

  /// Ends when the player leaves.
  Routine ShowAsync(const WonBattle& won);
  [[nodiscard]] bool IsReturnToQuestSelect() const override { return isReturnToQuestSelect_; }
  [[nodiscard]] Stream<> OnFinalButtons() const override { return finished_; }
  [[nodiscard]] Stream<> OnReBattle() const override { return reBattleButton_->OnClick(); }
  [[nodiscard]] Engine::SceneObject& Object() const override { return Component::Object(); }

 private:
  void ShowHeader(const WonBattle& won);
  Routine ShowRewards(const WonBattle& won);
  void ShowFinalButtons(const WonBattle& won);

  Engine::Ref<Engine::Label> questName_{this, "questName"};
  Engine::RefList<ResultRankCell> ranks_{this, "ranks"};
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
  bool isHomeResult_ = false;
  std::function<void()> backClose_;
  Subject<> finished_;
};

}  // namespace Vorlan::Presentation::BattleReward::View
