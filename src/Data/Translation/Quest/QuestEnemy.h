#pragma once

#include <vector>

#include "Data/DataStore/Master/QuestSettingTables.h"
#include "Data/DataStore/Master/UnitTables.h"
#include "Data/Translation/Quest/QuestCatalogue.h"
#include "Domain/Unit/Model/Enemy.h"

namespace Vorlan::Data::Translation {

/// The enemies of the quests of one kind.
class IEnemyTranslation {
 public:
  virtual ~IEnemyTranslation() = default;
  /// One for each row of the quest's stage, in table order; none for an unknown quest.
  [[nodiscard]] virtual std::vector<Domain::Unit::Model::Enemy> TranslateEnemies(int chapterId, int questId) const = 0;
};

/// Builds a quest's enemies: who they are comes from `UnitEnemies`, and how they fight from the stage's rows.
class QuestEnemy {
 public:
  using QuestType = Domain::Master::Model::QuestType;
  using Enemy = Domain::Unit::Model::Enemy;

  QuestEnemy(const QuestCatalogue& quests, const DataStore::Master::QuestTables& tables,
             const DataStore::Master::UnitEnemies& units, const DataStore::Master::QuestEnemyDescriptions& descriptions)
      : quests_(quests), tables_(tables), units_(units), descriptions_(descriptions) {}

  /// A row whose enemy is unknown is logged and left out.
  [[nodiscard]] std::vector<Enemy> TranslateEnemies(QuestType kind, int chapterId, int questId) const;

  /// The view of one kind that a battle takes. Fails for a kind without tables.
  [[nodiscard]] std::unique_ptr<IEnemyTranslation> Create(QuestType kind) const;

  /// One enemy of a stage: who it is from its unit's row, how it fights from the stage's.
  [[nodiscard]] static Enemy TranslateEnemy(const DataStore::Master::UnitEnemyRow& unit,
                                            const DataStore::Master::QuestStageGroupRow& stage,
                                            const DataStore::Master::QuestEnemyDescriptions& descriptions);

 private:
  const QuestCatalogue& quests_;
  const DataStore::Master::QuestTables& tables_;
  const DataStore::Master::UnitEnemies& units_;
  const DataStore::Master::QuestEnemyDescriptions& descriptions_;
};
using EnemyTranslationFactory = QuestEnemy;

}  // namespace Vorlan::Data::Translation
