/*
 * Battle tests build their scene here from real units, routes and damage requests. Units made by
 * the factories are wired to leave the unit list when they despawn, and only then added to it.
 * Effects and damage are applied directly to a unit, while time moves only as far as a test steps
 * the loop.
 */
#include "Support/Battle/BattleFixture.h"

namespace Vorlan::Testing {

BattleFixture::BattleFixture() {
  std::vector<Vector2> lane;
  // Eleven points from (0, 0) to (10, 0), one unit apart, make route 0, which a foe must name
  // unless a test sets other routes.
  for (float x = 0; x <= 10; ++x) lane.push_back({x, 0});
  routes.Set({MakeRoute(0, lane)});
}

void BattleFixture::Tick(float seconds, int count) {
  for (int i = 0; i < count; ++i) loop.Step(seconds);
}

// The id is the place's index, so the first place gets 0. The list holds shared pointers, so the
// returned reference stays valid when more places are added.
const IAllyPlace& BattleFixture::AddPlace(Vector2 at, UnitAttribute attribute) {
  const int id = static_cast<int>(places.size());
  return *places.emplace_back(std::make_shared<AllyAnythingState>(id, Position(at), attribute, Position(at).ToString()));
}

DeckUnit& BattleFixture::AddDeckUnit(const Hero& hero) {
  // The hero's slot counts from 1 but the deck index from 0: the first unit has slot 1 and index
  // 0.
  const int slot = static_cast<int>(deckUnits.size());
  return deckUnits.emplace_back(time, hero.Slot(slot + 1), InDeckIndex(slot));
}

// Death leads to removal in two steps: OnDead despawns the ally, and OnDespawned takes it out of
// the list. The relocation notifier is kept under the unit's address, for a test to find it by the
// ally it got back.
IAllyUnit& BattleFixture::AddAlly(DeckUnit& deckUnit, const IAllyPlace& place) {
  const auto created = allyFactory.Create({place, deckUnit});
  IAllyUnit& ally = *created.Unit;
  notifiers[&ally] = created.CompleteRelocationNotifier;
  ally.DamageStatus().OnDead().Subscribe(lifetime, [&ally] { ally.Despawn(); });
  ally.OnDespawned().Subscribe(lifetime, [this, &ally] { units.RemoveAlly(ally); });
  units.AddAlly(ally);
  return ally;
}

// Enemies and forts draw on one spawn index, so no two of them share a number. Unlike for an ally,
// nothing here turns death into a despawn.
IEnemyUnit& BattleFixture::AddEnemy(const Foe& foe) {
  const auto& route = routes.Get(foe.Route);
  IEnemyUnit& enemy = *enemyFactory.Create(spawnIndex_++, foe.Order(), route.Point(0)).Unit;
  enemy.SetMoveStatus(time, route);
  enemy.MoveStatus()->Conditions().AddCombat(enemy);
  enemy.OnDespawned().Subscribe(lifetime, [this, &enemy] { units.RemoveEnemy(enemy); });
  units.AddEnemy(enemy);
  return enemy;
}

// The enemy starts at its route's first point and is moved only once it is registered; it keeps
// the route it was given.
IEnemyUnit& BattleFixture::AddEnemy(const Foe& foe, Vector2 at) {
  IEnemyUnit& enemy = AddEnemy(foe);
  enemy.Placement().Move(Position(at));
  return enemy;
}

IEnemyFort& BattleFixture::AddFort(const Foe& fort) {
  IEnemyFort& unit = enemyFactory.CreateFort(spawnIndex_++, fort.FortOrder(), routes.Get(fort.Route).Point(0));
  unit.OnDespawned().Subscribe(lifetime, [this, &unit] { units.RemoveFort(unit); });
  units.AddFort(unit);
  return unit;
}

// Each call makes a new Guid, so giving the same type twice yields two effects with separate ids,
// neither with an end condition.
std::shared_ptr<StatusUpDown> BattleFixture::Give(ISkillEffectable& unit, StatusUpDownType type, float value) {
  auto effect = statusUpDowns.Get(type, PartRate::CreateTenThousand(value), EndConditionType::None, 0, true, Guid::New());
  unit.AddStatusEffect(*effect);
  return effect;
}

std::shared_ptr<BuffDebuffBase> BattleFixture::Give(ISkillEffectable& unit, BuffDebuffType type, float value) {
  auto effect = buffDebuffs.Get(unit, type, PartRate::CreateTenThousand(value), EndConditionType::None, 0, true, Guid::New());
  unit.AddBuffDebuff(*effect);
  return effect;
}

void BattleFixture::Afflict(ISkillEffectable& unit, DisorderType type) {
  auto disorder = disorders.Create(type);
  // Must come before the move below, which leaves this pointer empty.
  disorder->SubscribeEndCondition();
  unit.AddStatusCondition(std::move(disorder));
}

// The amount goes into the request as it is, with no attacker and without the calculators that
// Strike uses.
void BattleFixture::Hurt(IDamageable& target, float amount, DamageType type) {
  auto& receiver = target.DamageStatus();
  receiver.Damage(DamageRequests::Single(DamageResource::CreateNoAttacker({}, type), receiver, {Damage(amount)}));
}

// The damage is calculated before the attack is announced, so whatever listeners change in
// response does not alter this batch. The same batch is then dealt to the target and handed to the
// attacker's follow-up.
void BattleFixture::Strike(IAttackable& attacker, IDamageable& target) {
  auto& receiver = target.DamageStatus();
  const auto resource = DamageResource::Create(attacker, {}, DamageType::NormalAttack);
  const auto batch = DamageRequests::Single(resource, receiver, calculators.Create(attacker, resource).Calculate(receiver));
  attacker.NormalAttackSubject().OnNext();
  receiver.Damage(batch);
  attacker.AttackStatus().PostAttack(batch);
}

}  // namespace Vorlan::Testing
