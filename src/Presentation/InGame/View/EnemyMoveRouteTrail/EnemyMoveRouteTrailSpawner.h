#pragma once

#include <optional>
#include <set>

#include "Domain/InGame/Model/Flow/Judgement.h"
#include "Domain/InGame/UseCase/Spawn/EnemySpawner.h"
#include "Engine/Scene/ObjectPool.h"
#include "Presentation/InGame/Service/InGameObjectTemplateInstantiater.h"
#include "Presentation/InGame/View/EnemyMoveRouteTrail/TrailPath.h"

namespace Vorlan::Presentation::InGame::View {

/// Sends a streak of light along the route of the first enemy of each spawn order. The streak goes at once when that enemy leaves
/// or the battle is decided. Its objects are pooled below this one.
class EnemyMoveRouteTrailSpawner final : public Engine::Component {
 public:
  void Construct(const Battle::IInGameTime& time, const Domain::InGame::UseCase::IEnemySpawner& enemies,
                 const Battle::IJudgement& judgement, Service::IInGameObjectTemplateInstantiater& instantiater);

 private:
  void Start() override;
  void Announce(const Battle::IEnemyUnit& enemy);
  Routine Play(TrailPath path);
  Routine Run(Engine::SceneObject& trail, const std::vector<Vector3>& points) const;

  Engine::TemplateRef trail_{this, "trail"};
  /// World units a battle second.
  Engine::Field<float> speed_{this, "speed", 15};

  const Battle::IInGameTime* time_ = nullptr;
  std::optional<Engine::ObjectPool> pool_;
  std::set<Battle::EnemyOrderId> showedEnemyOrderIds_;
  Lifetime untilVerdict_;
};

}  // namespace Vorlan::Presentation::InGame::View
