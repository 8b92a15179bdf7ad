/*
 * Lets a boss's tree fire a shot, fly its own object to a point, and replace the effects of the
 * boss's attacks. ShotProjectile hands the shot over to the attacker use case and does not follow
 * it. The two override nodes only arm a change and end at once: one stores names under the boss's
 * attacker index, the other listens to the projectile pool. They therefore have to run before the
 * attacks they are meant to alter.
 */
#include <cmath>

#include "Domain/InGame/Model/Combat/Projectile.h"
#include "Domain/InGame/Model/Combat/Vfx.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/UseCase/Attack/EnemyShooterUnitAttacker.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/BT/Internal/AttackAction.h"
#include "Presentation/InGame/BT/Internal/BossSkillAttack.h"
#include "Presentation/InGame/BT/Vocabulary.h"

// A boss's ranged attacks, objects that fly in a straight line, and the boss's own look for its hits and projectiles.
namespace Vorlan::Presentation::InGame::BehaviourTrees {
namespace {

using Engine::ActionTask;

/// Whether the projectile is one of `boss`'s own, by the unit behind its attacker.
bool IsShotBy(const Battle::Projectile& projectile, const Battle::IEnemyUnit& boss) {
  // The cast brings the boss to the same base as SourceUnit(), so that like addresses are
  // compared. The test is for the very same unit, not for an equal one.
  return &projectile.Attacker().SourceUnit() == static_cast<const Battle::IAttackable*>(&boss);
}

// Fires from the owner's shoot point and ends in the same call, without waiting for the
// projectile. With no enemy, or no IHasShootPoint component on the owner, it fails before anything
// is fired.
class ShotProjectile final : public AttackAction<Domain::InGame::UseCase::IEnemyShooterUnitAttacker> {
  void OnExecute() override {
    const EnemyModel enemy = enemy_.Value();
    const auto* holder = Agent() ? Agent()->GetComponent<Presenter::IHasShootPoint>() : nullptr;
    if (!enemy || !holder) return EndAction(false);
    attacker_->EnemyAttackImpact(*enemy, GetShootPointInternal(holder));
    EndAction(true);
  }
};

/// Flies the owner straight from `from` to `to` on the battle clock; it ends on arrival, or once it is behind its start.
class MoveProjectile final : public ActionTask {
 public:
  void Construct(const Battle::IInGameTime& time) { time_ = &time; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(time_); }
  void OnExecute() override {
    if (!Agent()) return EndAction(false);
    const Vector2 from = from_.Value();
    const Vector2 to = to_.Value();
    Agent()->SetPosition({from.x, from.y, Agent()->Position().z});
    // The angle runs from `to` back towards `from`, in degrees (57.29578 is 180/π). A flight to
    // the right, from (0, 0) to (5, 0), gives 180 and one to the left gives 0, so an unrotated
    // owner is taken to face left.
    Agent()->SetRotation(std::atan2(from.y - to.y, from.x - to.x) * 57.29578f);
  }
  void OnUpdate() override {
    if (!Agent()) return EndAction(false);
    const Vector2 from = from_.Value();
    const Vector2 to = to_.Value();
    const Vector3 at = Agent()->Position();
    Vector2 position = at.XY();
    const Vector2 rest = to - position;
    const float distance = std::sqrt(Dot(rest, rest));
    const float step = speed_.Value() * time_->DeltaTime();
    // When the step covers what is left, the owner lands on `to` itself: with 0.3 to go and a step
    // of 0.5 it does not end up 0.2 beyond.
    if (distance <= step && step >= 0) {
      position = to;
    } else if (distance > 0) {
      // Scales the remaining way down to the length of the step: with (3, 4) left, a distance of 5
      // and a step of 1, the move is (0.6, 0.8).
      position = position + rest * (step / distance);
    }
    Agent()->SetPosition({position.x, position.y, at.z});
    const Vector2 left = to - position;
    // Being within 0.1 counts as arrival. The dot product turns negative once the owner is behind
    // `from` as seen along the flight, which is how a flight with negative speed comes to an end.
    if (std::sqrt(Dot(left, left)) < 0.1f || Dot(to - from, position - from) < 0) EndAction(true);
  }

  Parameter<Vector2> from_{this, "from"};
  Parameter<Vector2> to_{this, "to"};
  Parameter<float> speed_{this, "speed", 1.0f};
  const Battle::IInGameTime* time_ = nullptr;
};

class OverrideMeleeVfx final : public ActionTask {
 public:
  void Construct(Battle::IMeleeVfxOverrider& overrider) { overrider_ = &overrider; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(overrider_); }
  void OnExecute() override {
    const EnemyModel enemy = enemyModel_.Value();
    if (!enemy) return EndAction(false);
    const Battle::VfxNames names{effectName_.Value(), seName_.Value()};
    // Empty names set nothing, so an override made earlier stays in place, and the action still
    // succeeds.
    if (!names.IsEmpty()) overrider_->SetOverrideVfx(enemy->AttackerUniqueIndex(), names);
    EndAction(true);
  }

  Parameter<EnemyModel> enemyModel_{this, "enemyModel", EnemyModelVariable()};
  Parameter<std::string> effectName_{this, "effectName"};
  Parameter<std::string> seName_{this, "seName"};
  Battle::IMeleeVfxOverrider* overrider_ = nullptr;
};

/// From now until its object goes, the boss's projectiles show these effects; each run adds one more arming.
class OverrideProjectileVfx final : public ActionTask {
 public:
  void Construct(const Battle::IProjectilePool& projectiles) { projectiles_ = &projectiles; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(projectiles_); }
  void OnExecute() override {
    const EnemyModel enemy = enemyModel_.Value();
    if (!enemy) return EndAction(false);
    // With neither name given there is nothing to show, so no subscription is made; that counts as
    // success.
    if (effectName_.Value().empty() && seName_.Value().empty()) return EndAction(true);
    // Bound to the owner's lifetime and not to this action, so it goes on working after EndAction.
    // The boss is the one captured now, but both names are read through `this` at each shot, so
    // later changes to them show; the node has to live as long as the subscription.
    projectiles_->OnShot().Subscribe(AgentLifetime(), [this, enemy](const Battle::ProjectilePtr& projectile) {
      // The pool also announces shots that are not this boss's, and those keep their own effects.
      if (projectile && IsShotBy(*projectile, *enemy)) projectile->SetVfx({effectName_.Value(), seName_.Value()});
    });
    EndAction(true);
  }

  Parameter<EnemyModel> enemyModel_{this, "enemyModel", EnemyModelVariable()};
  Parameter<std::string> effectName_{this, "effectName"};
  Parameter<std::string> seName_{this, "seName"};
  const Battle::IProjectilePool* projectiles_ = nullptr;
};

VORLAN_TREE_ELEMENT(ShotProjectile, Action);
VORLAN_TREE_ELEMENT(MoveProjectile, Action);
VORLAN_TREE_ELEMENT(OverrideMeleeVfx, Action);
VORLAN_TREE_ELEMENT(OverrideProjectileVfx, Action);

}  // namespace
}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
