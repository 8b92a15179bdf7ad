/*
 * Carries a boss's attack from its start through the impact to the cool time, and deals scripted
 * damage outside that cycle. The steps do not call each other: they meet in the enemy model, which
 * they read from a tree variable, so the tree decides their order. Starting an attack also stores
 * the facing in a variable. The scripted hits share a base that wraps the enemy as an attacker,
 * works out the damage and applies it to the target's damage status.
 */
#include <cmath>

#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/Damage.h"
#include "Domain/InGame/Model/Combat/DamageCalculator.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Combat/Vfx.h"
#include "Domain/InGame/Model/Flow/Bastion.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Route/EnemyMoveStatus.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/UseCase/Attack/EnemyShooterUnitAttacker.h"
#include "Domain/InGame/UseCase/Attack/MeleeUnitAttacker.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/BT/Internal/AttackAction.h"
#include "Presentation/InGame/BT/Internal/BossSkillAttack.h"
#include "Presentation/InGame/BT/Vocabulary.h"
#include "Presentation/InGame/Service/BehaviorTreeLoader.h"

// A boss's attack cycle, step by step, and its scripted hits.
namespace Vorlan::Presentation::InGame::BehaviourTrees {
namespace {

using Engine::ActionTask;
// Pi divided by 180: an angle of 90 becomes about 1.5708.
constexpr float DegreesToRadians = 0.017453292f;

/// Whether the enemy faces right: its first target stands to its right.
void SaveFacing(const Battle::IEnemyUnit& enemy, Parameter<bool>& saveIsRightAs) {
  const Battle::DamageTargets targets = enemy.AttackStatus().AttackTargets();
  // Without a first target the variable keeps the facing saved before.
  if (targets.empty() || !targets.front()) return;
  // An enemy at 120 with a target at 200 saves true; with a target at 120 or 80 it saves false.
  saveIsRightAs.SetValue(enemy.BodyArea().Position().X() < targets.front()->BodyArea().Position().X());
}

class AttackToBlocker final : public AttackAction<Domain::InGame::UseCase::IMeleeUnitAttacker> {
  std::optional<std::string> OnInit() override {
    // The base class decides first, and its refusal is passed on as it is. A returned text refuses
    // the node, nullopt accepts it.
    if (auto refusal = AttackAction::OnInit()) return refusal;
    const auto* status = enemy_.Value()->MoveStatus();
    if (!status || !status->BlockedUnit()) return "ブロッカーが見つかりませんでした";
    return std::nullopt;
  }
  void OnExecute() override {
    const EnemyModel enemy = enemy_.Value();
    if (!enemy) return EndAction(false);
    const bool started = attacker_->ExecuteEnemyAttack(*enemy);
    // The facing is saved whether or not the blow started, from the targets that the attack status
    // holds after the call. Only `started` decides the node's result.
    SaveFacing(*enemy, saveIsRightAs_);
    EndAction(started);
  }

  Parameter<bool> saveIsRightAs_{this, "saveIsRightAs", Bound{"IsRight"}};
};

class AttackToInAttackArea final : public AttackAction<Domain::InGame::UseCase::IEnemyShooterUnitAttacker> {
  void OnExecute() override {
    const EnemyModel enemy = enemy_.Value();
    if (!enemy) return EndAction(false);
    // Unlike the attack on a blocker, the outcome of this call is not looked at: with an enemy
    // present the node succeeds.
    attacker_->ExecuteEnemyAttack(*enemy);
    SaveFacing(*enemy, saveIsRightAs_);
    EndAction(true);
  }

