/*
 * Picks the units that a skill or gimmick acts on. For a unit's skill, `Candidates` filters one
 * side by targeting type and range, then `Choose` or `KeepNearest` cuts the result to the skill's
 * count. Automatic skills gather through `GatherOneSide`, active skills offer enemies and forts
 * themselves, and gimmicks take the unit lists unfiltered. The lasting selectors compare a fresh
 * gathering with the affected units that the caller passes in, so the selectors keep no target
 * lists between calls. Gathering order matters, because it breaks ties in distance.
 */
#include "Domain/InGame/Model/Skill/SkillTargeting.h"

#include <algorithm>
#include <utility>

#include "Core/Log.h"
#include "Core/Random.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitBlockStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Skill/AutoSkill.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

/// Gathers, in the order they are offered, the units of one side that a skill's targeting type and range allow.
class Candidates {
 public:
  // `Aura` differs in two ways: it accepts Self with either side, and it leaves out units that are
  // being relocated.
  enum class Purpose { Instant, Aura };

  /// Fails for a type that makes no sense for this owner and side.
  Candidates(const ISkillTargetParameter& skill, bool areAllies, Purpose purpose)
      : skill_(skill), ownerBody_(skill.OwnerBodyArea()), isAura_(purpose == Purpose::Aura) {
    const TargetType type = skill.TargetingType();
    // An instant skill aimed at its owner must name the owner's own side. An aura may name the
    // other side too, and then gathers nobody, since the owner's index is not found there.
    const bool isSelf = type == TargetType::Self && (isAura_ || skill.IsAllyOwner() == areAllies);
    // Blocking runs one way, from an ally to the enemies it holds, so this type needs an ally
    // owner and the enemy side.
    const bool isBlock = IsBlock(type) && skill.IsAllyOwner() && !areAllies;
    if (isSelf || isBlock || IsInRange(type)) return;
    Fail("次のSkillTargetUnitTypeの取得処理を追加する必要があります。- {},  isOwnerAlly=={}, isTargetAlly=={}", type,
         skill.IsAllyOwner(), areAllies);
  }

  void Offer(const SkillTargetingUnit& unit) {
    if (Allows(unit)) units_.push_back(&unit.SkillEffectable());
  }

  /// The same for an enemy. Its footprint rules out those beyond the range before the enemy itself is read.
  void Offer(const EnemyFootprint& enemy) {
    const TargetType type = skill_.TargetingType();
    // Self and block types do not depend on range, so the footprint must not rule them out. For
    // the other types this is only an early exit, as `Allows` tests the range again.
    if (type == TargetType::Self || IsBlock(type) || IsWithinRange(enemy.Body)) Offer(SkillTargetingUnit(*enemy.Unit));
  }

  template <class Member>
  void OfferAll(const ReactiveCollection<Member*>& list) {
    for (Member* member : list) Offer(SkillTargetingUnit(*member));
  }

  void OfferAll(const EnemyFootprints& enemies) {
    // Reserves for the whole side, which is the upper limit, since each enemy is added at most
    // once.
    units_.reserve(enemies.Size());  // Auras gather on every tick, and a list grown step by step would be moved many times.
    for (const EnemyFootprint& enemy : enemies) Offer(enemy);
  }

  // Empties the collector, so it is the last call on it.
  [[nodiscard]] SkillTargets Take() { return std::move(units_); }

 private:
  [[nodiscard]] bool Allows(const SkillTargetingUnit& unit) const {
    const TargetType type = skill_.TargetingType();
    const SkillTargetingUnit& owner = skill_.TargetingOwner();
    // Self looks neither at range nor at death, only at the index. An owner being relocated is
    // left out here even for an instant skill.
    if (type == TargetType::Self) return unit.Index() == owner.Index() && !unit.InRelocating();
    // For a block type, being held by the owner replaces the range test, so the skill's range has
    // no effect.
    const bool isReached = IsBlock(type) ? owner.Blocks(unit) : IsWithinRange(unit.BodyArea());
    // Relocation matters only to auras here: an instant skill still reaches an ally on the move.
    return isReached && !unit.IsDead() && !unit.IsExcludedBy(type, owner) && !(isAura_ && unit.InRelocating());
  }

