#pragma once

#include <functional>

#include "Domain/Analytics/IAnalyticsSender.h"
#include "Domain/Home/UseCase/BattleResultPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestServices.h"
#include "Domain/Team/Model/Teams.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserAttribute.h"

/// The three ways to send the current team into a quest. A failed request leaves the menu as it was.
namespace Vorlan::Domain::Menu::QuestMenu::UseCase {

/// Has the server start the battle, and then goes there by way of the quest's opening story. An empty team is refused.
class QuestStart : public Subscriber {
 public:
  QuestStart(IQuestService& service, const Team::Model::ITeams& teams, App::Scenario::IAdventureManager& story)
      : service_(service), teams_(teams), story_(story) {}

  void Do(const Quest::Model::QuestPtr& quest);

 private:
  void TransitionBattle(const Quest::Model::Quest& quest, const Team::Model::TeamPtr& team);

  IQuestService& service_;
  const Team::Model::ITeams& teams_;
  App::Scenario::IAdventureManager& story_;
};
using IQuestStart = QuestStart;

/// Confirming the warning about a missing type of hero starts the quest all the same.
using IQuestWarning = QuestStart;

/// Spends tickets on laps that nobody fights, and shows what they brought.
class QuestSkip : public Subscriber {
 public:
  QuestSkip(IQuestService& service, const Team::Model::ITeams& teams, Home::UseCase::ISkipBattleResultrenderable& results,
            const User::Model::UserAttribute& player, Analytics::IAnalyticsSender& analytics,
            const User::Model::ExpBoost& expBoost)
      : service_(service), teams_(teams), results_(results), player_(player), analytics_(analytics), expBoost_(expBoost) {}

  /// `onRequestSkip`, if given, runs before the result is shown.
  void Do(const Quest::Model::QuestPtr& quest, int count, std::function<void()> onRequestSkip);

 private:
  IQuestService& service_;
  const Team::Model::ITeams& teams_;
  Home::UseCase::ISkipBattleResultrenderable& results_;
  const User::Model::UserAttribute& player_;
  Analytics::IAnalyticsSender& analytics_;
  const User::Model::ExpBoost& expBoost_;
};
using IQuestSkip = QuestSkip;

/// Starts laps that run on the server while the player is away.
class AutoQuestSetting : public Subscriber {
 public:
  AutoQuestSetting(IQuestService& service, const Team::Model::ITeams& teams) : service_(service), teams_(teams) {}

  void Do(const Quest::Model::QuestPtr& quest, int count, std::function<void()> successCallback);

 private:
  IQuestService& service_;
  const Team::Model::ITeams& teams_;
};
using IAutoQuestSetting = AutoQuestSetting;

}  // namespace Vorlan::Domain::Menu::QuestMenu::UseCase