  Parameter<bool> saveIsRightAs_{this, "saveIsRightAs", Bound{"IsRight"}};
};

/// The moment a blow lands: a melee enemy strikes, a shooter looses from its view's muzzle.
class AttackImpact final : public ActionTask {
  void OnExecute() override {
    const EnemyModel enemy = enemyModel_.Value();
    if (!enemy) return EndAction(false);
    Battle::IShooter* shooter = enemy->AsShooter();
    // A boss strikes as a melee enemy whatever its attack type: its shots leave through `ShotProjectile`.
    if (auto* boss = dynamic_cast<Battle::IEnemyBoss*>(enemy)) {
      boss->AsMelee().AttackImpact();
      return EndAction(true);
    }
    if (auto* melee = dynamic_cast<Battle::IEnemyMelee*>(enemy)) {
      melee->AttackImpact();
      return EndAction(true);
    }
    // Only a shooter needs the view, for the point its shot leaves from. A view without a shoot
    // point fails the node before anything is fired.
    const auto* view = dynamic_cast<const Presenter::IHasShootPoint*>(enemyView_.Value());
    if (!shooter || !view) return EndAction(false);
    shooter->AttackImpact(GetShootPointInternal(view));
    EndAction(true);
  }

  Parameter<EnemyModel> enemyModel_{this, "enemyModel", EnemyModelVariable()};
  Parameter<EnemyView> enemyView_{this, "enemyView", Bound{"EnemyView"}};
};

class AttackComplete final : public ActionTask {
  void OnExecute() override {
    const EnemyModel enemy = enemy_.Value();
    const bool attacks = enemy && (dynamic_cast<Battle::IEnemyMelee*>(enemy) || dynamic_cast<Battle::IEnemyBoss*>(enemy) ||
                                   dynamic_cast<Battle::IEnemyShooter*>(enemy));
    if (!attacks) return EndAction(false);
    enemy->AttackComplete();
    EndAction(true);
  }

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
};

/// Lets the cool time run, except during the attack animation. It never ends by itself.
class UpdateAttackCoolTime final : public ActionTask {
 public:
  void Construct(const Battle::IInGameTime& time) { time_ = &time; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(time_); }
  void OnUpdate() override {
    const EnemyModel enemy = enemy_.Value();
    // An animation of half a second takes nothing off the cool time during that half second. As no
    // EndAction follows, the node has to run beside others: a step waiting for its end would wait
    // on.
    if (enemy && !enemy->IsInAttackAnimation()) enemy->AttackStatus().UpdateCoolTime(time_->DeltaTime());
  }

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
  const Battle::IInGameTime* time_ = nullptr;
};

class DamageToBastion final : public ActionTask {
 public:
  void Construct(Battle::IBastion& bastion) { bastion_ = &bastion; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(bastion_); }
  void OnExecute() override {
    bastion_->Damage(damage_.Value());
    EndAction(true);
  }

  Parameter<int> damage_{this, "damage", 1};
  Battle::IBastion* bastion_ = nullptr;
};

/// The services and settings of a scripted hit.
class HitNode : public ActionTask, public Service::IPreloadableVfxNode {
 public:
  void Construct(const Battle::IVfxCollection& vfx, const Battle::DamageCalculatorFactory& calculators) {
    vfx_ = &vfx;
    calculators_ = &calculators;
  }
  [[nodiscard]] Battle::VfxNames VfxNames() const override { return {vfxName_.Value(), seName_.Value()}; }

 protected:
  // Construct sets both services together, so testing one covers the other.
  std::optional<std::string> OnInit() override { return RequireInjected(calculators_); }

  /// The enemy's own attack effect when the node names none.
  [[nodiscard]] Battle::VfxNames HitVfx(const Battle::IEnemyUnit& enemy) const {
    Battle::VfxNames names = VfxNames();
    // The fallback needs both names to be empty. A node that names only a sound keeps its empty
    // effect name.
    return names.EffectName.empty() && names.SeName.empty() ? vfx_->GetAttack(enemy.EnemyUnitId()) : names;
  }

  // The resource is built first because both the calculation and the final request use it. The
  // target's damage status is read for the calculation and then takes the result, as a single
  // request.
  void Hit(Battle::IEnemyUnit& enemy, Battle::IDamageable& target, Battle::DamageType type) const {
    BossSkillAttackable attacker(enemy, damageRate_.Value());
    const auto resource = Battle::DamageResource::Create(attacker, HitVfx(enemy), type);
    const auto result = calculators_->Create(attacker, resource).Calculate(target.DamageStatus());
    target.DamageStatus().Damage(Battle::DamageRequests::Single(resource, target.DamageStatus(), result));
  }