  [[nodiscard]] bool IsWithinRange(const BodyArea& body) const {
    // A range of 0 means unlimited and has to be tested first, or it would be measured as a real
    // distance.
    return skill_.TargetRange().Value() == 0 || ownerBody_.Reaches(body, skill_.TargetRange());
  }

  // Both references point into the skill and its owner, so a collector must not outlive the call
  // that made it.
  const ISkillTargetParameter& skill_;
  const BodyArea& ownerBody_;
  bool isAura_;
  SkillTargets units_;
};

/// The candidates of an automatic skill. The side `All` means the enemies.
SkillTargets GatherOneSide(const ISpawnedUnitList& units, const ISkillTargetParameter& skill, Candidates::Purpose purpose) {
  // The skill's side is relative to its owner. For an enemy owner the opponents are the allies, so
  // the test is turned round.
  const bool areAllies = skill.IsAllyOwner() ? IsCompanion(skill.TargetSide()) : IsOpponent(skill.TargetSide());
  Candidates candidates(skill, areAllies, purpose);
  areAllies ? candidates.OfferAll(units.GetAllyList()) : candidates.OfferAll(units.GetEnemyFootprints());
  return candidates.Take();
}

std::size_t TargetCount(const SkillTargets& candidates, const ISkillTargetParameter& skill) {
  // Negative values become 0 before the cast, which would otherwise turn -1 into a huge count and
  // keep everyone. With 5 candidates, a value of 3 gives 3, 8 gives 5 and -1 gives 0.
  return std::min(candidates.size(), static_cast<std::size_t>(std::max(0, skill.TargetValue())));
}

/// The skill's number of targets: the preferred ones first, then by distance, then in list order.
SkillTargets KeepNearest(SkillTargets candidates, const ISkillTargetParameter& skill, SkillTargetSpan preferred = {}) {
  // The default comparison goes member by member in this order, so moving a member changes the
  // priority. False sorts before true, which puts preferred units first. `order` is unique, so the
  // pointers never decide.
  struct Ranked {
    bool isNewcomer;
    float distance;
    std::size_t order;
    ISkillEffectable* unit;
    auto operator<=>(const Ranked&) const = default;
  };
  const BodyArea& ownerBody = skill.OwnerBodyArea();
  std::vector<Ranked> ranking;
  ranking.reserve(candidates.size());
  for (ISkillEffectable* unit : candidates) {
    // The size is read before the push and so equals the candidate's index in the list.
    ranking.push_back(
        {std::ranges::find(preferred, unit) == preferred.end(), ownerBody.DistanceTo(unit->BodyArea()), ranking.size(), unit});
  }
  // Shrinks the list only now that the ranking holds every pointer; its storage is then refilled
  // with the winners. With A at 30, B at 10, C at 20, a count of 2 and A preferred, the result is
  // A, B.
  candidates.resize(TargetCount(candidates, skill));
  const auto kept = ranking.begin() + std::ssize(candidates);
  // Only the kept part needs to be in order; the rest is dropped.
  std::partial_sort(ranking.begin(), kept, ranking.end());
  std::ranges::transform(ranking.begin(), kept, candidates.begin(), &Ranked::unit);
  return candidates;
}

SkillTargets KeepRandom(SkillTargets candidates, const ISkillTargetParameter& skill, IRandomModule& random) {
  const std::size_t count = TargetCount(candidates, skill);
  // A partial shuffle: each round swaps a random unit from those not yet drawn into place i, so no
  // unit is chosen twice. It takes one random number per target, even when every candidate is
  // kept.
  for (std::size_t i = 0; i < count; ++i) {
    // The upper bound must be exclusive, as the size itself is not a valid index.
    const int drawn = random.Range(static_cast<int>(i), static_cast<int>(candidates.size()));
    std::swap(candidates[i], candidates[static_cast<std::size_t>(drawn)]);
  }
  candidates.resize(count);
  return candidates;
}

