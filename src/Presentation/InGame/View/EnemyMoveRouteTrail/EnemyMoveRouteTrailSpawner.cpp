/*
 * Shows the routes of newly spawned enemies with trails rented from the pool. OnSpawned passes one
 * enemy for each order id, arms any repeat and hands the trail to Launch, which switches it on,
 * arranges its return and early stop, and plays it. A repeat waits for the previous play to
 * publish its end, then rents a trail and builds a new behaviour, since a behaviour runs only
 * once.
 */
#include "Presentation/InGame/View/EnemyMoveRouteTrail/EnemyMoveRouteTrailSpawner.h"

#include "Core/FrameLoop.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Route/EnemyMoveStatus.h"

namespace Vorlan::Presentation::InGame::View {
namespace {

/// In battle seconds, from the end of one play to the next; strictly more.
constexpr double RepeatDelay = 1;

}  // namespace

VORLAN_COMPONENT(EnemyMoveRouteTrailSpawner);

void EnemyMoveRouteTrailSpawner::Construct(const Battle::IInGameTime& inGameTime,
                                           const Domain::InGame::UseCase::IEnemySpawner& enemySpawner,
                                           const Battle::IJudgement& judgement) {
  inGameTime_ = &inGameTime;
  judgement_ = &judgement;
  enemySpawner.OnSpawned().Subscribe(lifetime_, [this](const Battle::IEnemyUnit* unit) { OnSpawned(*unit); });
}

std::shared_ptr<EnemyMoveRouteTrailBehaviourBase> EnemyMoveRouteTrailSpawner::CreateBehaviour(
    const Battle::IEnemyUnit& unit) const {
  return EnemyMoveRouteTrailBehaviourBase::Create(*inGameTime_, unit.MoveStatus()->Directions(), *judgement_);
}

void EnemyMoveRouteTrailSpawner::OnSpawned(const Battle::IEnemyUnit& unit) {
  // Play needs a second point to aim at. The check comes before the id is recorded, so a shorter
  // route does not use up its spawn order.
  if (unit.MoveStatus()->Directions().Points.size() < 2) return;
  const auto& orderId = unit.EnemyOrderId();
  if (std::ranges::any_of(showedEnemyOrderIds_, [&orderId](const auto& shown) { return shown.Value() == orderId.Value(); }))
    return;
  showedEnemyOrderIds_.push_back(orderId);
  const auto behaviour = CreateBehaviour(unit);
  EnemyMoveRouteTrail& trail = pool_->Rent();
  // The last argument counts the plays after the repeat armed here. With a PlayCount of 2 it is 0,
  // so one repeat follows and arms no other.
  if (behaviour->PlayCount() - 1 > 0) PlayRepeat(behaviour, unit, behaviour->PlayCount() - 2);
  Launch(trail, behaviour, unit);
}

void EnemyMoveRouteTrailSpawner::PlayRepeat(const std::shared_ptr<EnemyMoveRouteTrailBehaviourBase>& previous,
                                            const Battle::IEnemyUnit& unit, int remaining) {
  // A trail cut short completes this stream without publishing an arrival, so it is not repeated.
  previous->OnReachToLastPoint().First().Subscribe(lifetime_, [this, &unit, remaining] {
    const double now = inGameTime_->Time();
    Core::Start(lifetime_, [this, &unit, remaining, now]() -> Routine {
      // The wait is measured on the battle clock, so it lasts longer while that clock stands
      // still.
      co_await Next(Loop().Until([this, now] { return inGameTime_->Time() - now > RepeatDelay; }));
      EnemyMoveRouteTrail& trail = pool_->Rent();
      const auto behaviour = CreateBehaviour(unit);
      if (remaining > 0) PlayRepeat(behaviour, unit, remaining - 1);
      Launch(trail, behaviour, unit);
    });
  });
}

void EnemyMoveRouteTrailSpawner::Launch(EnemyMoveRouteTrail& trail,
                                        const std::shared_ptr<EnemyMoveRouteTrailBehaviourBase>& behaviour,
                                        const Battle::IEnemyUnit& unit) {
  trail.SetActive(true);
  const Engine::Handle<EnemyMoveRouteTrail> lent = trail;
  // Switching the object off is what returns it to the pool, whether Linger or StopImmediate does
  // it. The trail or the pool may be gone by then, hence both checks.
  trail.WhileActive().OnEnd(lifetime_.Guard([this, lent] {
    if (lent && pool_.Get()) pool_->Return(*lent);
  }));
  // Only while the trail runs: the first departure after it has stopped just ends the watch.
  unit.OnDespawned()
      .TakeWhile([behaviour](const auto&) { return behaviour->IsActive(); })
      .Subscribe(lifetime_, [behaviour](const auto&) { behaviour->StopImmediate(); });
  trail.Play(behaviour);
}

}  // namespace Vorlan::Presentation::InGame::View