  Parameter<EnemyModel> enemyModel_{this, "enemyModel", EnemyModelVariable()};
  Parameter<int> damageRate_{this, "damageRate", 10000};
  Parameter<std::string> vfxName_{this, "vfxName"};
  Parameter<std::string> seName_{this, "seName"};
  const Battle::IVfxCollection* vfx_ = nullptr;
  const Battle::DamageCalculatorFactory* calculators_ = nullptr;
};

class SendDamageToAlly final : public HitNode {
  void OnExecute() override {
    const EnemyModel enemy = enemyModel_.Value();
    const std::any target = target_.Value();
    // The pointer form of any_cast gives null for another type instead of throwing. `ally` points
    // into the local copy `target`, so that copy must live until the hit is done.
    const AllyModel* ally = std::any_cast<AllyModel>(&target);
    if (!enemy || !ally || !*ally) return EndAction(false);
    Hit(*enemy, **ally, Battle::DamageType::NormalAttack);
    EndAction(true);
  }

  Parameter<std::any> target_{this, "target"};
};

/// Hits every ally inside a circle, or inside a turned rectangle, around `position`.
class AreaAttack final : public HitNode {
 public:
  void Construct(const Battle::IVfxCollection& vfx, const Battle::ISpawnedUnitList& units,
                 const Battle::DamageCalculatorFactory& calculators) {
    // This Construct hides the base one, so the base services have to be passed on by hand;
    // otherwise OnInit would refuse the node.
    HitNode::Construct(vfx, calculators);
    units_ = &units;
  }

 private:
  void OnExecute() override {
    const EnemyModel enemy = enemyModel_.Value();
    if (!enemy || !units_) return EndAction(false);
    const Vector2 position = position_.Value();
    const float radius = radius_.Value();
    // The loop runs over a snapshot, so a change to the ally list during a hit does not disturb
    // it.
    for (const AllyModel ally : units_->GetAllyList().Snapshot()) {
      if (Contains(*ally, position, radius)) Hit(*enemy, *ally, Battle::DamageType::SpecialSkillAttack);
    }
    EndAction(true);
  }

  /// The circle counts the ally's hit area as a margin, the rectangle as the side of the ally's box.
  [[nodiscard]] bool Contains(const Battle::IAllyUnit& ally, Vector2 position, float radius) const {
    const Battle::Position body = ally.BodyArea().Position();
    const float hit = ally.BodyArea().HitArea().Value().UnitNum();
    // With a radius of 100 and a hit area of 15, an ally at distance 110 is hit, since 110 - 15 =
    // 95. At 120 it is not, since 105 is over 100.
    if (shape_.Value() == Shape::Circle) return body.Distance(Battle::Position(position)) - hit <= radius;
    const Vector2 size = size_.Value();
    // Only the attack area is turned; the ally's box keeps the angle 0. The radius plays no part
    // in this branch.
    const OBB area(position.x, position.y, size.x, size.y, angle_.Value() * DegreesToRadians);
    return area.CheckOBBCollision(OBB(body.X(), body.Y(), hit, hit, 0));
  }

  Parameter<Vector2> position_{this, "position"};
  Setting<Shape> shape_{this, "shape", Shape::Circle};
  Parameter<float> radius_{this, "radius", 100.0f};
  Parameter<Vector2> size_{this, "size", Vector2{1, 1}};
  Parameter<float> angle_{this, "angle", 0.0f};
  const Battle::ISpawnedUnitList* units_ = nullptr;
};

VORLAN_TREE_ELEMENT(AttackToBlocker, Action);
VORLAN_TREE_ELEMENT(AttackToInAttackArea, Action);
VORLAN_TREE_ELEMENT(AttackImpact, Action);
VORLAN_TREE_ELEMENT(AttackComplete, Action);
VORLAN_TREE_ELEMENT(UpdateAttackCoolTime, Action);
VORLAN_TREE_ELEMENT_AS(DamageToBastion, "DamageToBastion", Action);
VORLAN_TREE_ELEMENT(SendDamageToAlly, Action);
VORLAN_TREE_ELEMENT(AreaAttack, Action);

}  // namespace
}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
