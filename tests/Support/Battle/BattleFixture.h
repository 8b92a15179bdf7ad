#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "Core/FrameLoop.h"
#include "Domain/InGame/Model/Ailment/Disorder.h"
#include "Domain/InGame/Model/Ailment/OnsetPointCollections.h"
#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Assembly/AllyUnitFactory.h"
#include "Domain/InGame/Model/Assembly/EnemyUnitFactory.h"
#include "Domain/InGame/Model/Combat/DamageCalculator.h"
#include "Domain/InGame/Model/Condition/EndCondition.h"
#include "Domain/InGame/Model/Condition/ValidConditionProvider.h"
#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Effect/EffectStackers.h"
#include "Domain/InGame/Model/Effect/OnHitEffect.h"
#include "Domain/InGame/Model/Effect/StatusUpDown.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Route/EnemyMoveStatus.h"
#include "Domain/InGame/Model/Skill/SkillFactory.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Status/ISkillStatus.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/Model/Unit/UnitArena.h"
#include "Domain/InGame/Model/Unit/UnitSpeedStatus.h"
#include "Support/Battle/BattleSamples.h"
#include "Support/Fakes/ScriptedRandom.h"

namespace Vorlan::Testing {

/// A battle's model with real units and no systems: nothing walks or attacks unless the test makes it. Units join the
/// spawned-unit list when they are added and leave it when they despawn or, for allies, die. Unscripted rolls take their lowest
/// value: no spread, and every chance above 0 comes true.
class BattleFixture : public ::testing::Test {
 protected:
  /// Route 0 runs from (0, 0) to (10, 0), with a point at every whole x.
  BattleFixture();
  ~BattleFixture() override { arena.Dispose(); }

  /// Runs `count` ticks of `seconds` each.
  void Tick(float seconds = 0.25f, int count = 1);

  /// A point for every kind of unit, which lies on any route that `MakeRoute` leads through `at`.
  const IAllyPlace& AddPlace(Vector2 at, UnitAttribute attribute = UnitAttribute::None);
  /// Takes the next deck slot, counted from 0; put its skills into `skills` first.
  IAllyUnit& AddAlly(const Hero& hero = {}, Vector2 at = {}) { return AddAlly(AddDeckUnit(hero), AddPlace(at)); }
  IAllyUnit& AddAlly(DeckUnit& deckUnit, const IAllyPlace& place);
  DeckUnit& AddDeckUnit(const Hero& hero);
  /// On the first point of its route, with a move status.
  IEnemyUnit& AddEnemy(const Foe& foe = {});
  /// The same, then put at `at` without regard to its route.
  IEnemyUnit& AddEnemy(const Foe& foe, Vector2 at);
  IEnemyFort& AddFort(const Foe& fort = {});

  /// Puts an effect without an end on `unit`, and returns its definition. Values are per ten thousand.
  std::shared_ptr<StatusUpDown> Give(ISkillEffectable& unit, StatusUpDownType type, float value);
  std::shared_ptr<BuffDebuffBase> Give(ISkillEffectable& unit, BuffDebuffType type, float value = 0);
  void Afflict(ISkillEffectable& unit, DisorderType type);

  /// One hit of exactly `amount` without an attacker.
  static void Hurt(IDamageable& target, float amount, DamageType type = DamageType::NormalAttack);
  /// One normal hit by the damage formula, applied and reported as the attack systems do it.
  void Strike(IAttackable& attacker, IDamageable& target);
  static float HpOf(const IDamageable& unit) { return unit.DamageStatus().HP().CurrentHP().Value(); }

  /// Everything that `stream` publishes from now on.
  template <class T>
  const std::vector<T>& Record(const Stream<T>& stream) {
    const auto events = std::make_shared<std::vector<T>>();
    recordings_.push_back(events);
    stream.Subscribe(lifetime, [events](const T& event) { events->push_back(event); });
    return *events;
  }

  FrameLoop loop;
  InGameTime time{loop};
  ScriptedRandom random;
  SpawnedUnitList units;
  UnitDirectionsList routes;
  SkillBook skills;

  OnsetPointCollections onsetPoints{units, units};
  DirectlyEffectStacker directlyEffects;
  FatalStacker fatals;
  KnockBackStacker knockBacks;
  EndConditionProvider endConditions{time};
  StatusUpDownProvider statusUpDowns{endConditions};
  BuffDebuffProvider buffDebuffs{endConditions};
  EnchantAttackEffectProvider enchantAttacks{onsetPoints, endConditions, fatals, knockBacks};
  CriticalTargetingEffectProvider criticalTargetings{onsetPoints, endConditions, knockBacks};
  ValidConditionProvider validConditions{time, units};
  DisorderFactory disorders{time};

  AdditionalKillerRateCalculator killerRates{units, units};
  DamageCalculatorFactory calculators{killerRates, random};
  ActiveSkillDamageCalculator activeSkillDamage{killerRates, random};
  SpecialSkillDamageCalculator specialSkillDamage{random};
  SkillEffectFactory skillEffects{statusUpDowns, buffDebuffs, enchantAttacks, criticalTargetings, onsetPoints, directlyEffects};
  SkillFactory skillFactory{skillEffects, validConditions, time, activeSkillDamage, specialSkillDamage};

  std::deque<DeckUnit> deckUnits;
  AllyPlaceList places;
  UnitArena arena;
  UnitServices services{time, units, random, arena};
  AllySkillAssembler allySkills{skillFactory, skills, skills, skills, skills, skills, skills};
  AllyUnitFactory allyFactory{arena, services, routes, allySkills};
  EnemyUnitFactory enemyFactory{arena, services, skillFactory, skills};
  /// What each ally's view would call when it has shown a relocation.
  std::map<const IAllyUnit*, std::shared_ptr<CompleteRelocationNotifier>> notifiers;
  Lifetime lifetime;

 private:
  int spawnIndex_ = 0;
  std::vector<std::shared_ptr<void>> recordings_;
};

}  // namespace Vorlan::Testing
