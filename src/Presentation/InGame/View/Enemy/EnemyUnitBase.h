#pragma once

#include "App/Sound/ISoundPlayer.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Input/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Presenter/ViewPorts.h"

namespace Vorlan::Engine {
class TreeAsset;
}
namespace Vorlan::Presentation::InGame::Service {
class BehaviorTreeLoader;
}

namespace Vorlan::Presentation::InGame::View {

class HpGauge;
class Map;
class ReceivedDamageTextSpawner;

/// An enemy on the field. It is bound once, follows its model, and reports the moments of its attacks back to it.
class EnemyUnitBase : public Engine::Component, public Presenter::IEnemyUnit, public Presenter::IHasCenterPoint {
 public:
  EnemyUnitBase();
  void Construct(const Map& map, const Battle::IReadOnlyInGameModeStatus& status, App::Sound::ISoundPlayer& sounds);

  [[nodiscard]] Battle::IEnemyUnit& Unit() const final { return *unit_; }
  /// Whether it has been given its model yet.
  [[nodiscard]] bool IsBound() const { return unit_ != nullptr; }
  [[nodiscard]] Engine::SceneObject& CenterPoint() const final { return *centerPoint_; }

 protected:
  /// `onImpact` runs at the moment in which an attack hits.
  void SetUp(Battle::IEnemyUnit& unit, std::function<void()> onImpact);

  App::Sound::ISoundPlayer* sounds_ = nullptr;

 private:
  void SetUpGauge();
  void SetUpLayers();
  void FollowKnockBack();

  Engine::Ref<Engine::SceneObject> centerPoint_{this, "center"};
  Engine::OptionalRef<Engine::Renderer> skeletonMeshRenderer_{this, "skeletonMeshRenderer"};
  Engine::OptionalRef<Engine::Collider> skeletonCollider_{this, "skeletonCollider"};
  Engine::OptionalRef<Engine::Renderer> shadow_{this, "shadow"};
  Engine::OptionalRef<Engine::SceneObject> knockBackVfx_{this, "knockBackVfx"};
  Engine::Ref<HpGauge> hpGauge_;
  Engine::Ref<ReceivedDamageTextSpawner> texts_;

  const Map* map_ = nullptr;
  const Battle::IReadOnlyInGameModeStatus* status_ = nullptr;
  Battle::IEnemyUnit* unit_ = nullptr;
};

class EnemyMelee final : public EnemyUnitBase {
 public:
  void SetUnitData(Battle::IEnemyMelee& unit);
};

/// What the kinds that shoot share.
class ShootingEnemy : public EnemyUnitBase, public Presenter::IHasShootPoint {
 public:
  [[nodiscard]] Engine::SceneObject& ShootPoint() const final { return *shootPoint_; }

 protected:
  /// Looses the shot from the side that the target is on.
  void Shoot(Battle::IShooter& shooter);
  /// Puts the muzzle on the right or the left of the figure, as its animations turn it.
  void TurnMuzzle(bool isRight);

 private:
  Engine::Ref<Engine::SceneObject> shootPoint_{this, "shootPoint"};
};

class EnemyShooter final : public ShootingEnemy {
 public:
  void SetUnitData(Battle::IEnemyShooter& unit);
};

class EnemyAir final : public ShootingEnemy {
 public:
  void SetUnitData(Battle::IEnemyAir& unit);
};

/// A boss that names a behaviour tree follows it once it has loaded, and has no behaviour until then or when it never comes; a
/// boss without one is played as any enemy is. A tree's boss turns its muzzle to its first target as each attack starts, as its
/// tree turns its figure, so that its shots leave from the hand that faces the target.
class EnemyBoss final : public ShootingEnemy {
 public:
  void Construct(const Map& map, const Battle::IReadOnlyInGameModeStatus& status, App::Sound::ISoundPlayer& sounds,
                 const Service::BehaviorTreeLoader& trees);
  void SetUnitData(Battle::IEnemyBoss& unit);

 private:
  void StartBehaviour(std::shared_ptr<const Engine::TreeAsset> tree);

  const Service::BehaviorTreeLoader* trees_ = nullptr;
};

}  // namespace Vorlan::Presentation::InGame::View
