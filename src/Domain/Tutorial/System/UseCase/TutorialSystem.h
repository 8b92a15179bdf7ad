#pragma once

#include "App/SceneManager/ISceneSystem.h"
#include "Core/Container.h"
#include "Domain/Gadget/UseCase/IGadgetService.h"
#include "Domain/Notification/UseCase/BannerDisplayers.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/User/Model/UserPreferences.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {

/// Spares a player who arrives on this device with the first-run tutorial behind them the lessons on features they already use.
class VeteranCheck {
 public:
  VeteranCheck(Engine::Preferences& store, const Domain::Tutorial::Model::IReadTutorialFlags& flags,
               const Quest::UseCase::IQuestService& quests, const Unit::UseCase::IUnitService& units,
               const Gadget::UseCase::IGadgetService& gadgets)
      : store_(store), flags_(flags), quests_(quests), units_(units), gadgets_(gadgets) {}

  /// The device's note that the check has been made.
  static constexpr std::string_view CheckedKey = "FirstTutorialFlagsChecked";

  /// Acts once for each installation.
  void Do();

 private:
  [[nodiscard]] bool HasUnlocked(Quest::Model::QuestType type) const;

  Engine::Preferences& store_;
  const Domain::Tutorial::Model::IReadTutorialFlags& flags_;
  const Quest::UseCase::IQuestService& quests_;
  const Unit::UseCase::IUnitService& units_;
  const Gadget::UseCase::IGadgetService& gadgets_;
};

/// Starts and ends the first-run tutorial, and then starts the additional ones. A return to the title abandons a run; the next
/// start picks up from what was recorded. So does a guided battle lost, and the run then begins again as the player comes
/// back to Home, by the battle's way home or after another try at it.
class TutorialSystem final : public ITutorialSystem, public IInitializable, public Subscriber {
 public:
  struct Runners {
    ITutorialChecker& checker;
    const ITutorialCheckerObservable& checkerEvents;
    const ITutorialGroupObservable& groupEvents;
    ITutorialGroupsCreator& groups;
    IAdditionalTutorialGroup& additional;
    IAdditionalTutorialGroupsCreator& additionalGroups;
  };

  TutorialSystem(const Runners& runners, VeteranCheck& veteranCheck, ITutorialInputEnableManager& input,
                 Domain::Tutorial::Model::IWriteTutorialFlags& flags, User::Model::IWriteUserPreferences& preferences,
                 Notification::UseCase::IMissionClearedNotificationDisplayer& missionBanners,
                 const App::SceneManager::ISceneSystemObservable& sceneEvents)
      : runners_(runners),
        veteranCheck_(veteranCheck),
        input_(input),
        flags_(flags),
        preferences_(preferences),
        missionBanners_(missionBanners),
        sceneEvents_(sceneEvents) {}

  void Initialize() override;

  void CheckTutorialFlags() override { veteranCheck_.Do(); }
  bool TryStartTutorial() override;
  void StartAdditionalTutorial() override;
  [[nodiscard]] bool IsSummaryTutorialFinish() const override { return flags_.IsSummaryTutorialFinish(); }
  [[nodiscard]] bool IsRunningTutorial() const override { return flags_.IsRunningTutorial(); }
  [[nodiscard]] bool IsRunningAdditionalTutorial() const override { return flags_.IsRunningAdditionalTutorial(); }
  void LeaveLostBattle() override;

 private:
  void SetSpeedAt(const Stream<Model::TutorialGroupPtr>& event, Model::TutorialGroupType type, int speed);
  bool StartRun(bool isTransitionScene);
  void EndTutorial();
  void AbandonTutorial();

  Runners runners_;
  VeteranCheck& veteranCheck_;
  ITutorialInputEnableManager& input_;
  Domain::Tutorial::Model::IWriteTutorialFlags& flags_;
  User::Model::IWriteUserPreferences& preferences_;
  Notification::UseCase::IMissionClearedNotificationDisplayer& missionBanners_;
  const App::SceneManager::ISceneSystemObservable& sceneEvents_;
  bool isAdditionalTutorialActive_ = false;
  /// A run left at a lost battle, to begin again at the next arrival in Home.
  bool isResumedAtHome_ = false;
};

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
