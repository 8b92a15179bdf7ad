#pragma once

#include <gmock/gmock.h>

#include "Domain/InGame/Model/Combat/UnitBlockStatus.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Skill/AutoSkill.h"
#include "Support/Battle/BattleFixture.h"

namespace Vorlan::Domain::InGame::Model {

/// Units on one line, each with a hit area of 50 pixels, and short ways to give them skills.
class SkillFixture : public Testing::BattleFixture {
 protected:
  IAllyUnit& Ally(float x, UnitType type = UnitType::Melee) { return AddAlly({.Type = type, .HitRange = 50}, {x, 0}); }
  IEnemyUnit& Enemy(float x) { return AddEnemy({.HitRange = 50}, {x, 0}); }
  IEnemyUnit& AirEnemy(float x) {
    return AddEnemy({.Action = AttackActionType::Shoot, .Move = GroundOrAir::Air, .HitRange = 50}, {x, 0});
  }

  /// An effect without an end, from a master value.
  static SkillEffectOrder Order(EffectType code, int value = 0) {
    return SkillEffectOrder::Create(code, value, false, EndConditionType::None, 0);
  }
  /// Has `unit` use one effect on itself.
  void Apply(IBattleUnit& unit, const SkillEffectOrder& order) {
    skillEffects.Create({&order, 1}, &unit).at(0)->Execute(SkillTargets{&unit});
  }
  std::shared_ptr<AutoSkill> Auto(auto& owner, const AutoSkillOrder& order) {
    return skillFactory.CreateAuto({&order, 1}, owner).at(0);
  }

  /// In quarters of a second, which add up exactly.
  void Pass(float seconds) { Tick(0.25f, static_cast<int>(seconds * 4)); }

  /// Lets the second of preparation pass.
  void StartRelocating(IAllyUnit& ally) {
    ally.Placement().Relocator().StartPrepare(std::make_shared<RelocationPlace>(ally, AddPlace({0, 1}), cost_), nullptr);
    Pass(1);
  }
  void FinishRelocating(const IAllyUnit& ally) { notifiers.at(&ally)->Notice(); }

 private:
  PlayerCost cost_{time};
};

}  // namespace Vorlan::Domain::InGame::Model
