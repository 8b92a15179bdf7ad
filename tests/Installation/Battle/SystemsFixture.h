#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <vector>

#include "Domain/InGame/Model/Ailment/OnsetPointCollections.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitBlockStatus.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Effect/EffectStackers.h"
#include "Domain/InGame/Model/Effect/SkillEffect.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/Model/Skill/SkillFactory.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Status/ISkillStatus.h"
#include "Domain/InGame/UseCase/UnitQueries.h"
#include "Support/Battle/FakeBattleView.h"
#include "Support/Battle/HeadlessBattle.h"
#include "Support/Fakes/ScriptedRandom.h"
#include "Support/Logs/Logs.h"

namespace Vorlan::Testing {

using namespace Domain::InGame::UseCase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A battle on all its systems. Fill `plan`, then `Start`. Unscripted rolls take their lowest value: no spread, and every chance
/// above 0 comes true.
class SystemsFixture : public ::testing::Test {
 protected:
  /// Runs from (0, 0) to (10, 0), with a point at every whole x.
  static constexpr int Lane = 0;

  SystemsFixture() {
    std::vector<Vector2> lane;
    for (float x = 0; x <= 10; ++x) lane.push_back({x, 0});
    plan.AddRoute(lane);
    plan.Quest.Seconds = 600;
  }

  /// A hero that `Start` places at `at` for nothing. Returns its slot, which is also its point and its place in the ally list.
  int AddHero(Hero hero, Vector2 at, UnitAttribute attribute = UnitAttribute::None) {
    hero.Cost = 0;
    plan.Heroes.push_back(hero);
    ++heroesToPlace_;
    return plan.AddPlace(at, attribute);
  }

  /// An enemy that is at `at` from the first tick and does not walk.
  void AddStanding(Foe foe, Vector2 at) {
    foe.Route = plan.AddRoute({at, at + Vector2{0, 50}});
    foe.Speed = 0;
    AddAtOnce(foe);
  }

  void AddAtOnce(Foe foe) {
    foe.Condition = EnemySpawnCondition::Already;
    plan.Waves.Add(1, foe);
  }

  /// Makes the battle, with the one wave and the one point that it needs at least.
  void Open() {
    if (plan.Waves.Enemies.Rows.empty()) plan.Waves.Add(1, {.ConditionValue = 10'000'000});
    if (plan.Places.empty()) plan.AddPlace({});
    battle.emplace(plan, random);
  }

  /// Also ends the opening animation and places the heroes. No tick has been played yet.
  void Start() {
    Open();
    battle->Begin();
    for (int slot = 0; slot < heroesToPlace_; ++slot) battle->Place(slot, slot);
  }

  template <class T>
  T& Get() {
    return battle->Get<T>();
  }
  void Run(float seconds = HeadlessBattle::Frame) { battle->Run(seconds); }

  /// Both count in the order of arrival, and also find those that have left.
  IAllyUnit& Ally(int index) { return *Get<ISpawnedHistoryUnitList>().GetHistoryAllyList()[index]; }
  IEnemyUnit& Enemy(int index) { return *Get<ISpawnedHistoryUnitList>().GetHistoryEnemyList()[index]; }

  /// Puts an effect on `unit` as a gimmick would. `End` on the result takes it back.
  SkillEffects Give(ISkillEffectable& unit, EffectType type, int value = 10000, int milliseconds = 0) {
    const auto end = milliseconds > 0 ? EndConditionType::Time : EndConditionType::None;
    auto effects =
        Get<SkillEffectFactory>().Create(std::vector{SkillEffectOrder::Create(type, value, true, end, milliseconds)}, nullptr);
    effects[0]->Execute(SkillTargets{&unit});
    return effects;
  }

  static void Hurt(IDamageable& target, float amount) {
    auto& receiver = target.DamageStatus();
    receiver.Damage(
        DamageRequests::Single(DamageResource::CreateNoAttacker({}, DamageType::NormalAttack), receiver, {Damage(amount)}));
  }
  static float HpOf(const IDamageable& unit) { return unit.DamageStatus().HP().CurrentHP().Value(); }
  static float XOf(const IDamageable& unit) { return unit.Position().Value().X(); }
  static float AttackOf(const IAttackable& unit) { return unit.AttackStatus().AffectedAttack().Value().Value(); }

  /// The index numbers of the units that `unit` chose when it last started an attack.
  static std::vector<int> AimOf(const IAttackable& unit) {
    std::vector<int> indexes;
    for (IDamageable* target : unit.AttackStatus().AttackTargets()) indexes.push_back(target->DamageStatus().UnitIndex().Value());
    return indexes;
  }

  /// Everything that `stream` publishes from now on.
  template <class T>
  const std::vector<T>& Record(const Stream<T>& stream) {
    const auto events = std::make_shared<std::vector<T>>();
    lifetime.OnEnd([events] {});
    stream.Subscribe(lifetime, [events](const T& event) { events->push_back(event); });
    return *events;
  }

  /// Neither hurts nor falls within a test.
  static constexpr float Sturdy = 1'000'000;

  BattlePlan plan;
  ScriptedRandom random;
  std::optional<HeadlessBattle> battle;
  Lifetime lifetime;

 private:
  int heroesToPlace_ = 0;
};

}  // namespace Vorlan::Testing
