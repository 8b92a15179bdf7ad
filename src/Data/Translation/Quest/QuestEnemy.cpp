/*
 * Builds the enemies of a quest by following its row to the stage's rows and joining each with its
 * unit. `QuestEnemy` does this for any kind, and `Create` wraps it in a view bound to one kind,
 * for callers that know only chapter and quest ids.
 */
#include "Data/Translation/Quest/QuestEnemy.h"

#include "Core/Log.h"

namespace Vorlan::Data::Translation {
namespace {

// Holds no enemies itself: each call goes back to `QuestEnemy`, so changes in the catalogue show
// up at once.
class EnemiesOfKind final : public IEnemyTranslation {
 public:
  EnemiesOfKind(const QuestEnemy& enemies, QuestEnemy::QuestType kind) : enemies_(enemies), kind_(kind) {}

  [[nodiscard]] std::vector<QuestEnemy::Enemy> TranslateEnemies(int chapterId, int questId) const override {
    return enemies_.TranslateEnemies(kind_, chapterId, questId);
  }

 private:
  // Borrowed, so the `QuestEnemy` that created this view must outlive it.
  const QuestEnemy& enemies_;
  QuestEnemy::QuestType kind_;
};

}  // namespace

std::vector<QuestEnemy::Enemy> QuestEnemy::TranslateEnemies(QuestType kind, int chapterId, int questId) const {
  std::vector<Enemy> enemies;
  // Goes through the catalogue rather than the tables, so that limited quests are found in the
  // server's line-up.
  const auto quest = quests_.GetData(kind, chapterId, questId);
  if (!quest) return enemies;
  for (const auto& stage : tables_.Of(kind).StageGroups.GetList(quest->QuestStageGroupId)) {
    // A unit listed in three stage rows gives three enemies. For an unknown unit the kind changes
    // only the wording of the log; the row is left out either way.
    if (const auto unit = units_.GetData(stage->UnitEnemyId)) {
      enemies.push_back(TranslateEnemy(*unit, *stage, descriptions_));
    } else if (kind == QuestType::CycleEvent) {
      Log::Warning("指定された敵ユニットが見つかりません。 敵ID:{}", stage->UnitEnemyId);
    } else {
      Log::Warning("指定の敵ユニットが存在しません 敵ID:{}", stage->UnitEnemyId);
    }
  }
  return enemies;
}

std::unique_ptr<IEnemyTranslation> QuestEnemy::Create(QuestType kind) const {
  // The kind is checked when the view is made, rather than at its first lookup.
  if (tables_.Find(kind) == nullptr) Fail("QuestType {} is not implemented", kind);
  return std::make_unique<EnemiesOfKind>(*this, kind);
}

QuestEnemy::Enemy QuestEnemy::TranslateEnemy(const DataStore::Master::UnitEnemyRow& unit,
                                             const DataStore::Master::QuestStageGroupRow& stage,
                                             const DataStore::Master::QuestEnemyDescriptions& descriptions) {
  namespace Model = Domain::InGame::Model;
  // The id stored in the enemy is taken from the description that was found, not from the stage's
  // row. `Description` is the stage's own text, and `EnemyDescription` the one from this table.
  const auto description = descriptions.GetDescription(stage.QuestEnemyDescriptionId);
  return Enemy({
      .EnemyId = std::to_string(stage.UnitEnemyId),
      .ResourceId = unit.ResourceId,
      .Name = unit.Name,
      .NickName = unit.NickName,
      .FormName = unit.FormName,
      .Description = stage.Description,
      .ShowDate = unit.ShowDate,
      .IsShow = unit.IsShow != 0,
      .IsBoss = stage.IsBoss != 0,
      .IsFort = stage.IsFort != 0,
      .AttackActionType = static_cast<Model::AttackActionType>(unit.AttackActionType),
      .AttackPowerType = static_cast<Model::AttackPowerType>(unit.AttackPowerType),
      .GroundOrAir = static_cast<Model::GroundOrAir>(unit.MoveType),
      .Hp = stage.Hp,
      .Attack = stage.Attack,
      .PhysicalDefense = stage.PhysicalDefense,
      .EnergyDefense = stage.EnergyDefense,
      .AttackCoolTime = stage.AttackCoolTime,
      .AttackCount = stage.AttackCount,
      .AttackRange = stage.AttackRange,
      .TargetValue = stage.TargetValue,
      .CriticalRate = stage.CriticalRate,
      .CriticalDamageRate = stage.CriticalDamageRate,
      .Speed = stage.Speed,
      .NeedBlockLevel = stage.NeedBlockLevel,
      .SpawnLimit = stage.SpawnLimit,
      .BehaviorId = stage.BehaviorId,
      .EnemyDescriptionId = description.QuestEnemyDescriptionId,
      .EnemyDescription = description.Description,
  });
}

}  // namespace Vorlan::Data::Translation
