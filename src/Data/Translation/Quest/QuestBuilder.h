/*
 * Declares the step between raw quest rows and the quest models of the menu. Callers pick rows
 * from the catalogue and pass them in with the current pass effects, while everything else comes
 * from the sources given at construction. The two checks on a single row avoid building a whole
 * quest.
 */
#pragma once

#include "Data/Translation/Quest/QuestCatalogue.h"
#include "Data/Translation/Quest/QuestEnemy.h"
#include "Data/Translation/Quest/QuestRewards.h"
#include "Data/Translation/Quest/QuestStage.h"
#include "Data/Translation/Quest/UnlockSetting.h"
#include "Data/Translation/Quest/UsefulPassQuest.h"
#include "Domain/Quest/Model/QuestTree.h"
#include "Domain/User/Model/UserCollections.h"

namespace Vorlan::Data::Translation {

/// Builds the quests of all nine kinds from their rows and the player's present state.
class QuestBuilder {
 public:
  using QuestRow = DataStore::Master::QuestRow;

  // Every argument is kept by reference, so all of them must outlive the builder.
  QuestBuilder(const DataStore::Master::QuestTables& tables, const DataStore::Master::QuestContinueSettings& continueSettings,
               const DataStore::Master::AutoQuestLapRankGroups& lapRanks,
               const DataStore::Master::MainQuestScenarioSettings& mainStory,
               const DataStore::Master::EventQuestScenarioSettings& eventStory, const DataStore::User::QuestStores& progress,
               const Domain::User::Model::UserAttribute& player, const Domain::User::Model::QuestSkipTicket& tickets,
               const Domain::User::Model::IUserQuests& seen, const QuestEnemy& enemies, const QuestRewards& rewards,
               const QuestInformation& information, const QuestGimmick& gimmicks, const UnlockSetting& unlock)
      : tables_(tables),
        continueSettings_(continueSettings),
        lapRanks_(lapRanks),
        mainStory_(mainStory),
        eventStory_(eventStory),
        progress_(progress),
        player_(player),
        tickets_(tickets),
        seen_(seen),
        enemies_(enemies),
        rewards_(rewards),
        information_(information),
        gimmicks_(gimmicks),
        unlock_(unlock) {}

  /// The rows must be of one kind.
  [[nodiscard]] Domain::Quest::Model::Quests TranslateQuests(std::span<const QuestCatalogue::RowPtr> rows,
                                                             const UsefulPassQuest& passes) const;

  // Whether the player's progress holds a record of this quest.
  [[nodiscard]] bool IsCleared(const QuestRow& row) const;

  /// Whether the quest is open and the player has not seen it yet.
  [[nodiscard]] bool IsUnseen(const QuestRow& row) const;

 private:
  // Everything except the battle data and the story, which `TranslateQuests` adds afterwards.
  [[nodiscard]] Domain::Quest::Model::Quest TranslateQuest(const QuestRow& row, const UsefulPassQuest& passes) const;
  // In display order, bosses first, which can differ from the order of the stage's rows.
  [[nodiscard]] std::vector<Domain::Unit::Model::Enemy> TranslateEnemies(const QuestRow& row) const;
  [[nodiscard]] Domain::Quest::Model::UnlockCondition TranslateUnlockCondition(const QuestRow& row) const;
  // Empty if the row's group has no ranks. `recordTime` is 0 for a quest without a record.
  [[nodiscard]] Domain::Quest::Model::AutoQuestLapRankGroup TranslateAutoQuestLapGroup(const QuestRow& row, int recordTime,
                                                                                       const UsefulPassQuest& passes) const;
  // Call only after the quest's battle data is set, because scenes are queued there too.
  void AddStory(const QuestRow& row, Domain::Quest::Model::Quest& quest) const;

  const DataStore::Master::QuestTables& tables_;
  // Looked up by the id in the quest's row; a missing setting is passed on as null.
  const DataStore::Master::QuestContinueSettings& continueSettings_;
  const DataStore::Master::AutoQuestLapRankGroups& lapRanks_;
  const DataStore::Master::MainQuestScenarioSettings& mainStory_;
  const DataStore::Master::EventQuestScenarioSettings& eventStory_;
  // Clear records and achieved missions by kind, each found by chapter and quest id.
  const DataStore::User::QuestStores& progress_;
  // Every built quest keeps a pointer to this object, so it must outlive the quests as well as the
  // builder.
  const Domain::User::Model::UserAttribute& player_;
  const Domain::User::Model::QuestSkipTicket& tickets_;
  // Asked for quest id before chapter id, the reverse of the order used by the progress stores.
  const Domain::User::Model::IUserQuests& seen_;
  const QuestEnemy& enemies_;
  const QuestRewards& rewards_;
  const QuestInformation& information_;
  const QuestGimmick& gimmicks_;
  // Decides the lock state for both the built quest and `IsUnseen`, so the two agree.
  const UnlockSetting& unlock_;
};

}  // namespace Vorlan::Data::Translation
