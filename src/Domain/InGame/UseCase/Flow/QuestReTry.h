#pragma once

#include "Core/Lifetime.h"
#include "Domain/InGame/UseCase/Flow/ResultPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestServices.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Domain/Team/UseCase/TeamPorts.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Loads the battle's quest again. In a new battle, each hero keeps the event bonus that it had in this one.
class QuestReTry final : public IQuestReTry {
 public:
  QuestReTry(const SceneDTO::ToInGameDTO& handOver, Menu::QuestMenu::UseCase::IQuestService& quests,
             const Team::UseCase::ITeamService& teams, SceneDTO::IInGameLoader& loader)
      : handOver_(handOver), quests_(quests), teams_(teams), loader_(loader) {}

  void Do(bool isSaveDTO) override;

 private:
  void StartNewBattle();

  const SceneDTO::ToInGameDTO& handOver_;
  Menu::QuestMenu::UseCase::IQuestService& quests_;
  const Team::UseCase::ITeamService& teams_;
  SceneDTO::IInGameLoader& loader_;
  bool isConnecting_ = false;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::InGame::UseCase
