#pragma once

#include <memory>
#include <vector>

#include "Domain/InGame/Model/Flow/Judgement.h"
#include "Domain/InGame/UseCase/Spawn/EnemySpawner.h"
#include "Presentation/InGame/View/EnemyMoveRouteTrail/EnemyMoveRouteTrail.h"

namespace Vorlan::Presentation::InGame::View {

/// Sends a streak of light along the route of the first enemy of each spawn order, twice for a one-way route. A streak goes at
/// once when its enemy leaves or the battle is decided. It borrows the objects from the pool beside it.
class EnemyMoveRouteTrailSpawner final : public Engine::Component {
 public:
  void Construct(const Battle::IInGameTime& inGameTime, const Domain::InGame::UseCase::IEnemySpawner& enemySpawner,
                 const Battle::IJudgement& judgement);

 private:
  void OnSpawned(const Battle::IEnemyUnit& unit);
  /// Plays the route once more, a little after `previous` got to its end, and so on while `remaining` lasts.
  void PlayRepeat(const std::shared_ptr<EnemyMoveRouteTrailBehaviourBase>& previous, const Battle::IEnemyUnit& unit,
                  int remaining);
  void Launch(EnemyMoveRouteTrail& trail, const std::shared_ptr<EnemyMoveRouteTrailBehaviourBase>& behaviour,
              const Battle::IEnemyUnit& unit);
  [[nodiscard]] std::shared_ptr<EnemyMoveRouteTrailBehaviourBase> CreateBehaviour(const Battle::IEnemyUnit& unit) const;

  Engine::Ref<EnemyMoveRouteTrailPool> pool_{this, "pool"};
  const Battle::IInGameTime* inGameTime_ = nullptr;
  const Battle::IJudgement* judgement_ = nullptr;
  std::vector<Battle::EnemyOrderId> showedEnemyOrderIds_;
};

}  // namespace Vorlan::Presentation::InGame::View
