/*
 * Turns plain numbers into the domain objects that a battle consumes. A `Hero` becomes a deck slot
 * and a `Foe` a spawn order for an enemy or a fort; `WavePlan` files those orders by wave number,
 * and `SkillBook` answers skill look-ups by deck index or by an enemy's skill id. `SkillBook`
 * hands out pointers and spans into its own containers, so it has to outlive its readers.
 * `SampleQuest` and `NamedVfx` answer their ports with constants, simple counters or names built
 * from the request.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Domain/InGame/Model/Combat/Vfx.h"
#include "Domain/InGame/Model/Enemy/SpawnOrder.h"
#include "Domain/InGame/Model/Flow/Quest.h"
#include "Domain/InGame/Model/Route/UnitDirections.h"
#include "Domain/InGame/Model/Skill/SkillOrderCollections.h"
#include "Domain/InGame/Model/Value/Position.h"
#include "Domain/Unit/Model/Unit.h"

// Heroes, enemies and routes with round values, and plain stand-ins for the ports through which a battle reads its data.
// Nothing here needs the test framework or a source file, so any test program or benchmark may use it.
namespace Vorlan::Testing {

using namespace Domain::InGame::Model;

/// Lengths are pixels, times milliseconds, rates and speeds per ten thousand.
struct Hero {
  UnitType Type = UnitType::Melee;
  ClassType Class = ClassType::Striker;
  UnitAttribute Attribute = UnitAttribute::None;
  AttackPowerType Power = AttackPowerType::Physical;
  int Cost = 5;
  int HP = 1000;
  int Attack = 1000;
  int PhysicsDefense = 0;
  int EnergyDefense = 0;
  int AttackCoolTime = 1000;
  int AttackRange = 100;
  int TargetCount = 1;
  int ContinuousCount = 1;
  int CriticalRate = 0;
  int CriticalDamageRate = 5000;
  int HitRange = 0;
  int BlockLevel = 1;
  int BlockRange = 50;
  int SearchRange = 1000;
  int Speed = 10000;
  int ProjectileSpeed = 100000;
  int ReSortieCoolTime = 2000;
  int RelocatePreparingTime = 1000;
  int RelocateCoolTime = 2000;
  std::vector<Domain::Unit::Model::AdditionalAttack> ClassBonuses;
  /// The hero id the battle reads, in place of the slot's number.
  std::string Id;

  // `id` becomes the unit id, the number behind the resource id and, while `Id` is empty, the
  // status id as text. `Slot(3)` thus gives status id "3"; with `Id` set to "77" only the status
  // id changes, and the profile keeps 3.
  [[nodiscard]] Domain::Unit::Model::OutGameDeckSlot Slot(int id = 1) const {
    namespace Player = Domain::Unit::Model;
    Player::AdditionalAttacks bonuses;
    // Keyed by type, so of two bonuses with the same type only the later one survives.
    for (const auto& bonus : ClassBonuses) bonuses.AdditionalAttackDict[bonus.Type] = bonus;
    const Player::RarityStatus rarity({.Cost = Cost,
                                       .BaseHP = HP,
                                       .BaseAttack = Attack,
                                       .BasePhysicsDefense = PhysicsDefense,
                                       .BaseEnergyDefense = EnergyDefense,
                                       .AttackCoolTime = AttackCoolTime,
                                       .AttackRange = AttackRange,
                                       .BlockRange = BlockRange,
                                       .SearchRange = SearchRange,
                                       .Speed = Speed,
                                       .CriticalRate = CriticalRate,
                                       .CriticalDamageRate = CriticalDamageRate,
                                       .RelocatePreparingTime = RelocatePreparingTime,
                                       .RelocateCoolTime = RelocateCoolTime});
    // The class id is the enum's numeric value. Only a `Shooter` gets the `Shoot` action; other
    // types attack as melee, though `ProjectileSpeed` is passed for them as well.
    const Player::ClassStatus classStatus(
        {.Id = static_cast<int>(Class),
         .UnitType = Type,
         .AttackTargetCount = TargetCount,
         .AttackContinuousCount = ContinuousCount,
         .AdditionalAttacks = bonuses,
         .AttackActionType = Type == UnitType::Shooter ? AttackActionType::Shoot : AttackActionType::Melee,
         .ProjectileSpeed = ProjectileSpeed,
         .BlockLevel = BlockLevel});
    const Player::Status status(Id.empty() ? std::to_string(id) : Id, Attribute, ReSortieCoolTime, Power, HitRange);
    const Player::Profile profile{.UnitID = id, .ResourceId = ResourceId::FromNumber(id)};
    // The unit itself carries an empty skill set. Battles that read a `SkillBook` find skills
    // there by deck index, not by this `id`.
    return {std::make_shared<Player::Unit>(profile, status, rarity, classStatus, Player::Skills{}), {}};
  }
};

/// Lengths are pixels, times milliseconds, speeds world units a second.
struct Foe {
  int OrderId = 1;
  // Becomes the order's `DirectionId`, which should equal the id given to `MakeRoute`.
  int Route = 0;
  AttackActionType Action = AttackActionType::Melee;
  GroundOrAir Move = GroundOrAir::Ground;
  bool IsBoss = false;
  int Behavior = 0;
  float HP = 1000;
  float Attack = 200;
  float PhysicsDefense = 0;
  float EnergyDefense = 0;
  float AttackCoolTime = 1000;
  float AttackRange = 100;
  float HitRange = 0;
  float Speed = 1;
  int BlockLevel = 1;
  // Also the number that this foe adds to `EnemyRows::SpawnCount`, if its order is countable.
  int SpawnLimit = 1;
  float SpawnInterval = 1000;
  EnemySpawnCondition Condition = EnemySpawnCondition::ElapsedSeconds;
  int ConditionValue = 0;
  int ConditionTarget = 0;
  /// The key of its passive skills in a `SkillBook`.
  int SkillId = 0;

  // Units are converted here: a `SpawnInterval` of 1000 becomes 1, while `AttackCoolTime` stays in
  // milliseconds and `Speed` passes unchanged. The unit id, the target count and the projectile
  // speed are constants, so foes differ in id only through `OrderId`, which is 1 unless the test
  // sets it.
  [[nodiscard]] EnemySpawnOrder Order() const {
    namespace Battle = Domain::InGame::Model;
    // Inside `Foe`, the members `Speed`, `Attack`, `HP` and `BlockLevel` hide the value types of
    // the same names, hence the `Battle::` prefix.
    return EnemySpawnOrder({.EnemyOrderId = EnemyOrderId(std::to_string(OrderId)),
                            .EnemyUnitId = EnemyUnitId("900"),
                            .ResourceId = {"900"},
                            .EnemyUnitName = "Foe",
                            .DirectionId = Route,
                            .IsBoss = IsBoss,
                            .GroundOrAir = Move,
                            .SpawnInterval = SpawnInterval / 1000,
                            .HitArea = HitArea(Pixel(HitRange)),
                            .Speed = Battle::Speed(Speed),
                            .AttackArea = AttackArea(Pixel(AttackRange)),
                            .Attack = Battle::Attack(Attack),
                            .AttackActionType = Action,
                            .AttackCoolTime = TimeUnit::CreateMilliseconds(AttackCoolTime),
                            .AttackTargetCount = AttackTargetCount(1),
                            .ProjectileSpeed = Battle::Speed(10),
                            .BlockLevel = Battle::BlockLevel(BlockLevel),
                            .MaxHP = Battle::HP(HP),
                            .PhysicalDefense = Defense(PhysicsDefense),
                            .EnergyDefense = Defense(EnergyDefense),
                            .SpawnLimit = SpawnLimit,
                            .SpawnCondition = Condition,
                            .SpawnConditionValue = ConditionValue,
                            .SpawnConditionTarget = ConditionTarget,
                            .EnemySkillId1 = SkillId,
                            .BehaviorId = {Behavior}});
  }

  // Goes through `Order()` so that health, defences and hit area convert as they do for an enemy.
  // Fields that are not passed on, such as `Speed`, `Attack` and `SpawnLimit`, have no effect on a
  // fort.
  [[nodiscard]] FortSpawnOrder FortOrder() const {
    const auto order = Order();
    // Filled by position, so the sequence must follow that of `FortSpawnOrder`. The two defences
    // have the same type, and swapping them would still compile.
    return {order.EnemyOrderId, order.EnemyUnitId,     order.ResourceId,   "Fort", Route, order.HitArea,
            order.MaxHP,        order.PhysicalDefense, order.EnergyDefense};
  }
};

/// A route through `points`. Each is labelled by its coordinates, so routes join where they share a point.
inline UnitDirections MakeRoute(int id, const std::vector<Vector2>& points, DirectionType type = DirectionType::Normal,
                                int seam = 0) {
  UnitDirections route{.Id = id, .DirectionType = type, .SeamIndex = seam};
  // The label is the position's text: a route through (0, 0) and (5, 0) and another through (5, 0)
  // and (5, 5) both hold the label made from (5, 0). Points meant to join need equal coordinates.
  for (const auto point : points) route.Points.emplace_back(Position(point).ToString(), point.x, point.y);
  return route;
}

/// The skill orders of deck slots, by slot number, and of enemies, by their first skill id.
struct SkillBook final : ISpecialSkillOrderCollection,
                         IActiveSkillOrderCollection,
                         IPassiveSkillOrderCollection,
                         IClassSkillOrderCollection,
                         IGadgetSkillOrderCollection,
                         IUnisonSkillOrderCollection,
                         IGimmickOrderCollection {
  using Orders = std::span<const AutoSkillOrder>;
  using Lists = std::map<int, std::vector<AutoSkillOrder>>;

  std::map<int, SpecialSkillOrder> Special;
  std::map<int, ActiveSkillOrder> Active;
  // `Enemy` is keyed by `EnemySkillId1`, the others by deck index. A foe with `SkillId` 7 reads
  // `Enemy[7]`, and a list under key 0 reaches every foe that leaves `SkillId` at its default.
  Lists Passive, Class, Gadget, Unison, Enemy;
  std::vector<GimmickOrder> Gimmicks;
  std::vector<GimmickVfx> GimmickEffects;

  // Null when the slot has no entry, which is how a unit without this skill is told apart.
  const SpecialSkillOrder* GetSpecialSkill(InDeckIndex index) const override { return One(Special, index.Value()); }
  const ActiveSkillOrder* GetActiveSkill(InDeckIndex index) const override { return One(Active, index.Value()); }
  Orders GetPassiveSkills(InDeckIndex index) const override { return All(Passive, index.Value()); }
  Orders GetPassiveSkills(const IEnemySpawnOrder& enemy) const override { return All(Enemy, enemy.EnemySkillId1); }
  Orders GetClassSkills(InDeckIndex index) const override { return All(Class, index.Value()); }
  Orders GetGadgetSkills(InDeckIndex index) const override { return All(Gadget, index.Value()); }
  Orders GetUnisonSkills(InDeckIndex index) const override { return All(Unison, index.Value()); }
  std::span<const GimmickVfx> GimmickVfxs() const override { return GimmickEffects; }
  std::span<const GimmickOrder> GimmickOrders() const override { return Gimmicks; }

 private:
  // The pointer leads into the map. `std::map` keeps its elements in place, so adding other slots
  // leaves it valid, but erasing this key does not.
  template <class T>
  static const T* One(const std::map<int, T>& orders, int key) {
    return orders.contains(key) ? &orders.at(key) : nullptr;
  }
  // A missing key gives an empty span and adds nothing to the map. The span views the stored
  // vector, so a list must be complete before it is read: appending may move its elements and
  // leave the span dangling.
  static Orders All(const Lists& lists, int key) { return lists.contains(key) ? Orders(lists.at(key)) : Orders(); }
};

/// The spawn orders of a battle, by wave number.
struct WavePlan {
  struct EnemyRows final : IEnemySpawnOrderCollection {
    std::map<int, EnemySpawnOrderList> Rows;

    // The map is sorted, so its last key is the highest wave. Rows for waves 1 and 3 give 3, even
    // though wave 2 is empty; no rows give 0.
    int MaxWave() const override { return Rows.empty() ? 0 : Rows.rbegin()->first; }
    // Adds up units, not orders: countable orders with limits 3 and 2 beside an uncountable one
    // with limit 4 give 5.
    int SpawnCount(int wave) const override {
      int count = 0;
      for (const auto& order : Get(wave)) count += order->IsCountable() ? order->SpawnLimit : 0;
      return count;
    }
    // Returned by value, so the caller keeps its list even if a row is added to the wave later. An
    // unknown wave gives an empty list.
    EnemySpawnOrderList Get(int wave) const override { return Rows.contains(wave) ? Rows.at(wave) : EnemySpawnOrderList(); }
  };

  struct FortRows final : IFortSpawnOrderCollection {
    std::map<int, FortSpawnOrderList> Rows;

    // Each fort order counts once; unlike for enemies, no spawn limit multiplies it.
    int SpawnCount(int wave) const override { return static_cast<int>(Get(wave).size()); }
    FortSpawnOrderList Get(int wave) const override { return Rows.contains(wave) ? Rows.at(wave) : FortSpawnOrderList(); }
  };

  // The order is built at the call, so changing `foe` afterwards does not alter the plan. The
  // wave's row is created on first use.
  void Add(int wave, const Foe& foe) { Enemies.Rows[wave].push_back(std::make_shared<EnemySpawnOrder>(foe.Order())); }
  // `MaxWave` looks at enemy rows only, so a wave that holds nothing but forts does not raise it.
  void AddFort(int wave, const Foe& fort) { Forts.Rows[wave].push_back(std::make_shared<FortSpawnOrder>(fort.FortOrder())); }

  EnemyRows Enemies;
  FortRows Forts;
};

/// A quest whose server agrees to everything at once.
struct SampleQuest : IQuest {
  // Written in full because the member function `QuestType()` hides the plain type name. In
  // `QuestType::Main` the short form works, since a name before `::` is not looked up among
  // functions.
  Domain::InGame::Model::QuestType Kind = QuestType::Main;
  QuestClearType Clear = QuestClearType::ClearAllWave;
  int BastionLife = 3;
  int Seconds = 60;
  int AdContinues = 0;
  int DiamondContinues = 0;

  Domain::InGame::Model::QuestType QuestType() const override { return Kind; }
  int QuestId() const override { return 11; }
  int ChapterId() const override { return 1; }
  QuestClearType ClearType() const override { return Clear; }
  int Life() const override { return BastionLife; }
  int LimitTime() const override { return Seconds; }
  int StaminaCost() const override { return 5; }
  int TeamId() const override { return 1; }
  int QuestContinueSettingId() const override { return 1; }
  // Does not depend on the counters, and neither continue method stops at the limits reported
  // below.
  bool IsContinuePossible() const override { return true; }
  int MovieContinueableCount() const override { return 1; }
  int MovieContinuedCount() const override { return AdContinues; }
  int DiamondContinueableCount() const override { return 3; }
  int DiamondContinuedCount() const override { return DiamondContinues; }
  int DiamondContinueCost() const override { return 50; }

  // The callback runs inside the call, before it returns, so it must be callable and the caller
  // must be ready for re-entry. The failure callback is ignored here and in the methods below.
  void Retire(Callback onSucceeded, Callback) override { onSucceeded(); }
  void Retry(Callback onSucceeded, Callback) override { onSucceeded(); }
  // Counts before reporting, so the callback already sees the new number: 1 during the first
  // continue.
  void ContinueAd(Callback onSucceeded, Callback) override {
    ++AdContinues;
    onSucceeded();
  }
  void ContinueDiamond(Callback onSucceeded, Callback) override {
    ++DiamondContinues;
    onSucceeded();
  }
};

/// Names each effect after what was asked for, as in "attack1/7".
struct NamedVfx final : IVfxCollection {
  // Only motion 2 selects the second attack; any other number falls back to the first. Motion 2 of
  // unit 7 gives "attack2/7".
  VfxNames GetAttack(const AllyUnitId& id, MotionNumber motion) const override {
    return motion.Number == 2 ? GetAttack2(id) : GetAttack1(id);
  }
  VfxNames GetAttack1(const AllyUnitId& id) const override { return {"attack1/" + id.Value()}; }
  VfxNames GetAttack2(const AllyUnitId& id) const override { return {"attack2/" + id.Value()}; }
  VfxNames GetActiveSkill(const AllyUnitId& id) const override { return {"active/" + id.Value()}; }
  VfxNames GetSpecialSkillEffectVfx(const AllyUnitId& id) const override { return {"special/" + id.Value()}; }
  VfxNames GetSpecialSkillDamageVfx(const AllyUnitId& id) const override { return {"specialHit/" + id.Value()}; }
  // Orders made by `Foe` share one unit id, so their attacks all yield "enemy/900".
  VfxNames GetAttack(const EnemyUnitId& id) const override { return {"enemy/" + id.Value()}; }
};

}  // namespace Vorlan::Testing
