#include "Presentation/InGame/View/EnemyMoveRouteTrail/EnemyMoveRouteTrailSpawner.h"

#include <array>

#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Route/EnemyMoveStatus.h"

namespace Vorlan::Presentation::InGame::View {
namespace {

using Engine::SceneObject;

constexpr int InitialPoolSize = 10;
/// In battle seconds, from the end of one play to the next.
constexpr float RepeatDelay = 1;
/// In real seconds, for the tail to catch up.
constexpr float LingerTime = 0.5f;

}  // namespace

VORLAN_COMPONENT(EnemyMoveRouteTrailSpawner);

void EnemyMoveRouteTrailSpawner::Construct(const Battle::IInGameTime& time, const Domain::InGame::UseCase::IEnemySpawner& enemies,
                                           const Battle::IJudgement& judgement,
                                           Service::IInGameObjectTemplateInstantiater& instantiater) {
  time_ = &time;
  pool_.emplace(Object(), [this, &instantiater]() -> SceneObject& { return instantiater.InstantiatePrefab(*trail_, &Object()); });
  untilVerdict_.EndWith(lifetime_);
  enemies.OnSpawned().Subscribe(lifetime_, [this](const Battle::IEnemyUnit* enemy) { Announce(*enemy); });
  Merge(judgement.OnDefeat(), judgement.OnVictory()).Subscribe(lifetime_, [this] { untilVerdict_.Clear(); });
}

void EnemyMoveRouteTrailSpawner::Start() {
  std::array<SceneObject*, InitialPoolSize> trails;
  for (SceneObject*& trail : trails) trail = &pool_->Take();
  for (SceneObject* trail : trails) pool_->Return(*trail);
}

void EnemyMoveRouteTrailSpawner::Announce(const Battle::IEnemyUnit& enemy) {
  const Battle::UnitDirections& route = enemy.MoveStatus()->Directions();
  if (route.Points.size() < 2 || !showedEnemyOrderIds_.insert(enemy.EnemyOrderId()).second) return;
  const Subscription playing = Core::Start(untilVerdict_, Play(TrailPath::Of(route)));
  enemy.OnDespawned().Subscribe(untilVerdict_, [playing] { playing.Dispose(); });
}

Routine EnemyMoveRouteTrailSpawner::Play(TrailPath path) {
  for (int play = 1; play <= path.PlayCount; ++play) {
    Lifetime loan;
    Engine::Handle<SceneObject> trail = pool_->Take();
    loan.OnEnd([this, trail] {
      if (trail && !lifetime_.IsEnded()) pool_->Return(*trail);
    });
    co_await Run(*trail, path.Points);

    const float repeatAt = time_->Time() + RepeatDelay;
    co_await WaitSeconds(LingerTime);
    loan.End();
    co_await WaitUntil([this, repeatAt] { return time_->Time() > repeatAt; });
  }
}

Routine EnemyMoveRouteTrailSpawner::Run(SceneObject& trail, const std::vector<Vector3>& points) const {
  Vector3 at = points.front();
  trail.SetPosition(at);
  for (const Vector3 target : points) {
    while (at != target) {
      co_await Next(time_->OnUpdate());
      const Vector3 way = target - at;
      const float step = speed_ * time_->DeltaTime();
      at = way.Magnitude() <= step ? target : at + way * (step / way.Magnitude());
      trail.SetPosition(at);
    }
  }
}

}  // namespace Vorlan::Presentation::InGame::View