SkillTargets Choose(SkillTargets candidates, const ISkillTargetParameter& skill, IRandomModule& random) {
  // A value of 0 keeps everyone and must be caught here, because `TargetCount` would turn it into
  // no targets. Self ignores the value.
  if (skill.TargetValue() == 0 || skill.TargetingType() == TargetType::Self) return candidates;
  return IsRandom(skill.TargetingType()) ? KeepRandom(std::move(candidates), skill, random)
                                         : KeepNearest(std::move(candidates), skill);
}

/// The units of `affected` that are not among `candidates`, in their order. Runs every frame, on lists as long as a whole side.
SkillTargets Missing(SkillTargetSpan affected, SkillTargets candidates) {
  SkillTargets missing;
  // A cheap way out for unchanged lists. The same units in another order fail this test but still
  // give an empty result below.
  if (std::ranges::equal(affected, candidates)) return missing;
  // `candidates` is a copy, so sorting it by address disturbs nobody, and `affected` keeps its
  // order. Each lookup is then a binary search instead of a walk through the whole side.
  std::ranges::sort(candidates);
  std::ranges::copy_if(affected, std::back_inserter(missing),
                       [&](ISkillEffectable* unit) { return !std::ranges::binary_search(candidates, unit); });
  return missing;
}

}  // namespace

SkillTargetingUnit::SkillTargetingUnit(IAllyUnit& ally) : unit_(&ally), ally_(&ally) {}

SkillTargetingUnit::SkillTargetingUnit(IEnemyUnit& enemy) : unit_(&enemy), enemy_(&enemy) {}

// A fort leaves both `ally_` and `enemy_` null, which is how the methods below tell it apart.
SkillTargetingUnit::SkillTargetingUnit(IEnemyFort& fort) : unit_(&fort) {}

IUniqueUnitIndex SkillTargetingUnit::Index() const { return unit_->UnitIndex(); }

const BodyArea& SkillTargetingUnit::BodyArea() const { return unit_->BodyArea(); }

bool SkillTargetingUnit::InRelocating() const { return IsAlly() && ally_->Placement().Relocator().InRelocating().Value(); }

bool SkillTargetingUnit::IsDead() const { return unit_->IsDead(); }

bool SkillTargetingUnit::HasAttackRange() const {
  const auto hasArea = [](const IUnit& unit) { return unit.AttackAreaStatus().AffectedAttackArea().Value().Value().Value() > 0; };
  if (IsAlly()) return ally_->UnitType() != UnitType::Tank && hasArea(*ally_);
  // The null test comes first because a fort has no enemy to read.
  return enemy_ != nullptr && enemy_->AttackActionType() != AttackActionType::Melee && hasArea(*enemy_);
}

bool SkillTargetingUnit::Blocks(const SkillTargetingUnit& other) const {
  // For an ally or a fort, `other.enemy_` is null and matches no real blocked unit.
  return IsAlly() && std::ranges::count(ally_->BlockStatus().BlockUnits(), other.enemy_) > 0;
}

bool SkillTargetingUnit::IsExcludedBy(TargetType type, const SkillTargetingUnit& owner) const {
  return (IsInRangeWithoutSelf(type) && Index() == owner.Index()) || (IsInRangeWithoutAttackRange0(type) && !HasAttackRange());
}

SkillTargets ActiveSkillTargeting::GetTargets(const ISkillTargetParameter& owner, AttackActionType ownerAttackActionType,
                                              UnitType ownerUnitType) const {
  return Choose(GetCandidates(owner, ownerAttackActionType, ownerUnitType), owner, random_);
}

