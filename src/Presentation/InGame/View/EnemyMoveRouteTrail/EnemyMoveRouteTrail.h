#pragma once

#include <memory>

#include "Domain/InGame/Model/Flow/Judgement.h"
#include "Domain/InGame/Model/Route/UnitDirections.h"
#include "Engine/Template/Template.h"
#include "Presentation/InGame/Service/InGameObjectTemplateInstantiater.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// Moves one trail object along one route, once, on the battle clock: the kinds differ in where they go after each point. It
/// stops at its end, when its enemy leaves, or at the verdict, and is never played again. Held by the trail that it moves.
class EnemyMoveRouteTrailBehaviourBase : public std::enable_shared_from_this<EnemyMoveRouteTrailBehaviourBase> {
 public:
  EnemyMoveRouteTrailBehaviourBase(const Battle::IInGameTime& inGameTime, Battle::UnitDirections directions,
                                   const Battle::IJudgement& judgement);
  EnemyMoveRouteTrailBehaviourBase(const EnemyMoveRouteTrailBehaviourBase&) = delete;
  EnemyMoveRouteTrailBehaviourBase& operator=(const EnemyMoveRouteTrailBehaviourBase&) = delete;
  virtual ~EnemyMoveRouteTrailBehaviourBase() = default;

  /// The right kind for the route's way of walking.
  static std::shared_ptr<EnemyMoveRouteTrailBehaviourBase> Create(const Battle::IInGameTime& inGameTime,
                                                                  const Battle::UnitDirections& directions,
                                                                  const Battle::IJudgement& judgement);

  void Dispose();
  /// How many times a route of this kind is shown for one spawn order.
  [[nodiscard]] virtual int PlayCount() const { return 1; }

  /// From the route's first point, `speed` world units a battle second.
  void Play(Engine::SceneObject& sceneObject, float speed);
  /// Stops here and lets the line fade for a moment before the object goes.
  void StopOnComplete();
  void StopImmediate();

  [[nodiscard]] bool IsActive() const { return isActive_; }
  [[nodiscard]] bool IsActiveSceneObject() const { return sceneObject_ && sceneObject_->ActiveSelf(); }
  /// Only a one-way trail tells that it got to the end.
  [[nodiscard]] Stream<> OnReachToLastPoint() const { return onReachToLastPoint_; }

 protected:
  /// One step of the battle clock.
  virtual void Move() = 0;
  /// Goes towards the point aimed at; true on arriving there, where it then stands exactly.
  bool MoveTowardsNext();
  void Aim(int index);
  [[nodiscard]] int PointCount() const { return static_cast<int>(directions_.Points.size()); }
  [[nodiscard]] const Battle::UnitDirections& Directions() const { return directions_; }
  void PublishReachToLastPoint() { onReachToLastPoint_.OnNext(); }

  int nextIndex_ = 0;

 private:
  /// Between the road and those who walk it.
  [[nodiscard]] Vector3 PointPosition(int index) const;
  Routine Linger(const FrameLoop& loop);

  Engine::Handle<Engine::SceneObject> sceneObject_;
  float speed_ = 0;
  const Battle::IInGameTime& inGameTime_;
  Vector3 nextPosition_;
  Battle::UnitDirections directions_;
  bool isActive_ = true;
  Subject<> onReachToLastPoint_;
  Lifetime disposables_;
  Lifetime moving_;
};

/// Round and round from the seam, until its fourth arrival there.
class EnemyMoveRouteTrailBehaviour_Loop final : public EnemyMoveRouteTrailBehaviourBase {
 public:
  EnemyMoveRouteTrailBehaviour_Loop(const Battle::IInGameTime& inGameTime, const Battle::UnitDirections& directions,
                                    const Battle::IJudgement& judgement);

 private:
  void Move() override;

  int seamIndex_;
  int maxLoopCount_ = 3;
  int currentLoopCount_ = 0;
};

/// Out to the last point and back to the first.
class EnemyMoveRouteTrailBehaviour_PingPong final : public EnemyMoveRouteTrailBehaviourBase {
 public:
  using EnemyMoveRouteTrailBehaviourBase::EnemyMoveRouteTrailBehaviourBase;

 private:
  void Move() override;

  bool isReverse_ = false;
};

/// One way to the end, shown twice.
class EnemyMoveRouteTrailBehaviour_Simple final : public EnemyMoveRouteTrailBehaviourBase {
 public:
  using EnemyMoveRouteTrailBehaviourBase::EnemyMoveRouteTrailBehaviourBase;
  [[nodiscard]] int PlayCount() const override { return playCount_; }

 private:
  void Move() override;

  int playCount_ = 2;
};

/// A streak of light that runs along an enemy's route. On the root of the trail template; the pool owns the objects.
class EnemyMoveRouteTrail final : public Engine::Component {
 public:
  /// Keeps `trailBehaviour` until the next play.
  void Play(std::shared_ptr<EnemyMoveRouteTrailBehaviourBase> trailBehaviour);

 private:
  /// World units a battle second.
  Engine::Field<float> speed_{this, "speed", 15};
  std::shared_ptr<EnemyMoveRouteTrailBehaviourBase> behaviour_;
};

/// Keeps the battle's trail objects, switched off while idle, and lends them out oldest first; it makes more when all are out
/// and never destroys any. One per battle scene.
class EnemyMoveRouteTrailPool final : public Engine::Component {
 public:
  static constexpr int InitialPoolSize = 10;

  void Construct(Service::IInGameObjectTemplateInstantiater& templateInstantiater);
  /// Switched off still.
  EnemyMoveRouteTrail& Rent();
  void Return(EnemyMoveRouteTrail& trail);

 private:
  void Start() override;
  void Add();

  Engine::TemplateRef trailTemplate_{this, "trailTemplate"};
  std::vector<Engine::Handle<EnemyMoveRouteTrail>> free_;
  Service::IInGameObjectTemplateInstantiater* templateInstantiater_ = nullptr;
};

}  // namespace Vorlan::Presentation::InGame::View
