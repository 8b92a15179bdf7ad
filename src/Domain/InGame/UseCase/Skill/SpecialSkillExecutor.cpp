/*
 * Leads a special skill from aiming to its effect. Aiming shows the expected cost on the gauge,
 * EffectStart stores the request and cancels the owner's attack, and Execute pays and applies the
 * skill to the units in its area. EffectStart must come first, since Execute takes no request of
 * its own and fails without a stored one. Apart from this, the skills' readiness is updated from
 * the gauge and from their cool times.
 */
#include "Domain/InGame/UseCase/Skill/SpecialSkillExecutor.h"

#include <vector>

#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

/// The units in the circle of one use. Only a charger's reaches forts.
std::vector<SkillTargetingUnit> UnitsInArea(const ISpawnedUnitList& units, const SpecialSkillRequest& request) {
  const IAllyUnit& owner = *request.Unit;
  const SpecialSkill& skill = *owner.SpecialSkill();
  const bool isAimed = skill.TargetType() == SpecialSkillTargetType::RangeSelect;
  // An aimed skill is centred on the requested position and uses its affected range; any other is
  // centred on its owner and uses the select range.
  const Position centre = isAimed ? Position(request.Position) : owner.BodyArea().Position();
  const Pixel radius = isAimed ? skill.AffectedAttackRange().Value() : skill.SelectRange();

  std::vector<SkillTargetingUnit> inArea;
  const auto gather = [&](const auto& list) {
    for (auto* unit : list) {
      const BodyArea& body = unit->BodyArea();
      // The edge of the body counts, not its centre. With a radius of 2 and a hit area of 0.5, a
      // unit at distance 2.4 is in (1.9), and one at 2.6 is out (2.1).
      if (radius.UnitNum() >= centre.Distance(body.Position()) - body.HitArea().Value().UnitNum()) inArea.emplace_back(*unit);
    }
  };
  gather(units.GetAllyList());
  gather(units.GetEnemyList());
  if (owner.UnitType() == UnitType::Charger) gather(units.GetFortList());
  return inArea;
}

}  // namespace

void SpecialSkillExecutor::AimStart(int consumeCostForecast) {
  isAiming_.SetValue(true);
  gauge_.SetConsumeCostForecast(consumeCostForecast);
}

void SpecialSkillExecutor::AimEnd() {
  isAiming_.SetValue(false);
  gauge_.ResetConsumeCostForecast();
}

void SpecialSkillExecutor::EffectStart(const SpecialSkillRequest& request) {
  request_ = request;
  onSkillEffectStart_.OnNext(request);
  request.Unit->AttackStatus().AttackCancel();
}

void SpecialSkillExecutor::Execute() {
  // A copy, so that a new request stored during the effects cannot change this one before it is
  // reported.
  const SpecialSkillRequest request = request_;
  if (!request.Unit || !request.Unit->SpecialSkill()) Fail("No special skill has been started");
  SpecialSkill& skill = *request.Unit->SpecialSkill();

  const auto inArea = UnitsInArea(units_, request);
  // The skill itself gets only the opponents, while the additional effects below get everyone in
  // the area, allies included.
  SkillTargets opponents;
  for (const SkillTargetingUnit& unit : inArea) {
    if (!unit.IsAlly()) opponents.push_back(&unit.SkillEffectable());
  }
  std::vector<SpecialSkillAdditionalEffectExecutable> additionalEffects;
  for (const auto& effect : skill.AdditionalEffects()) additionalEffects.emplace_back(*request.Unit, inArea, effect);

  // Paid before the effects, so any points that they bring are added to the reduced gauge.
  gauge_.DecreasePoint(skill.CostPoint());
  skill.Execute(units_, request.Position, opponents, additionalEffects);
  onSkillExecute_.OnNext(request);
}

SpecialSkillEnableChanger::SpecialSkillEnableChanger(const ISpecialPoint& gauge, const ISpawnedUnitList& units) {
  gauge.Point().Subscribe(lifetime_, [&units](float point) {
    for (const IAllyUnit* ally : units.GetAllyList().Snapshot()) {
      if (SpecialSkill* skill = ally->SpecialSkill()) skill->UpdateEnabled(point);
    }
  });
  WatchArrivals(units.GetAllyList(), lifetime_, [this, &gauge](const IAllyUnit& ally) {
    SpecialSkill* skill = ally.SpecialSkill();
    // A cool time can change while the gauge stands still, so the skill is then checked against
    // the present points.
    if (skill) skill->CoolTime().Subscribe(lifetime_, [skill, &gauge] { skill->UpdateEnabled(gauge.Point().Value()); });
  });
}

}  // namespace Vorlan::Domain::InGame::UseCase