SkillTargets ActiveSkillTargeting::GetAllCandidateTargets(const ISkillTargetParameter& owner,
                                                          AttackActionType ownerAttackActionType, UnitType ownerUnitType) const {
  // Asking for the candidates never draws a random number: a random type returns the undrawn pool,
  // and the other types are chosen by distance.
  return IsRandom(owner.TargetingType()) ? GetCandidates(owner, ownerAttackActionType, ownerUnitType)
                                         : GetTargets(owner, ownerAttackActionType, ownerUnitType);
}

SkillTargets ActiveSkillTargeting::GetCandidates(const ISkillTargetParameter& owner, AttackActionType ownerAttackActionType,
                                                 UnitType ownerUnitType) const {
  if (IsCompanion(owner.TargetSide())) return GatherOneSide(spawnedUnitList_, owner, Candidates::Purpose::Instant);
  // Any side that is neither companion nor opponent yields no targets, unlike in `GatherOneSide`,
  // which falls back to the enemies.
  if (!IsOpponent(owner.TargetSide())) return {};

  Candidates candidates(owner, false, Candidates::Purpose::Instant);
  for (const EnemyFootprint& enemy : spawnedUnitList_.GetEnemyFootprints()) {
    if (ownerAttackActionType == AttackActionType::Shoot || IsGround(enemy.MoveType)) candidates.Offer(enemy);
  }
  // Forts are offered after the enemies, so at equal distance an enemy is kept before a fort.
  if (ownerUnitType == UnitType::Charger) candidates.OfferAll(spawnedUnitList_.GetFortList());
  return candidates.Take();
}

SkillTargets PassiveSkillTargeting::GetTargets(const ISkillTargetParameter& owner) const {
  return Choose(GatherOneSide(spawnedUnitList_, owner, Candidates::Purpose::Instant), owner, random_);
}

SkillTargets AutoSkillDuringStateTargeting::GetTargets(const ISkillTargetParameter& owner,
                                                       SkillTargetSpan affectedTargets) const {
  SkillTargets candidates = GetTargetsAll(owner);
  if (IsRandom(owner.TargetingType())) Fail("DuringState は Random をサポートしていません");
  // When the count fits exactly there is nothing to rank, and the units stay in list order.
  if (owner.TargetValue() == 0 || owner.TargetValue() == std::ssize(candidates)) return candidates;
  // Affected units outrank nearer newcomers, so coverage does not flip as units move. With a value
  // of 1, an affected unit at 50 stays although another comes to 20.
  return KeepNearest(std::move(candidates), owner, affectedTargets);
}

SkillTargets AutoSkillDuringStateTargeting::SelectNotTarget(const ISkillTargetParameter& owner,
                                                            SkillTargetSpan affectedTargets) const {
  // Compares with everyone who qualifies, not with the chosen ones, so the skill's number of
  // targets plays no part.
  return Missing(affectedTargets, GetTargetsAll(owner));
}

SkillTargets AutoSkillDuringStateTargeting::GetTargetsAll(const ISkillTargetParameter& owner) const {
  return GatherOneSide(spawnedUnitList_, owner, Candidates::Purpose::Aura);
}

SkillTargets GimmickTargeting::GetTargets(const IGimmick& gimmick) const {
  SkillTargets targets;
  // Inserting through iterators converts the ally or enemy pointers to the common base type.
  const auto append = [&](const auto& list) { targets.insert(targets.end(), list.begin(), list.end()); };
  const GimmickTargetSide side = gimmick.TargetSide();
  if (side == GimmickTargetSide::All || side == GimmickTargetSide::Ally) append(spawnedUnitList_.GetAllyList());
  if (side == GimmickTargetSide::All || side == GimmickTargetSide::Enemy) append(spawnedUnitList_.GetEnemyList());
  return targets;
}

SkillTargets GimmickDuringStateTargeting::SelectNotTarget(const IGimmick& gimmick, SkillTargetSpan affectedTargets) const {
  return Missing(affectedTargets, GetTargets(gimmick));
}

}  // namespace Vorlan::Domain::InGame::Model
