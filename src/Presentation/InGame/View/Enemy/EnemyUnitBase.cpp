/*
 * Binds an enemy's model to its figure: gauge, layers, skill effects, damage texts, animation and
 * position. Each kind of enemy calls the shared SetUp with its own action for the moment of
 * impact, which the animator triggers and which passes the hit on to the model. Bosses with a
 * behaviour tree differ, as the animator ignores them: the tree is loaded and started here, with a
 * blackboard of its own. The Construct methods supply what SetUp reads and so must run before
 * SetUnitData.
 */
#include "Presentation/InGame/View/Enemy/EnemyUnitBase.h"

#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Route/EnemyPlacement.h"
#include "Engine/BehaviourTree/Tree.h"
#include "Presentation/InGame/Service/BehaviorTreeLoader.h"
#include "Presentation/InGame/Service/InGameLayer.h"
#include "Presentation/InGame/View/Effect/UnitSkillEffects.h"
#include "Presentation/InGame/View/Enemy/EnemyAnimator.h"
#include "Presentation/InGame/View/HpGauge.h"
#include "Presentation/InGame/View/Map/Map.h"
#include "Presentation/InGame/View/Text/ReceivedDamageTextSpawner.h"

namespace Vorlan::Presentation::InGame::View {

using App::Sound::Se;

VORLAN_COMPONENT(EnemyMelee);
VORLAN_COMPONENT(EnemyShooter);
VORLAN_COMPONENT(EnemyAir);
VORLAN_COMPONENT(EnemyBoss);

EnemyUnitBase::EnemyUnitBase() : hpGauge_(this, "hpGauge"), texts_(this, "texts") {}

void EnemyUnitBase::Construct(const Map& map, const Battle::IReadOnlyInGameModeStatus& status, App::Sound::ISoundPlayer& sounds) {
  map_ = &map;
  status_ = &status;
  sounds_ = &sounds;
}

void EnemyUnitBase::SetUp(Battle::IEnemyUnit& unit, std::function<void()> onImpact) {
  // Set first, because the helpers below read the unit from this field.
  unit_ = &unit;
  SetUpGauge();
  auto* observer = Object().GetComponent<UnitSkillEffectObserver>();
  // The boss mode is set before Initialize, so that an effect shown during the binding already
  // finds the right choice about icons.
  if (observer) observer->SetBossMode(unit.IsBoss());
  SetUpLayers();
  if (observer) observer->Initialize(unit, unit, unit);
  texts_->FollowUnit(unit);
  FollowKnockBack();

  auto& animator = Object().Require<EnemyAnimator>();
  animator.SetUnit(unit, *status_);
  // Closes the circle of an attack: the model starts it, the animator plays it, and its end is
  // reported back to the model.
  animator.OnAttackComplete().Subscribe(lifetime_, [&unit] { unit.AttackComplete(); });
  animator.OnAttackImpact().Subscribe(lifetime_, std::move(onImpact));
  unit.Placement().Position().Subscribe(lifetime_, [this](Battle::Position position) {
    // The map needs the enemy's current direction line besides the position, so the line is read
    // anew at each change.
    Object().SetPosition(map_->CalculatePosition(unit_->Placement().CurrentDirectionLine(), position));
  });
}

void EnemyUnitBase::SetUpGauge() {
  constexpr float GaugeScale = 1.8f;
  // A boss has its bar at the top of the screen.
  if (unit_->IsBoss()) return hpGauge_->SetActive(false);
  hpGauge_->SetHp(unit_->HP(), false);
  hpGauge_->SetOrderInLayer(Service::InGameLayer::EnemyUnitGauge);
  // Dividing by the figure's own scale gives each gauge the same size. For a figure scaled by 1.5
  // the gauge gets 1.2, and 1.2 times 1.5 is 1.8 again. The figure's x scale must not be zero.
  hpGauge_->Object().SetLocalScale(GaugeScale / Object().LocalScale().x);
}

// These parts are optional in a template, so each is tested before it gets its order.
void EnemyUnitBase::SetUpLayers() {
  using Service::InGameLayer;
  if (skeletonMeshRenderer_) skeletonMeshRenderer_->SetSortingOrder(InGameLayer::Unit);
  if (shadow_) shadow_->SetSortingOrder(InGameLayer::Unit);
  if (skeletonCollider_) skeletonCollider_->SetSortingOrder(InGameLayer::EnemyTapCollider);
  if (knockBackVfx_) Service::SetRendererLayer(*knockBackVfx_, InGameLayer::Unit);
}

void EnemyUnitBase::FollowKnockBack() {
  unit_->OnStartKnockBack().Subscribe(lifetime_, [this] {
    sounds_->PlaySe(Se::KnockBack);
    if (knockBackVfx_) knockBackVfx_->SetActive(true);
  });
  unit_->OnCompletedKnockBack().Subscribe(lifetime_, [this] {
    if (knockBackVfx_) knockBackVfx_->SetActive(false);
  });
}

void EnemyMelee::SetUnitData(Battle::IEnemyMelee& unit) {
  SetUp(unit, [&unit] { unit.AttackImpact(); });
}

void ShootingEnemy::Shoot(Battle::IShooter& shooter) {
  const auto targets = Unit().AttackStatus().AttackTargets();
  // The muzzle is turned before its position is read below, so the shot leaves from the side of
  // the target. Without targets it turns left.
  TurnMuzzle(!targets.empty() && Object().Position().x < targets.front()->Position().Value().X());
  shooter.AttackImpact(shootPoint_->Position().XY());
}

void ShootingEnemy::TurnMuzzle(bool isRight) {
  Vector3 muzzle = shootPoint_->LocalPosition();
  // Sets the sign instead of flipping it, so repeated calls do no harm: an offset of 0.4 becomes
  // -0.4 for the left and stays so until a turn to the right.
  muzzle.x = std::copysign(muzzle.x, isRight ? 1.0f : -1.0f);
  shootPoint_->SetLocalPosition(muzzle);
}

void EnemyShooter::SetUnitData(Battle::IEnemyShooter& unit) {
  SetUp(unit, [this, &unit] {
    Shoot(unit);
    sounds_->PlaySe(Se::ReleaseArrow, true);
  });
}

void EnemyAir::SetUnitData(Battle::IEnemyAir& unit) {
  SetUp(unit, [this, &unit] { Shoot(unit); });
}

void EnemyBoss::Construct(const Map& map, const Battle::IReadOnlyInGameModeStatus& status, App::Sound::ISoundPlayer& sounds,
                          const Service::BehaviorTreeLoader& trees) {
  EnemyUnitBase::Construct(map, status, sounds);
  trees_ = &trees;
}

void EnemyBoss::SetUnitData(Battle::IEnemyBoss& unit) {
  SetUp(unit, [this, &unit] {
    // Asked at each impact, not once at binding, so the hit follows the attack type that the boss
    // has at that moment.
    if (unit.AttackActionType() == Battle::AttackActionType::Shoot) {
      Shoot(*unit.AsShooter());
    } else {
      unit.AsMelee().AttackImpact();
    }
  });
  // For such a boss the animator reports no impact, so Shoot is not reached from there and the
  // muzzle has to be turned at the start of the attack.
  if (unit.BehaviorId().Exists()) {
    // The tree faces the figure towards the first target of the attack that it starts; the muzzle goes with it.
    unit.AttackStatus().OnAttackStart().Subscribe(lifetime_, [this, &unit] {
      const Battle::DamageTargets targets = unit.AttackStatus().AttackTargets();
      if (targets.empty() || !targets.front()) return;
      TurnMuzzle(unit.BodyArea().Position().X() < targets.front()->BodyArea().Position().X());
    });
    if (trees_) {
      trees_->Load(unit.BehaviorId(), lifetime_,
                   [this](const std::shared_ptr<const Engine::TreeAsset>& tree) { StartBehaviour(tree); });
    }
  }
}

void EnemyBoss::StartBehaviour(std::shared_ptr<const Engine::TreeAsset> tree) {
  // The load may end without a tree or after the boss has fallen; in both cases nothing is added
  // to the object.
  if (!tree || Unit().IsDespawned()) return;
  auto& owner = Object().AddComponent<Engine::BehaviourTreeOwner>();
  // Each boss has variables of its own, starting from those that its template declares.
  auto& blackboard = Object().AddComponent<Engine::BlackboardComponent>();
  // The lookup can return the blackboard just added when the template has none, hence the
  // comparison.
  if (auto* declared = Object().GetComponent<Engine::BlackboardComponent>(); declared && declared != &blackboard) {
    blackboard.Variables() = declared->Variables();
  }
  owner.SetBlackboard(blackboard);
  owner.SetGraph(std::move(tree));
  if (!owner.Graph()) return;
  // Added before the start, so that the tree can read the direction from its first step.
  blackboard.Variables().Add("DirectionId", Unit().Placement().DirectionId());
  owner.StartBehaviour();
}

}  // namespace Vorlan::Presentation::InGame::View
