#pragma once

#include <span>

#include "App/Time/IGameTime.h"
#include "Data/Translation/Quest/QuestBuilder.h"
#include "Domain/Menu/HomeMenu/Model/EventLineup.h"

namespace Vorlan::Data::Translation {

/// Builds the quest menu's tree, or any branch of it. A kind without quests of its own counts as the main kind.
class Quest {
 public:
  using QuestType = Domain::Master::Model::QuestType;

  Quest(const QuestCatalogue& catalogue, const QuestBuilder& builder, const DataStore::Master::QuestTables& tables,
        const App::Time::IGameTime& gameTime, const IClock& deviceClock)
      : catalogue_(catalogue), builder_(builder), tables_(tables), gameTime_(gameTime), deviceClock_(deviceClock) {}

  /// A tab without chapters, and a genre without tabs, are left out.
  [[nodiscard]] Domain::Quest::Model::QuestGenres TranslateQuestGenres(
      std::span<const Domain::Menu::HomeMenu::Model::EventLineup> eventLineups, const UsefulPassQuest& passes) const;

  [[nodiscard]] Domain::Quest::Model::QuestChapter GetQuestChapter(QuestType questType, int chapterId,
                                                                   const UsefulPassQuest& passes) const;

  /// The quests of a chapter or of a cycle event.
  [[nodiscard]] Domain::Quest::Model::Quests TranslateQuests(QuestType questType, int chapterId,
                                                             const UsefulPassQuest& passes) const;

  /// None, with a warning, for an unknown quest.
  [[nodiscard]] Domain::Quest::Model::QuestPtr GetQuest(QuestType questType, int chapterId, int questId,
                                                        const UsefulPassQuest& passes) const;

  [[nodiscard]] bool IsClearedQuest(QuestType questType, int chapterId, int questId) const;

  /// Whether an open quest waits to be seen, in any kind or in one of the given events.
  [[nodiscard]] bool AnyNewQuest(std::span<const int> eventIds) const;

 private:
  [[nodiscard]] QuestType KindOf(QuestType questType) const { return tables_.Find(questType) ? questType : QuestType::Main; }
  [[nodiscard]] Domain::Quest::Model::QuestChapters TranslateQuestChapters(QuestType kind, const UsefulPassQuest& passes) const;
  [[nodiscard]] bool IsNewQuest(const DataStore::Master::QuestRow& row, std::span<const int> eventIds) const;

  const QuestCatalogue& catalogue_;
  const QuestBuilder& builder_;
  const DataStore::Master::QuestTables& tables_;
  const App::Time::IGameTime& gameTime_;
  const IClock& deviceClock_;
};

}  // namespace Vorlan::Data::Translation
