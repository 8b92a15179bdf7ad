/*
 * Fetches what the quest menus need from the server and joins it with translated local data. The
 * limited quests are stored in the shared catalogue on the way, while story chapters are only
 * passed through.
 */
#include "Data/Repository/Quest/QuestRepository.h"

#include "Data/Repository/Translating.h"

namespace Vorlan::Data::Repository {

void QuestRepository::RequestGetQuestGenres(Lifetime& lifetime,
                                            std::vector<Domain::Menu::HomeMenu::Model::EventLineup> eventLineups,
                                            Translation::UsefulPassQuest passes,
                                            std::function<void(const Domain::Quest::Model::QuestGenres&)> succeeded,
                                            std::function<void()> failed) {
  // The lineups and passes are captured by copy, since the answer may come after this call has
  // returned.
  const auto translate = [=, this](const Api::Response::LimitedLineupsData& data) {
    // The catalogue is filled before the genres are translated. An answer without a list empties
    // the line-up.
    catalogue_.SetLimitedQuests(data.LimitedQuests.value_or(std::vector<Api::Response::LimitedQuest>()));
    return quests_.TranslateQuestGenres(eventLineups, passes);
  };
  api_.GetLimitedQuests(lifetime, Translating(translate, succeeded, failed), failed);
}

void ScenarioBookRepository::RequestMainScenarioLineups(Lifetime& lifetime, OnChapters succeeded, std::function<void()>) {
  // No request is made: the callback runs before this method returns, so its emptiness and the
  // lifetime are checked here.
  if (succeeded && !lifetime.IsEnded()) succeeded(book_.TranslateMainScenarioChapters());
}

void ScenarioBookRepository::RequestEventScenarioLineups(Lifetime& lifetime, OnChapters succeeded, std::function<void()> failed) {
  const auto translate = [this](const auto& data) {
    return book_.TranslateEventScenarioChapters(data.EventQuestScenarioLineups);
  };
  api_.GetEventScenarioLineups(lifetime, Translating(translate, succeeded, failed), failed);
}

}  // namespace Vorlan::Data::Repository
