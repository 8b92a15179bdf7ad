/*
 * Declares the builder that turns scenario tables, event lineups and player progress into the
 * story book, plus the scene translation it rests on. The builder keeps references to its sources
 * and caches nothing, so each call reflects progress and time as they are then.
 */
#pragma once

#include <span>

#include "App/Time/IGameTime.h"
#include "Data/Api/Response/BattleResponses.h"
#include "Data/DataStore/Master/QuestSettingTables.h"
#include "Data/DataStore/Master/QuestTables.h"
#include "Data/DataStore/User/QuestStores.h"
#include "Domain/Quest/Model/ScenarioBook.h"

namespace Vorlan::Data::Translation {

// Stands outside the class because it needs the row alone, no tables or progress.
App::Scenario::ScenarioParameter TranslateScene(const DataStore::Master::QuestScenarioRow& row);

/// Builds the story book: one episode for the scenes of each quest. A chapter without scenes is logged and stays locked.
class ScenarioBook {
 public:
  // Stores references only: the tables, stores and clock must outlive this object.
  ScenarioBook(const DataStore::Master::MainQuestChapters& chapters,
               const DataStore::Master::MainQuestScenarioSettings& mainStory,
               const DataStore::Master::EventQuestScenarioSettings& eventStory, const DataStore::User::MainQuests& mainProgress,
               const DataStore::User::EventQuests& eventProgress, const App::Time::IGameTime& gameTime)
      : chapters_(chapters),
        mainStory_(mainStory),
        eventStory_(eventStory),
        mainProgress_(mainProgress),
        eventProgress_(eventProgress),
        gameTime_(gameTime) {}

  // Gives one entry per chapter row, in table order, even when the chapter has no episodes.
  [[nodiscard]] Domain::Quest::Model::ScenarioBookChapters TranslateMainScenarioChapters() const;
  // Keeps the order of `lineups`; an empty span gives an empty book.
  [[nodiscard]] Domain::Quest::Model::ScenarioBookChapters TranslateEventScenarioChapters(
      std::span<const Api::Response::EventQuestScenarioLineup> lineups) const;

 private:
  [[nodiscard]] Domain::Quest::Model::ScenarioBookEpisodes MainEpisodes(int chapterId) const;
  [[nodiscard]] Domain::Quest::Model::ScenarioBookEpisodes EventEpisodes(
      const Api::Response::EventQuestScenarioLineup& lineup) const;

  const DataStore::Master::MainQuestChapters& chapters_;
  const DataStore::Master::MainQuestScenarioSettings& mainStory_;
  const DataStore::Master::EventQuestScenarioSettings& eventStory_;
  const DataStore::User::MainQuests& mainProgress_;
  const DataStore::User::EventQuests& eventProgress_;
  // Compared with a lineup's unlock date, so a book built before that date does not open by itself
  // afterwards.
  const App::Time::IGameTime& gameTime_;
};

}  // namespace Vorlan::Data::Translation
