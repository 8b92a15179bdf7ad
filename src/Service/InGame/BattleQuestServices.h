/*
 * Adapts repositories, stores and hand-over data to the interfaces through which a battle asks
 * about its quest, reports its outcome, looks up earlier progress and learns its tutorial state.
 * Most methods forward to an object held by reference, so their answers follow that object's state
 * at the time of the call, and those objects must outlive the services. QuestRecordService finds
 * its quest through the IQuest interface, which QuestService implements, while ApiService reads
 * the quest repository directly.
 */
#pragma once

#include <utility>

#include "Core/Lifetime.h"
#include "Data/InGame/Repositories.h"
#include "Domain/InGame/Model/Flow/BattleResultConnect.h"
#include "Domain/InGame/Model/Flow/InGameTutorialState.h"
#include "Domain/InGame/Model/Flow/Quest.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"

namespace Vorlan::Data::Repository {
// Forward declarations are enough for the references kept below; the .cpp includes the full types
// before it calls into them.
class BattleRepository;
}
namespace Vorlan::Data::DataStore::User {
class QuestStores;
}

namespace Vorlan::Service::InGame {

// The ports through which a battle knows its quest and reaches the server.

namespace Battle = Domain::InGame::Model;
using Data::InGame::Repository::IQuestRepository;

/// The quest being played.
class QuestService final : public Battle::IQuest {
 public:
  // The team id is taken once, on construction, and a hand-over without a deck gives 0. A deck set
  // on the hand-over afterwards does not change it, unlike the other values, which are asked of
  // the repository on each call.
  QuestService(IQuestRepository& quest, const Domain::SceneDTO::ToInGameDTO& handOver)
      : quest_(quest), teamId_(handOver.OutGameDeck ? handOver.OutGameDeck->ID() : 0) {}

  [[nodiscard]] Battle::QuestType QuestType() const override { return quest_.QuestType(); }
  [[nodiscard]] int QuestId() const override { return quest_.QuestId(); }
  [[nodiscard]] int ChapterId() const override { return quest_.ChapterId(); }
  [[nodiscard]] Battle::QuestClearType ClearType() const override { return quest_.ClearType(); }
  [[nodiscard]] int Life() const override { return quest_.Life(); }
  [[nodiscard]] int LimitTime() const override { return quest_.LimitTime(); }
  [[nodiscard]] int StaminaCost() const override { return quest_.StaminaCost(); }
  [[nodiscard]] int TeamId() const override { return teamId_; }
  [[nodiscard]] int QuestContinueSettingId() const override { return quest_.QuestContinueSettingId(); }

  [[nodiscard]] bool IsContinuePossible() const override { return quest_.IsContinuePossible(); }
  [[nodiscard]] int MovieContinueableCount() const override { return quest_.MovieContinueableCount(); }
  [[nodiscard]] int MovieContinuedCount() const override { return quest_.MovieContinuedCount(); }
  [[nodiscard]] int DiamondContinueableCount() const override { return quest_.DiamondContinueableCount(); }
  [[nodiscard]] int DiamondContinuedCount() const override { return quest_.DiamondContinuedCount(); }
  [[nodiscard]] int DiamondContinueCost() const override { return quest_.DiamondContinueCost(); }
  [[nodiscard]] bool CanContinueAd() const override { return quest_.CanContinueAd(); }
  [[nodiscard]] bool CanContinueDiamond() const override { return quest_.CanContinueDiamond(); }

  // The callbacks come by value and are moved on. This layer adds no handling of its own to
  // success or failure, here or in the three calls below.
  void Retire(Callback succeeded, Callback failed) override { quest_.Retire(std::move(succeeded), std::move(failed)); }
  void Retry(Callback succeeded, Callback failed) override { quest_.Retry(std::move(succeeded), std::move(failed)); }
  void ContinueAd(Callback succeeded, Callback failed) override { quest_.ContinueAd(std::move(succeeded), std::move(failed)); }
  void ContinueDiamond(Callback succeeded, Callback failed) override {
    quest_.ContinueDiamond(std::move(succeeded), std::move(failed));
  }

 private:
  IQuestRepository& quest_;
  int teamId_;
};

/// Sends a win, with the continues that it took, or a retry to the endpoint of the quest's kind.
class ApiService final : public Battle::IBattleResultConnect {
 public:
  // The quest is consulted just for its continue counts. The type that selects the endpoint comes
  // from the caller with each request and is not compared with the quest's own.
  ApiService(Data::Repository::BattleRepository& battles, const IQuestRepository& quest) : battles_(battles), quest_(quest) {}

  void RequestWinBattle(Battle::QuestType questType, std::int64_t life, int recordTime, int enemyDefeatCount,
                        ResultCallback succeeded, Callback failed) override;
  void RequestRetryBattle(Battle::QuestType questType, Callback succeeded, Callback failed) override;

 private:
  Data::Repository::BattleRepository& battles_;
  const IQuestRepository& quest_;
  // Both requests are made on this lifetime, which the service owns, so callers pass none.
  Lifetime lifetime_;
};

/// Reads the player's progress from the stores of the quest's kind. Cycle events keep no best time.
class QuestRecordService final : public Battle::IQuestRecord {
 public:
  QuestRecordService(const Data::DataStore::User::QuestStores& stores, const Battle::IQuest& quest)
      : stores_(stores), quest_(quest) {}

  [[nodiscard]] std::optional<int> RecordTime() const override;
  // An empty optional means that there is no row for the quest. A row without cleared missions
  // gives an empty vector instead, so a caller can tell the two apart.
  [[nodiscard]] std::optional<std::vector<int>> ClearMissions() const override;

 private:
  const Data::DataStore::User::QuestStores& stores_;
  // Asked again on every lookup, so a result belongs to the quest that is current at that time.
  const Battle::IQuest& quest_;
};

/// Tells a guided battle from the one that the first-run tutorial leaves to the player.
class InGameTutorialState final : public Battle::IInGameTutorialState {
 public:
  // Splits a running tutorial in two: with quest id 4 IsRunningFreeTutorial is true and
  // IsRunningTutorial false, with quest id 3 the reverse. While no tutorial runs, both are false.
  static constexpr int FreeTutorialQuestId = 4;

  InGameTutorialState(const Domain::Tutorial::System::UseCase::ITutorialSystem& tutorial,
                      const Domain::SceneDTO::ToInGameDTO& handOver)
      : tutorial_(tutorial), handOver_(handOver) {}

  // Narrower than the tutorial system's method of the same name, as it excludes the free quest.
  // Code that means either phase has to test both methods.
  [[nodiscard]] bool IsRunningTutorial() const override {
    return tutorial_.IsRunningTutorial() && QuestId() != FreeTutorialQuestId;
  }
  [[nodiscard]] bool IsRunningFreeTutorial() const override {
    return tutorial_.IsRunningTutorial() && QuestId() == FreeTutorialQuestId;
  }
  // Goes by the quest type alone and does not ask whether the tutorial system reports a running
  // tutorial.
  [[nodiscard]] bool IsIntroTutorial() const override {
    return handOver_.Quest->QuestTypeProperty() == Battle::QuestType::IntroTutorial;
  }
  // Read from the hand-over at call time, so handOver_.Quest must be set before this method or one
  // that relies on it is called.
  [[nodiscard]] int QuestId() const override { return handOver_.Quest->QuestIdProperty(); }

 private:
  const Domain::Tutorial::System::UseCase::ITutorialSystem& tutorial_;
  const Domain::SceneDTO::ToInGameDTO& handOver_;
};

}  // namespace Vorlan::Service::InGame
