#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/Projectile.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/UseCase/UnitQueries.h"

namespace Vorlan::Domain::InGame::UseCase {

// An attack is shared between a system and the unit's view. The system starts it once the cool time is over and there is a
// target; the view plays it and reports the impact; the system then chooses the targets afresh and delivers.

using Targets = std::vector<IDamageable*>;

/// Orders candidates by a key, lowest first. Equal keys keep the order of their offer.
template <class Key, class Candidate = IDamageable>
class Ranking {
 public:
  void Offer(Candidate& candidate, Key key) { offers_.push_back({std::move(key), offers_.size(), &candidate}); }

  [[nodiscard]] std::vector<Candidate*> All() { return Best(static_cast<int>(offers_.size())); }

  [[nodiscard]] std::vector<Candidate*> Best(int count) {
    const auto last = offers_.begin() + std::clamp(count, 0, static_cast<int>(offers_.size()));
    std::partial_sort(offers_.begin(), last, offers_.end());
    std::vector<Candidate*> best;
    for (auto offer = offers_.begin(); offer != last; ++offer) best.push_back(offer->candidate);
    return best;
  }

 private:
  struct Offered {
    Key key;
    std::size_t order;
    Candidate* candidate;
    auto operator<=>(const Offered&) const = default;
  };

  std::vector<Offered> offers_;
};

/// How eager an attacker is for one target. Lower comes first, field by field.
struct TargetRank {
  bool IsNotBlocked = false;
  int Priority = 0;
  bool IsNewcomer = false;
  float Distance = 0;

  auto operator<=>(const TargetRank&) const = default;
};

[[nodiscard]] inline bool Contains(DamageTargets targets, const IDamageable& unit) {
  return std::ranges::find(targets, &unit) != targets.end();
}

/// Between the centres of two bodies, in world units.
[[nodiscard]] inline float DistanceBetween(const BodyArea& a, const BodyArea& b) { return a.Position().Distance(b.Position()); }

[[nodiscard]] inline Pixel AttackRangeOf(const IUnit& unit) {
  return unit.AttackAreaStatus().AffectedAttackArea().Value().Value();
}

/// How many targets the unit's next attack has.
[[nodiscard]] int TargetCountOf(const IAttackable& unit);

/// Advances the unit's cool time, which stands still during its attack animation. Tells whether it is free to attack.
bool CoolDown(const IBattleUnit& unit, const IInGameTime& time);

/// The same, but an enemy that is knocked back or immobile is not free.
bool CoolDownEnemy(const IEnemyUnit& enemy, const IInGameTime& time);

/// Starts an attack unless there is no target, and tells which.
bool TryAttackStart(const IAttackable& attacker, DamageTargets targets);

/// Launches a projectile at each target. They keep the class bonuses of this moment.
void Shoot(IProjectilePool& projectiles, IAttackable& shooter, DamageTargets targets, Vector2 shotPoint, Speed speed);

/// Runs the attack cycle of the allies of one type that act from their point.
class AllyAttackSystem : public PlaySystem {
 protected:
  AllyAttackSystem(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units, UnitType type)
      : PlaySystem(time, mode), units_(units), type_(type) {}

  void Tick() override;

  /// Hands the targets of this moment to `deliver`, then remembers those that the ally would choose next.
  template <class Deliver>
  void Impact(const IAllyUnit& ally, Deliver deliver) const {
    deliver(TargetsOf(ally));
    ally.AttackStatus().PostAttackImpact(TargetsOf(ally));
  }

  const ISpawnedUnitList& units_;

 private:
  [[nodiscard]] virtual bool CanAct(const IAllyUnit& ally) const { return !IsImmobile(ally) && !IsRelocating(ally); }
  [[nodiscard]] virtual Targets TargetsOf(const IAllyUnit& ally) const = 0;

  UnitType type_;
};

}  // namespace Vorlan::Domain::InGame::UseCase
