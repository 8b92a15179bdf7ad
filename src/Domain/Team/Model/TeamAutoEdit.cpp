/*
 * Fills a team's empty slots with owned units that are not in it yet, chosen by the kind of edit.
 * Candidates are ranked by overall strength and then either re-sorted by the score of the chosen
 * priority or, for the balance, rearranged to meet quotas per unit type. The slots then take them
 * from the front in index order, and occupied slots stay as they are.
 */
#include "Domain/Team/Model/TeamAutoEdit.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "Core/Log.h"
#include "Domain/Sorting.h"

namespace Vorlan::Domain::Team::Model {
namespace {

using InGame::Model::UnitAttribute;
using InGame::Model::UnitType;
using Unit::Model::Unit;

/// One way of editing: its name, and the value of which more is better. The balance has no such value.
struct Priority {
  std::string_view name;
  // Null marks the balance, which `Candidates` sends to the quotas instead.
  double (*score)(const Unit&);
};

// Converting every value to double lets getters of different return types share one function
// pointer type in the table.
template <auto Getter>
double StatusValue(const Unit& unit) {
  return (unit.TotalStatus().*Getter)();
}

template <auto Getter>
double StatusRate(const Unit& unit) {
  return (unit.TotalStatus().*Getter)().Normalized();
}

// Gives only 1 or 0: units with the attribute come first, and strength decides within both groups.
template <UnitAttribute Attribute>
double HasAttribute(const Unit& unit) {
  return unit.TotalStatus().Attribute() == Attribute ? 1 : 0;
}

using Status = Domain::Unit::Model::IStatus;

// More must be better for each score, so the attack cool time is negated: 800 ms gives -800, which
// beats -1200.
const std::map<AutoEditType, Priority> Priorities = {
    {AutoEditType::Balance, {"バランス", nullptr}},
    {AutoEditType::TotalPower, {"戦力", StatusValue<&Status::TotalPower>}},
    {AutoEditType::Level, {"レベル", StatusValue<&Status::Level>}},
    {AutoEditType::Rarity, {"覚醒レベル", StatusValue<&Status::Rarity>}},
    {AutoEditType::EventBonus, {"特効持ち", [](const Unit& unit) -> double { return unit.EventBonus(); }}},
    {AutoEditType::HP, {"HP", StatusValue<&Status::HP>}},
    {AutoEditType::Attack, {"攻撃力", StatusValue<&Status::Attack>}},
    {AutoEditType::AttackRange, {"攻撃範囲", StatusValue<&Status::AttackRange>}},
    {AutoEditType::AttackSpeed,
     {"攻撃速度", [](const Unit& unit) -> double { return -unit.TotalStatus().AttackCoolTime().Milliseconds(); }}},
    {AutoEditType::SpecialAttack, {"必殺技攻撃力", StatusValue<&Status::SpecialAttack>}},
    {AutoEditType::PhysicsDefense, {"物理防御力", StatusValue<&Status::PhysicsDefense>}},
    {AutoEditType::EnergyDefense, {"特殊防御力", StatusValue<&Status::EnergyDefense>}},
    {AutoEditType::CriticalRate, {"クリティカル率", StatusRate<&Status::CriticalRate>}},
    {AutoEditType::CriticalDamageRate, {"クリティカル攻撃倍率", StatusRate<&Status::CriticalDamageRate>}},
    {AutoEditType::BlockLevel, {"ブロック数", StatusValue<&Status::BlockLevel>}},
    {AutoEditType::PowerAttribute, {"力属性", HasAttribute<UnitAttribute::Power>}},
    {AutoEditType::SpeedAttribute, {"速属性", HasAttribute<UnitAttribute::Speed>}},
    {AutoEditType::TechniqueAttribute, {"技属性", HasAttribute<UnitAttribute::Technique>}},
    {AutoEditType::BodyAttribute, {"体属性", HasAttribute<UnitAttribute::Body>}},
    {AutoEditType::IntellectAttribute, {"知属性", HasAttribute<UnitAttribute::Intellect>}},
};

/// How many of each type a balanced team has, in the order in which they are placed. Healers have no quota.
constexpr std::array<std::pair<UnitType, int>, 4> Quotas = {
    {{UnitType::Tank, 3}, {UnitType::Melee, 2}, {UnitType::Shooter, 3}, {UnitType::Charger, 2}}};

// Compared from left to right, so a later value counts only when all before it are equal. At equal
// power, rarity 4 beats rarity 3 whatever the levels.
auto Strength(const UnitPtr& unit) {
  const Status& status = unit->TotalStatus();
  return std::tuple(status.TotalPower(), status.Rarity(), status.Level(), unit->ClassStatus().Level(),
                    unit->Skills().TotalSkillLevel(), unit->Profile().CreatedAt);
}

UnitType TypeOf(const UnitPtr& unit) { return unit->TotalStatus().UnitType(); }

/// Moves to the front what `members` lack of each quota. `candidates` come strongest first.
void PutQuotasFirst(UnitList& candidates, const UnitList& members) {
  // Everything before `next` is already placed for a quota, and the searches start behind it.
  auto next = candidates.begin();
  for (const auto& [type, quota] : Quotas) {
    // Counting starts from the units already in the team: with one tank there, two more are moved
    // forward. For an empty team the quotas cover ten units, so the last two slots go to the
    // strongest of the rest, healers included.
    for (auto count = std::ranges::count(members, type, TypeOf); count < quota; ++count) {
      const auto best = std::ranges::find(next, candidates.end(), type, TypeOf);
      // A type that runs out leaves its quota short, and the next type goes on from the same
      // position.
      if (best == candidates.end()) break;
      // Rotating rather than swapping keeps the skipped units in order of strength: with the tank
      // T last, M S T becomes T M S.
      std::rotate(next++, best, best + 1);
    }
  }
}

/// The owned units that are not in the team, best first.
UnitList Candidates(const Team& team, const UnitList& owned, AutoEditType type) {
  UnitList members;
  UnitList candidates;
  for (const UnitPtr& unit : owned) (team.FindSlotByUnit(unit->Profile().UnitID) ? members : candidates).push_back(unit);
  // A type without an entry leaves the units in the order in which they were given.
  if (!Priorities.contains(type)) return candidates;

  // Must run before the sort by score, which is stable and so leaves units of equal score in this
  // order.
  SortBy(candidates, OrderType::Descending, Strength);
  if (const auto score = Priorities.at(type).score) {
    SortBy(candidates, OrderType::Descending, [score](const UnitPtr& unit) { return score(*unit); });
  } else {
    PutQuotasFirst(candidates, members);
  }
  return candidates;
}

}  // namespace

// The check comes first because `at` throws for a type that is not in the table.
std::string_view GetName(AutoEditType type) { return Priorities.contains(type) ? Priorities.at(type).name : ""; }

void TeamAutoEdit::Execute(AutoEditType type) {
  // This copy of the pointer keeps the team alive through the loop, in which every replacement
  // notifies listeners.
  const TeamPtr team = team_;
  if (!team) Fail("There is no team to edit.");

  const UnitList candidates = Candidates(*team, units_, type);
  auto next = candidates.begin();
  for (const SlotPtr& slot : team->Slots()) {
    // `next` advances only when a slot is filled. If candidates run out, the remaining slots stay
    // empty.
    if (slot->IsEmpty() && next != candidates.end()) slot->ReplaceUnit(*next++);
  }
  // Fires once after the last slot, even if no unit was placed.
  edited_.OnNext(type);
}

}  // namespace Vorlan::Domain::Team::Model
