/*
 * Moves trail objects along enemy routes on the battle clock and pools them for reuse. Create
 * picks the kind of movement from the route's direction type, and Play then has each clock tick
 * call Move. Move steps through MoveTowardsNext and, on arrival, aims at a further point or ends
 * the run. StopOnComplete leaves the line visible for a moment and StopImmediate does not, but
 * both finish in Dispose. The pool lends its objects switched off, so a borrower has to switch one
 * on before playing it.
 */
#include "Presentation/InGame/View/EnemyMoveRouteTrail/EnemyMoveRouteTrail.h"

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Engine/Scene/Stage.h"
#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {
namespace {

/// In engine seconds, for the line's tail to catch up with its head.
constexpr float LingerTime = 0.5f;
/// How near, across the field, counts as arrived.
constexpr float ArrivalDistance = 0.01f;

}  // namespace

VORLAN_COMPONENT(EnemyMoveRouteTrail);
VORLAN_COMPONENT(EnemyMoveRouteTrailPool);

EnemyMoveRouteTrailBehaviourBase::EnemyMoveRouteTrailBehaviourBase(const Battle::IInGameTime& inGameTime,
                                                                   Battle::UnitDirections directions,
                                                                   const Battle::IJudgement& judgement)
    : inGameTime_(inGameTime), directions_(std::move(directions)) {
  // Whatever still runs when the battle is decided goes at once.
  Merge(judgement.OnDefeat(), judgement.OnVictory()).Subscribe(disposables_, [this] { StopImmediate(); });
}

std::shared_ptr<EnemyMoveRouteTrailBehaviourBase> EnemyMoveRouteTrailBehaviourBase::Create(
    const Battle::IInGameTime& inGameTime, const Battle::UnitDirections& directions, const Battle::IJudgement& judgement) {
  if (Battle::IsLoop(directions.DirectionType))
    return std::make_shared<EnemyMoveRouteTrailBehaviour_Loop>(inGameTime, directions, judgement);
  if (Battle::IsPingPong(directions.DirectionType))
    return std::make_shared<EnemyMoveRouteTrailBehaviour_PingPong>(inGameTime, directions, judgement);
  return std::make_shared<EnemyMoveRouteTrailBehaviour_Simple>(inGameTime, directions, judgement);
}

Vector3 EnemyMoveRouteTrailBehaviourBase::PointPosition(int index) const {
  return directions_.Point(index).Position3d() - Vector3{0, 0, Service::InGameLayer::Settings::ZOffset / 2};
}

void EnemyMoveRouteTrailBehaviourBase::Aim(int index) {
  nextIndex_ = index;
  nextPosition_ = PointPosition(index);
}

// The route needs at least two points, because point 1 is aimed at straight away. The object must
// already be active, or the first tick ends the movement.
void EnemyMoveRouteTrailBehaviourBase::Play(Engine::SceneObject& sceneObject, float speed) {
  sceneObject_ = sceneObject;
  speed_ = speed;
  sceneObject.SetPosition(PointPosition(0));
  Aim(1);
  isActive_ = true;
  // The first tick that finds it stopped, or its object switched off, ends the movement.
  moving_.EndWith(sceneObject.GetLifetime());
  inGameTime_.OnUpdate().Subscribe(moving_, [this] {
    if (!IsActive() || !IsActiveSceneObject()) return moving_.Clear();
    Move();
  });
}

// One tick reaches at most one point, and any distance left over is dropped. At speed 15 and a
// tick of 0.02 the step is 0.3, so a point 1.2 away is approached by a quarter of the way.
bool EnemyMoveRouteTrailBehaviourBase::MoveTowardsNext() {
  Engine::SceneObject& object = *sceneObject_;
  const Vector3 at = object.Position();
  const Vector3 way = nextPosition_ - at;
  const float step = speed_ * inGameTime_.DeltaTime();
  const float length = way.Magnitude();
  // A way of zero length takes the first branch, which keeps it out of the division.
  const Vector3 moved = length <= step ? nextPosition_ : at + way * (step / length);
  // Depth is left out, so a remaining difference in z does not delay the arrival.
  const Vector2 left{nextPosition_.x - moved.x, nextPosition_.y - moved.y};
  if (left.Magnitude() >= ArrivalDistance) {
    object.SetPosition(moved);
    return false;
  }
  object.SetPosition(nextPosition_);
  return true;
}

void EnemyMoveRouteTrailBehaviourBase::StopOnComplete() {
  // Cleared first, so that the next tick ends the movement while the object stays visible for the
  // linger.
  isActive_ = false;
  // An object outside any scene is not shown, so there is nothing to let fade.
  const Engine::Stage* stage = sceneObject_ ? sceneObject_->GetStage() : nullptr;
  if (!stage) return Dispose();
  const std::shared_ptr<EnemyMoveRouteTrailBehaviourBase> self = shared_from_this();
  // The completion callback holds self, so the behaviour outlasts the wait even if its trail lets
  // go of it.
  Core::Start(sceneObject_->GetLifetime(), Linger(stage->Loop()), [self] { self->Dispose(); });
}

