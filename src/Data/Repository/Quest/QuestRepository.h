#pragma once

#include <functional>
#include <vector>

#include "Data/Api/Connector/HomeApis.h"
#include "Data/Translation/Quest/Quest.h"
#include "Data/Translation/Quest/ScenarioBook.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestServices.h"

namespace Vorlan::Data::Repository {

/// Fetches the limited quests on offer, which are all that the quest tree needs of the server.
class QuestRepository {
 public:
  QuestRepository(Api::Connector::IHomeApi& api, Translation::QuestCatalogue& catalogue, const Translation::Quest& quests)
      : api_(api), catalogue_(catalogue), quests_(quests) {}

  /// A failure leaves the former line-up.
  void RequestGetQuestGenres(Lifetime& lifetime, std::vector<Domain::Menu::HomeMenu::Model::EventLineup> eventLineups,
                             Translation::UsefulPassQuest passes,
                             std::function<void(const Domain::Quest::Model::QuestGenres&)> succeeded,
                             std::function<void()> failed);

 private:
  Api::Connector::IHomeApi& api_;
  Translation::QuestCatalogue& catalogue_;
  const Translation::Quest& quests_;
};

/// Serves the story book, for which only the events' chapters come from the server.
class ScenarioBookRepository final : public Domain::Menu::QuestMenu::UseCase::IScenarioBookService {
 public:
  ScenarioBookRepository(Api::Connector::IScenarioBookApi& api, const Translation::ScenarioBook& book) : api_(api), book_(book) {}

  void RequestMainScenarioLineups(Lifetime& lifetime, OnChapters succeeded, std::function<void()> failed) override;
  void RequestEventScenarioLineups(Lifetime& lifetime, OnChapters succeeded, std::function<void()> failed) override;

 private:
  Api::Connector::IScenarioBookApi& api_;
  const Translation::ScenarioBook& book_;
};

}  // namespace Vorlan::Data::Repository
