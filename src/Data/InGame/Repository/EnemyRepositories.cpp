/*
 * Builds the enemies of one battle in two layers: the kinds of enemy, and the wave plan that says
 * which of them appear with what strength. For a normal quest the kinds come first, from the
 * translation, and the plan then joins each stage row with its kind. The introductory battle fills
 * the same base classes from values fixed here, taking only names, looks and attack types from the
 * master table. All the work happens in the constructors; afterwards the getters hand out shared
 * orders, on which the battle keeps its progress.
 */
#include "Data/InGame/Repository/EnemyRepositories.h"

#include <algorithm>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Data/InGame/Repository/MasterValues.h"

namespace Vorlan::Data::InGame::Repository {

using namespace Battle;
using DataStore::Master::UnitEnemies;
using Domain::Master::Model::IQuestStageGroup;
using Domain::Unit::Model::BehaviorId;
using Domain::Unit::Model::Enemy;

namespace {

/// A wave number beyond this is a faulty row, and would have the battle count its way up to it.
constexpr int WaveLimit = 1000;

// Both tutorial repositories use these ids, one to look up the master rows and the other to name
// the kind in its plans, so the two must agree. The behaviour id is too large for 32 bits.
constexpr std::int64_t GruntId = 2001900101;
constexpr std::int64_t BossId = 2003900601;
constexpr std::int64_t BossBehaviorId = 2003900601000;

// Without a form name the nickname leads: "Old" and "Fox" give "Old Fox". With the form name
// "Winter" the result is "Fox Winter", and the nickname is left out.
std::string DisplayName(const Enemy& kind) {
  return kind.FormName.empty() ? kind.NickName + " " + kind.Name : kind.Name + " " + kind.FormName;
}

// Identity, looks and attack types come from the kind; strength, timing and spawn rules come from
// the stage row, so one kind can appear with different stats in different rows. The effect id is a
// separate argument because the caller reads it from the unit's master row.
EnemySpawnPlan PlanOf(const IQuestStageGroup& row, const Enemy& kind, int attackVfxId) {
  return {
      .EnemyOrderId = EnemyOrderId(std::to_string(row.OrderIdProperty())),
      .EnemyUnitId = EnemyUnitId(kind.EnemyId),
      .ResourceId = kind.ResourceId,
      .EnemyUnitName = DisplayName(kind),
      .DirectionId = row.DirectionIdProperty(),
      .IsBoss = row.IsBossProperty() == 1,
      .GroundOrAir = kind.GroundOrAir,
      .SpawnInterval = MasterTime(row.SpawnIntervalProperty()).Seconds(),
      .HitArea = HitArea(Pixels(row.HitRangeProperty())),
      .Speed = Speed(Rate(row.SpeedProperty()).Normalized()),
      .AttackArea = AttackArea(Pixels(row.AttackRangeProperty())),
      .Attack = Amount<Attack>(row.AttackProperty()),
      .AttackPowerType = kind.AttackPowerType,
      .AttackActionType = kind.AttackActionType,
      .AttackCoolTime = MasterTime(row.AttackCoolTimeProperty()),
      .AttackTargetCount = AttackTargetCount(row.AttackCountProperty()),
      .ProjectileSpeed = Speed(Rate(row.BulletSpeedProperty()).Normalized()),
      .BlockLevel = BlockLevel(row.NeedBlockLevelProperty()),
      .CriticalRate = Rate(row.CriticalRateProperty()),
      .CriticalDamageRate = Rate(row.CriticalDamageRateProperty()),
      .MaxHP = Amount<HP>(row.HpProperty()),
      .PhysicalDefense = Amount<Defense>(row.PhysicalDefenseProperty()),
      .EnergyDefense = Amount<Defense>(row.EnergyDefenseProperty()),
      .SpawnLimit = row.SpawnLimitProperty(),
      .SpawnCondition = EnemySpawnCondition{row.SpawnConditionProperty()},
      .SpawnConditionValue = row.SpawnConditionValueProperty(),
      .SpawnConditionTarget = row.SpawnConditionTargetProperty(),
      .AttackVfxId = attackVfxId,
      .EnemySkillId1 = row.EnemySkillId1Property(),
      .EnemySkillId2 = row.EnemySkillId2Property(),
      .BehaviorId = BehaviorId(row.BehaviorIdProperty()),
      .EnemyDescription = kind.EnemyDescription,
  };
}

// The values are passed by position, so their order must match that of `FortSpawnOrder`. What a
// fort has no use for in its order, such as attack, speed and spawn interval, is dropped here.
FortSpawnOrder FortOf(const EnemySpawnPlan& plan) {
  return {plan.EnemyOrderId, plan.EnemyUnitId, plan.ResourceId,      plan.EnemyUnitName, plan.DirectionId,
          plan.HitArea,      plan.MaxHP,       plan.PhysicalDefense, plan.EnergyDefense, plan.EnemyDescription};
}

/// Completes the fixed values of an enemy of the introductory battle from its master row.
Enemy TutorialEnemy(const UnitEnemies& units, std::int64_t enemyId, Enemy::Row values) {
  // The row is read without a further check below, so an unknown id has to end here.
  const auto unit = units.GetData(enemyId);
  if (!unit) Fail("指定の敵ユニットが存在しません 敵ID:{}", enemyId);
  values.EnemyId = std::to_string(enemyId);
  values.ResourceId = unit->ResourceId;
  values.Name = unit->Name;
  values.NickName = unit->NickName;
  values.FormName = unit->FormName;
  values.ShowDate = unit->ShowDate;
  values.IsShow = unit->IsShow != 0;
  values.AttackActionType = AttackActionType{unit->AttackActionType};
  values.AttackPowerType = AttackPowerType{unit->AttackPowerType};
  // From here on the values are the same for both enemies and replace whatever the caller passed.
  // Health, attack, defences, cool time and behaviour stay as given.
  values.AttackCount = values.TargetValue = values.NeedBlockLevel = 1;
  values.CriticalDamageRate = 100'000;
  values.Speed = 100;
  return Enemy(values);
}

// The route serves as both order id and direction, which keeps the orders of the two routes apart.
// The stats are the ones for the spawned enemy and are independent of those in
// `TutorialEnemyRepository`: 3500 health here, 100 there. Fields not named, such as the spawn
// condition, keep the defaults of `EnemySpawnPlan`.
EnemySpawnPlan TutorialGrunt(int route) {
  return {.EnemyOrderId = EnemyOrderId(std::to_string(route)),
          .EnemyUnitId = EnemyUnitId(std::to_string(GruntId)),
          .ResourceId = ResourceId{std::to_string(GruntId)},
          .EnemyUnitName = "影の尖兵",
          .DirectionId = route,
          .SpawnInterval = 5,
          .HitArea = HitArea(Pixel(60)),
          .Speed = Speed(0.7F),
          .Attack = Attack(3000),
          .AttackCoolTime = TimeUnit::CreateSeconds(3),
          .AttackTargetCount = AttackTargetCount(1),
          .BlockLevel = BlockLevel(1),
          .CriticalRate = Rate(1000),
          .CriticalDamageRate = Rate(11'000),
          .MaxHP = HP(3500),
          .PhysicalDefense = Defense(2000),
          .EnergyDefense = Defense(2000),
          .SpawnLimit = 1000,
          .SpawnConditionValue = 1000,
          .AttackVfxId = 15};
}

// Order id 3 follows the grunts' 1 and 2, so a further grunt route would need another number. No
// speed or cool time is set, so those keep their defaults.
EnemySpawnPlan TutorialBoss() {
  return {.EnemyOrderId = EnemyOrderId("3"),
          .EnemyUnitId = EnemyUnitId(std::to_string(BossId)),
          .ResourceId = ResourceId{std::to_string(BossId)},
          .EnemyUnitName = "巨大な影",
          .DirectionId = 3,
          .IsBoss = true,
          .SpawnInterval = 0.001F,
          .HitArea = HitArea(Pixel(1000)),
          .Attack = Attack(10'000),
          .MaxHP = HP(35'000'000.0F),
          .PhysicalDefense = Defense(500),
          .EnergyDefense = Defense(500),
          .SpawnLimit = 1,
          .SpawnCondition = EnemySpawnCondition::Already,
          .AttackVfxId = 1,
          .BehaviorId = BehaviorId(BossBehaviorId)};
}

}  // namespace

EnemyRepository::EnemyRepository(const Domain::SceneDTO::ToInGameDTO& handOver,
                                 const Translation::IEnemyTranslation& translation) {
  const int chapterId = handOver.Quest->ChapterIdProperty();
  const int questId = handOver.Quest->QuestIdProperty();
  // A zero for either id leaves the list empty. Every lookup by id then gives null, and a wave
  // plan built on it throws at its first stage row.
  if (chapterId != 0 && questId != 0) enemies_ = translation.TranslateEnemies(chapterId, questId);
}

// `kinds` must already be filled, as it is searched here for each row. Neither argument is kept;
// the orders hold what they need from them.
EnemySpawnOrderRepository::EnemySpawnOrderRepository(const Domain::SceneDTO::ToInGameDTO& handOver, const UnitEnemies& units,
                                                     const IEnemyRepository& kinds) {
  for (const auto& row : handOver.QuestStageGroups) {
    // The same id is looked up twice: the kind is found by its text form, and the master row by
    // number, for the effect id alone.
    const Enemy* kind = kinds.GetById(std::to_string(row->UnitEnemyIdProperty()));
    const auto unit = units.GetData(row->UnitEnemyIdProperty());
    if (!kind || !unit) Fail("指定の敵ユニットが存在しません 敵ID:{}", row->UnitEnemyIdProperty());
    // Wave 1000 passes and 1001 throws. The test comes before the row enters a map, which keeps
    // `MaxWave` and the loops that run up to it within the limit.
    if (row->WaveProperty() > WaveLimit) Fail("The stage row {} is in wave {}.", row->OrderIdProperty(), row->WaveProperty());
    const EnemySpawnPlan plan = PlanOf(*row, *kind, unit->AttackVfxId);
    // The first enemy of a wave creates its entry, and later ones follow in row order. A fort goes
    // into the other map, so a wave of forts alone leaves no key here to raise `MaxWave`.
    if (row->IsFortProperty() == 0) enemies_[row->WaveProperty()].push_back(std::make_shared<EnemySpawnOrder>(plan));
    if (row->IsFortProperty() == 1) forts_[row->WaveProperty()].push_back(std::make_shared<FortSpawnOrder>(FortOf(plan)));
  }
}

// A wave without enemies gives an empty list. Indexing with brackets instead would add the missing
// wave to the map and could raise `MaxWave`.
EnemySpawnOrderList EnemySpawnOrderRepository::GetEnemySpawnOrders(int waveId) const {
  return enemies_.contains(waveId) ? enemies_.at(waveId) : EnemySpawnOrderList();
}

FortSpawnOrderList EnemySpawnOrderRepository::GetFortSpawnOrders(int waveId) const {
  return forts_.contains(waveId) ? forts_.at(waveId) : FortSpawnOrderList();
}

// Gaps are harmless: with enemies in waves 1 and 3 alone, `MaxWave` is 3 and wave 2 adds nothing.
// Forts are not included.
EnemySpawnOrderList AllEnemySpawnOrders(const IEnemySpawnOrderRepository& waves) {
  EnemySpawnOrderList all;
  for (int wave = 1; wave <= waves.MaxWave(); ++wave) std::ranges::copy(waves.GetEnemySpawnOrders(wave), std::back_inserter(all));
  return all;
}

TutorialEnemyRepository::TutorialEnemyRepository(const UnitEnemies& units) {
  enemies_ = {TutorialEnemy(units, GruntId,
                            {.Hp = 100, .Attack = 100, .PhysicalDefense = 50, .EnergyDefense = 50, .AttackCoolTime = 1000}),
              TutorialEnemy(units, BossId,
                            {.IsBoss = true,
                             .Hp = 1000,
                             .Attack = 200,
                             .PhysicalDefense = 100,
                             .EnergyDefense = 100,
                             .AttackCoolTime = 1500,
                             .BehaviorId = BossBehaviorId})};
}

// No master data is needed, as the plans are complete in themselves. All three go into wave 1, so
// `MaxWave` is 1, and the fort map stays empty.
TutorialEnemySpawnOrderRepository::TutorialEnemySpawnOrderRepository() {
  for (const EnemySpawnPlan& plan : {TutorialGrunt(1), TutorialGrunt(2), TutorialBoss()})
    enemies_[1].push_back(std::make_shared<EnemySpawnOrder>(plan));
}

}  // namespace Vorlan::Data::InGame::Repository
