/*
 * Prepares the gimmicks, the place bonuses and the names of visual and sound effects for a battle.
 * The first two are taken over from the scene hand-over. The effect names are gathered by walking
 * the deck and then the enemy waves, following each unit's rows to the attack effect table. After
 * that, lookups go by unit id and fall back to empty names.
 */
#include "Data/InGame/Repository/StageRepositories.h"

#include <algorithm>

#include "Core/Log.h"
#include "Data/InGame/Repository/EnemyRepositories.h"
#include "Data/InGame/Repository/MasterValues.h"
#include "Data/Translation/Rows.h"

namespace Vorlan::Data::InGame::Repository {

using namespace Battle;
using Translation::OrWarn;

GimmickRepository::GimmickRepository(const Domain::SceneDTO::ToInGameDTO& handOver) {
  for (const auto& gimmick : handOver.GimmickGroup.Gimmicks) {
    GimmickOrder order{.Range = gimmick.Range,
                       .TargetSide = gimmick.TargetSide,
                       .TargetType = gimmick.TargetType,
                       .TargetValue = gimmick.TargetValue,
                       .ConditionType = gimmick.ConditionType,
                       .ConditionValue = gimmick.ConditionValue,
                       .SkillCountLimit = gimmick.SkillCountLimit,
                       .Name = gimmick.Name,
                       .Detail = gimmick.Detail,
                       .ImageName = gimmick.ImageName,
                       .FirstCoolTime = gimmick.FirstCoolTime,
                       .CoolTime = gimmick.CoolTime};
    // The hand-over has no stacking flag that is read here, so gimmick effects are created as not
    // stackable.
    for (const auto& effect : gimmick.Effects)
      order.Effects.push_back(SkillEffectOrder::Create(effect.EffectType, effect.Value, false, effect.EndType, effect.EndValue));
    // Moved only after its effects are complete, as the local order must not be used afterwards.
    orders_.push_back(std::move(order));
  }
  for (const auto& vfx : handOver.GimmickGroup.GimmickVfxs) vfxs_.push_back({vfx.Name});
}

// The bonuses are parts per ten thousand: 500 gives a rate of 5 percent.
PlaceAttributeEffectRepository::PlaceAttributeEffectRepository(const Domain::SceneDTO::ToInGameDTO& handOver)
    : attack_(Rate(handOver.Quest->MapPlaceAttributeBonusAttackProperty())),
      hp_(Rate(handOver.Quest->MapPlaceAttributeBonusHpProperty())) {}

VfxRepository::VfxRepository(const IDeck& deck, const Master::AttackVfxs& vfxs, const Master::UnitSkills& unitSkills,
                             const Master::ActiveSkills& activeSkills, const Master::SpecialSkills& specialSkills,
                             const IEnemySpawnOrderRepository& waves, const Translation::ShowUnit& showUnit) {
  const auto namesOf = [&vfxs](int vfxId) {
    // An id of 0 means no effect and is passed over without a warning; only another id without a
    // row is reported.
    const auto row = vfxId == 0 ? nullptr : OrWarn(vfxs.GetData(vfxId), "There is no attack effect {}.", vfxId);
    return row ? VfxNames{row->AttackVfxName, row->AttackSeName} : VfxNames::Empty();
  };
  for (const auto& unit : deck.DeckUnits()) {
    const std::int64_t unitId = MasterIdOf(*unit);
    // Heroes are kept by id, so the first slot with an id decides, along with its skill levels. An
    // id that is no number gives 0 and is left out.
    if (unitId == 0 || std::ranges::count(heroes_, unit->UnitId(), &Hero::id) > 0) continue;
    // The reference is good only until the next hero is added, which may move the vector's
    // elements.
    Hero& hero = heroes_.emplace_back(Hero{.id = unit->UnitId()});
    // Without this row the attack names stay empty, but the skill names are still looked up below.
    if (const auto row = OrWarn(showUnit.GetData(unitId), "The hero {} has no attack effects.", unitId)) {
      hero.attack1 = namesOf(row->AttackVfxId1);
      hero.attack2 = namesOf(row->AttackVfxId2);
    }
    const auto ids = OrWarn(unitSkills.GetData(unitId), "The hero {} has no skill effects.", unitId);
    if (!ids) continue;
    if (const auto active = activeSkills.GetData(ids->ActiveSkillId, unit->Status().ActiveSkillLevel()))
      hero.activeSkill = namesOf(active->AttackVfxId);
    if (const auto special = specialSkills.GetData(ids->SpecialSkillId, unit->Status().SpecialSkillLevel())) {
      // The special skill has two effects: one from the selection column and one from the attack
      // column.
      hero.specialEffect = namesOf(special->SelectAttackVfxId);
      hero.specialDamage = namesOf(special->AttackVfxId);
    }
  }
  for (const auto& order : AllEnemySpawnOrders(waves)) {
    // An enemy unit that occurs in several waves is kept once, with the effect of its first spawn
    // order.
    if (std::ranges::count(foes_, order->EnemyUnitId, &Foe::id) == 0)
      foes_.push_back({order->EnemyUnitId, namesOf(order->AttackVfxId)});
  }
}

const VfxRepository::Hero& VfxRepository::Of(const AllyUnitId& id) const {
  // Static, so that a reference to it can be returned for an unknown id; all its names are empty.
  static const Hero Unknown;
  const auto found = std::ranges::find(heroes_, id, &Hero::id);
  return found == heroes_.end() ? Unknown : *found;
}

VfxNames VfxRepository::GetAttack(const AllyUnitId& id, MotionNumber motionNumber) const {
  // Rejects other numbers first, so the choice below can treat everything that is not 1 as 2.
  if (motionNumber.Number != 1 && motionNumber.Number != 2) Fail("motionNumber {} is out of range.", motionNumber.Number);
  return motionNumber.Number == 1 ? GetAttack1(id) : GetAttack2(id);
}

VfxNames VfxRepository::GetAttack(const EnemyUnitId& id) const {
  const auto found = std::ranges::find(foes_, id, &Foe::id);
  return found == foes_.end() ? VfxNames::Empty() : found->attack;
}

std::vector<VfxNames> VfxRepository::GetAll() const {
  std::vector<VfxNames> all;
  // Goes through the names kind by kind, for all heroes each time, and then the enemies. Empty and
  // repeated names are included: two heroes and three enemies give 2 * 5 + 3 = 13 entries.
  for (const auto kind : {&Hero::attack1, &Hero::attack2, &Hero::activeSkill, &Hero::specialEffect, &Hero::specialDamage}) {
    for (const Hero& hero : heroes_) all.push_back(hero.*kind);
  }
  for (const Foe& foe : foes_) all.push_back(foe.attack);
  return all;
}

}  // namespace Vorlan::Data::InGame::Repository
