#pragma once

#include <functional>
#include <vector>

#include "Core/Lifetime.h"
#include "Domain/BattleResult/Model/BattleResult.h"
#include "Domain/Menu/HomeMenu/Model/EventLineup.h"
#include "Domain/Quest/Model/QuestTree.h"
#include "Domain/Quest/Model/ScenarioBook.h"

namespace Vorlan::Domain::Menu::QuestMenu::UseCase {

/// Which team goes into which quest. A cycle event's id takes the chapter's place.
struct Sortie {
  Master::Model::QuestType QuestType{};
  int ChapterId = 0;
  int QuestId = 0;
  int TeamId = 0;

  bool operator==(const Sortie&) const = default;
};

/// The quest menu's requests. Any callback may be empty; the common error display tells the player of a failure.
class IQuestService {
 public:
  using Action = std::function<void()>;
  using OnResult = std::function<void(const BattleResult::Model::BattleResultInfo&)>;

  virtual ~IQuestService() = default;
  /// Fetches the limited quests on offer and builds the whole tree.
  virtual void RequestGetQuestGenres(Lifetime& lifetime, std::vector<HomeMenu::Model::EventLineup> eventLineups,
                                     std::function<void(const Quest::Model::QuestGenres&)> succeeded, Action failed) = 0;
  virtual void RequestBattleStart(Lifetime& lifetime, const Sortie& sortie, Action succeeded, Action failed) = 0;
  virtual void RequestSkipBattle(Lifetime& lifetime, const Sortie& sortie, int laps, OnResult succeeded, Action failed) = 0;
  virtual void RequestAutoBattleStart(Lifetime& lifetime, const Sortie& sortie, int laps, Action succeeded, Action failed) = 0;
  virtual void RequestAutoBattleResult(Lifetime& lifetime, Master::Model::QuestType questType, OnResult succeeded,
                                       Action failed) = 0;
};

class IScenarioBookService {
 public:
  using OnChapters = std::function<void(const Quest::Model::ScenarioBookChapters&)>;

  virtual ~IScenarioBookService() = default;
  /// Answers inside the call.
  virtual void RequestMainScenarioLineups(Lifetime& lifetime, OnChapters succeeded, std::function<void()> failed) = 0;
  virtual void RequestEventScenarioLineups(Lifetime& lifetime, OnChapters succeeded, std::function<void()> failed) = 0;
};

}  // namespace Vorlan::Domain::Menu::QuestMenu::UseCase
