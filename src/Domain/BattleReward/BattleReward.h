#pragma once

#include <memory>

#include "App/Modal/IModalSystem.h"
#include "App/Modal/ParametersOf.h"
#include "Core/Callback.h"
#include "Domain/Item/Model/Item.h"
#include "Domain/Menu/QuestMenu/Model/QuestParameters.h"
#include "Domain/Quest/UseCase/IQuestService.h"

namespace Vorlan::Domain::BattleReward::Model {

/// The question whether to pay for the same quest again.
struct BattleRestart {
  int Cost = 0;
  int BeforeStamina = 0;
  Completion<> OnApply;
};
using BattleRestartParameters = App::Modal::ParametersOf<"BattleReward/ModalBattleRestart", BattleRestart>;

/// An item of a result, named and pictured as the result gives it. Immutable.
class ResultRewardItem final : public Item::Model::AbstractItem {
 public:
  ResultRewardItem(int itemType, std::int64_t itemId, std::string name, std::string description, std::string atlasName,
                   std::string spriteName)
      : AbstractItem(static_cast<Item::Model::ItemType>(itemType), itemId, std::move(name), std::move(description),
                     {std::move(atlasName), std::move(spriteName)}) {}
};

}  // namespace Vorlan::Domain::BattleReward::Model

namespace Vorlan::Domain::BattleReward::UseCase {

/// Opens a quest's missions as they stand now.
class ShowQuestMissions {
 public:
  ShowQuestMissions(const Quest::UseCase::IQuestService& quests, App::Modal::IModalSystem& modals)
      : quests_(quests), modals_(modals) {}

  void Do(Master::Model::QuestType questType, int chapterId, int questId) {
    if (const auto quest = quests_.GetQuest(questType, chapterId, questId))
      modals_.Open(std::make_shared<Menu::QuestMenu::Model::QuestMissionParameters>(quest->QuestMissions));
  }

 private:
  const Quest::UseCase::IQuestService& quests_;
  App::Modal::IModalSystem& modals_;
};
using IShowQuestMissions = ShowQuestMissions;

}  // namespace Vorlan::Domain::BattleReward::UseCase
