#pragma once

#include "Domain/Notification/UseCase/PopUpQueues.h"
#include "Presentation/BattleReward/View/ResultRewards.h"
#include "Presentation/Menu/QuestMenu/View/QuestMission.h"

namespace Vorlan::Presentation::BattleReward::View {

/// The pop-ups that a result holds back until its rewards and their buttons show.
struct HeldPopUps {
  Domain::Notification::UseCase::IUnitNewGetNotificationDisplayer& newUnits;
  Domain::Notification::UseCase::IGadgetAwakingLevelUpNotificationDisplayer& gadgetLevels;

  void SetIsActive(bool isActive) const {
    newUnits.SetIsActive(isActive);
    gadgetLevels.SetIsActive(isActive);
  }
};

/// What follows a win: the banner with the quest's stars, its missions, a new record and then the result. It is shown once.
class Victory final : public Engine::Component {
 public:
  static constexpr const char* VictoryStartStateName = "Result_Victory_Start";
  static constexpr const char* VictoryTransitionStateName = "Result_Victory_Transition";
  static constexpr const char* VictoryEndStateName = "Result_Victory_End";
  static constexpr const char* ResultMissionStateName = "Result_Mission";
  static constexpr const char* VictoryBgEndStateName = "Result_Victory_BgEnd";
  static constexpr const char* ClearRankGetStateName = "Result_ClearRank_Get";
  static constexpr const char* ClearRankTransitionStateName = "Result_ClearRank_Transition";
  static constexpr const char* ClearRankEndStateName = "Result_ClearRank_End";

  void Construct(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }

  /// A battle's own victory. Ends when the player leaves the result.
  Routine ShowInGameResult(const WonBattle& won) { return Show(won); }
  /// A victory shown at home, for a battle that nobody watched: once the rewards and their buttons show, the held pop-ups may
  /// appear and `backClose` runs; `close` runs when the player leaves the result, after which the routine ends.
  Routine ShowHomeResult(const WonBattle& won, HeldPopUps held, std::function<void()> close, std::function<void()> backClose);
  [[nodiscard]] IResultRewards& Result() const { return *resultRewards_; }

 private:
  Routine Show(const WonBattle& won);
  Routine ShowClearRanks(const Domain::InGame::Model::VictoryDetail& detail);
  void PrefetchClearRanks(const Domain::InGame::Model::VictoryDetail& detail);
  Routine ShowMissions(const Domain::Quest::Model::Quest& quest);
  Engine::Animator& Reveal(std::size_t rank);

  Engine::Ref<Engine::Animator> banner_{this, "banner"};
  Engine::RefList<Engine::Animator> clearRanks_{this, "clearRanks"};
  Engine::Ref<Engine::Animator> missionPanel_{this, "missionPanel"};
  Engine::RefList<Menu::QuestMenu::View::QuestMission> missions_{this, "missions"};
  Engine::Ref<Engine::SceneObject> blackScreen_{this, "blackScreen"};
  Engine::Ref<NewRecordEffect> newRecordEffect_{this, "newRecordEffect"};
  Engine::Ref<ResultRewards> resultRewards_{this, "resultRewards"};
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  std::function<void()> close_;
};
using IVictory = Victory;

}  // namespace Vorlan::Presentation::BattleReward::View
