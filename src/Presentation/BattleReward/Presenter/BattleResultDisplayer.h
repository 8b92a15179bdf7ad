#pragma once

#include "Domain/InGame/UseCase/Flow/ResultPorts.h"
#include "Domain/Notification/UseCase/PopUpQueues.h"
#include "Presentation/BattleReward/Presenter/Continue.h"
#include "Presentation/BattleReward/View/Victory.h"
#include "Presentation/InGame/View/InGameSoundPlayer.h"

namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Presentation::BattleReward::Presenter {

/// Shows how the battle ended, and after a win leaves for the home scene by way of the quest's closing story.
class BattleResultDisplayer final : public Domain::InGame::UseCase::IBattleResultDisplayer, public Subscriber {
 public:
  struct Services {
    const Domain::SceneDTO::ToInGameDTO& battle;
    const Domain::Quest::UseCase::IQuestService& quests;
    App::Scenario::IAdventureManager& story;
    App::Sound::ISoundPlayer& sounds;
    InGame::View::InGameSoundPlayer& battleMusic;
    /// These two have been held back since the battle's end.
    Domain::Notification::UseCase::IUnitNewGetNotificationDisplayer& newUnits;
    Domain::Notification::UseCase::IGadgetAwakingLevelUpNotificationDisplayer& gadgetLevels;
    const FrameLoop& loop;
  };

  BattleResultDisplayer(View::IVictory& victory, Continue& defeats, const Services& services);

  void DisplayVictoryResult(const Domain::InGame::Model::VictoryDetail& detail) override;
  void DisplayDefeatResult() override { defeats_.ShowDefeat(); }

 private:
  Routine ShowVictory(View::WonBattle won);

  View::IVictory& victory_;
  Continue& defeats_;
  Services use_;
};

}  // namespace Vorlan::Presentation::BattleReward::Presenter