Routine EnemyMoveRouteTrailBehaviourBase::Linger(const FrameLoop& loop) {
  co_await Next(loop.Timer(LingerTime));
  if (IsActiveSceneObject()) sceneObject_->SetActive(false);
}

void EnemyMoveRouteTrailBehaviourBase::StopImmediate() {
  // Switching the object off hands it back to the pool, whose next tenant replaces this behaviour.
  const std::shared_ptr<EnemyMoveRouteTrailBehaviourBase> self = shared_from_this();
  isActive_ = false;
  if (sceneObject_) sceneObject_->SetActive(false);
  Dispose();
}

void EnemyMoveRouteTrailBehaviourBase::Dispose() {
  // Forgetting the object also disarms a Linger that is still waiting: it then finds no active
  // object, and cannot switch off one that has been lent out again.
  sceneObject_ = nullptr;
  isActive_ = false;
  onReachToLastPoint_.OnCompleted();
  disposables_.Clear();
  moving_.Clear();
}

EnemyMoveRouteTrailBehaviour_Loop::EnemyMoveRouteTrailBehaviour_Loop(const Battle::IInGameTime& inGameTime,
                                                                     const Battle::UnitDirections& directions,
                                                                     const Battle::IJudgement& judgement)
    : EnemyMoveRouteTrailBehaviourBase(inGameTime, directions, judgement), seamIndex_(directions.SeamIndex) {}

void EnemyMoveRouteTrailBehaviour_Loop::Move() {
  if (!MoveTowardsNext()) return;
  // With four points and the seam at 1, the aims run 1, 2, 3, 1, 2, 3, 1, 2, 3, 1. The count goes
  // from 3 to 4 on the last of them, which ends the run on the seam.
  if (nextIndex_ == seamIndex_ && ++currentLoopCount_ > maxLoopCount_) return StopOnComplete();
  const int next = nextIndex_ + 1;
  Aim(next < PointCount() ? next : seamIndex_);
}

void EnemyMoveRouteTrailBehaviour_PingPong::Move() {
  if (!MoveTowardsNext()) return;
  int next = isReverse_ ? nextIndex_ - 1 : nextIndex_ + 1;
  if (next >= PointCount()) {
    isReverse_ = true;
    // The index is already one past the end, so two are taken off to reach the point before the
    // last. With three points, 3 becomes 1, then 0 follows, and -1 ends the run.
    next -= 2;
  }
  if (next < 0) return StopOnComplete();
  Aim(next);
}

void EnemyMoveRouteTrailBehaviour_Simple::Move() {
  if (!MoveTowardsNext()) return;
  const int next = nextIndex_ + 1;
  if (next < PointCount()) return Aim(next);
  const std::shared_ptr<EnemyMoveRouteTrailBehaviourBase> self = shared_from_this();
  // Stopping comes before publishing, so listeners find this trail inactive already. During the
  // linger the stream is still open, as Dispose completes it only afterwards.
  StopOnComplete();
  PublishReachToLastPoint();
}

void EnemyMoveRouteTrail::Play(std::shared_ptr<EnemyMoveRouteTrailBehaviourBase> trailBehaviour) {
  // The trail's pointer keeps the behaviour alive while it runs, since the clock subscription
  // captures a bare this.
  behaviour_ = std::move(trailBehaviour);
  behaviour_->Play(Object(), speed_);
}

void EnemyMoveRouteTrailPool::Construct(Service::IInGameObjectTemplateInstantiater& templateInstantiater) {
  templateInstantiater_ = &templateInstantiater;
}

// Construct must have run by now, because Add goes through the instantiater.
void EnemyMoveRouteTrailPool::Start() {
  for (int count = 0; count < InitialPoolSize; ++count) Add();
}

void EnemyMoveRouteTrailPool::Add() {
  Engine::SceneObject& made = templateInstantiater_->InstantiatePrefab(*trailTemplate_);
  made.SetActive(false);
  free_.emplace_back(made.Require<EnemyMoveRouteTrail>());
}

EnemyMoveRouteTrail& EnemyMoveRouteTrailPool::Rent() {
  // Handles whose objects are gone are dropped first, as the front one is dereferenced below.
  std::erase_if(free_, [](const auto& trail) { return !trail; });
  if (free_.empty()) Add();
  EnemyMoveRouteTrail& trail = *free_.front();
  free_.erase(free_.begin());
  return trail;
}

void EnemyMoveRouteTrailPool::Return(EnemyMoveRouteTrail& trail) {
  trail.SetActive(false);
  // A trail that is already free is not listed again, or two borrowers could be given the same
  // object.
  if (std::ranges::find(free_, Engine::Handle<EnemyMoveRouteTrail>(trail)) == free_.end()) free_.emplace_back(trail);
}

}  // namespace Vorlan::Presentation::InGame::View
