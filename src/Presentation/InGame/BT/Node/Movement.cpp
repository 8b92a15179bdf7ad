/*
 * Action tasks that set where an enemy or the owner's object stands. The route nodes look their
 * route up in OnInit; each OnUpdate then turns speed and battle time into a distance, asks
 * EnemyMoveRoute for the step and writes the result back to the enemy's placement. The placement
 * holds the progress between updates, so a push back starts from wherever the walk has got to. The
 * other nodes work on Agent() directly and leave the placement alone. They all finish through
 * EndAction, with false when something they need is absent.
 */
#include <cmath>

#include "Core/Log.h"
#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Route/EnemyMoveStatus.h"
#include "Domain/InGame/Model/Route/EnemyPlacement.h"
#include "Domain/InGame/Model/Unit/UnitSpeedStatus.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Stage.h"
#include "Presentation/InGame/BT/Vocabulary.h"
#include "Presentation/InGame/Service/InGameLayer.h"
#include "Presentation/InGame/View/Map/Map.h"

// Nodes that move the tree's enemy along its routes, and nodes that move the owner's object alone.
namespace Vorlan::Presentation::InGame::BehaviourTrees {

// Waiting means that the next update opens a new push and tells the enemy; Running means that the
// enemy has been told.
VORLAN_ENUM(KnockBackStatus, Waiting = 0, Running = 1);

namespace {

using Battle::EnemyMoveRoute;
using Engine::ActionTask;
// Ties depth to height: SetPositionTo and MovePositionLerp place objects at z = y * ZOffset.
constexpr float ZOffset = Service::InGameLayer::Settings::ZOffset;

/// What both route nodes share: the route, taken from the battle's own list so that the lines that the enemy keeps stay valid
/// for the whole battle.
class RouteNode : public ActionTask {
 public:
  void Construct(const Battle::IInGameTime& time, const Battle::IUnitDirectionsList& routes) {
    time_ = &time;
    routes_ = &routes;
  }

 protected:
  // A returned string refuses the start and gives the reason; nullopt accepts. routes_ has to pass
  // its check before the list behind it is read.
  std::optional<std::string> OnInit() override {
    if (auto refusal = RequireInjected(time_)) return refusal;
    const int id = directionId_.Value();
    if (auto refusal = RequireInjected(routes_)) return refusal;
    const auto& all = routes_->Directions();
    const auto found = std::ranges::find(all, id, &Battle::UnitDirections::Id);
    // A route without points is refused like one that does not exist, since MoveOnDirection reads
    // Point(0) straight away.
    if (found == all.end() || found->Points.empty()) return fmt::format("Direction[{}]が存在しません", id);
    if (!enemy_.Value()) return "EnemyModelが設定されていません";
    // Points into the list instead of copying the route, so it holds just as long as the list
    // keeps its elements in place.
    directions_ = &*found;
    return std::nullopt;
  }

  /// Null, after logging, when the enemy has gone from the blackboard since.
  [[nodiscard]] EnemyModel Enemy() const {
    const EnemyModel enemy = enemy_.Value();
    if (!enemy) Log::Error("{} ({}): EnemyModelが設定されていません", TypeName(), Where().ToString());
    return enemy;
  }

  Parameter<int> directionId_{this, "directionId"};
  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
  // An output: the route nodes write the step's IsRight here after each move, for other nodes to
  // read.
  Parameter<bool> saveIsRightAs_{this, "saveIsRightAs", Bound{"IsRight"}};
  const Battle::IInGameTime* time_ = nullptr;
  const Battle::IUnitDirectionsList* routes_ = nullptr;
  // Set by a successful OnInit, which is what lets OnUpdate use it without a test.
  const Battle::UnitDirections* directions_ = nullptr;
};

/// Walks the enemy along a route at its own speed; ends on the last point of a normal route.
class MoveOnDirection final : public RouteNode {
  std::optional<std::string> OnInit() override {
    // The base goes first: it sets directions_ and makes sure that there is an enemy, and the
    // lines below rely on both.
    if (auto refusal = RouteNode::OnInit()) return refusal;
    // A fresh start: an index left from another route could point past this one's end.
    auto& placement = enemy_.Value()->Placement();
    const auto& first = directions_->Point(0);
    // The enemy is put on the route's first point wherever it stood before. Line, next index and
    // position change together, because the next step is worked out from the placement and they
    // have to agree.
    placement.UpdateCurrentDirectionLine(Battle::DirectionLine::CreateOnPoint(first));
    placement.UpdateNextPoint(0);
    placement.Move(Battle::Position(first.Position()));
    return std::nullopt;
  }

  void OnUpdate() override {
    const EnemyModel enemy = Enemy();
    if (!enemy) return EndAction(false);
    // An enemy that cannot move keeps the action open and walks on from the same place later.
    // MoveStatus() may be null, which counts as movable.
    if (enemy->StatusCondition().IsImmobile().Value() || (enemy->MoveStatus() && !enemy->MoveStatus()->IsMovable())) return;
    // The speed is read at each update, so a change to it shows in the very next step. At speed 2,
    // an update of 0.5 seconds covers a distance of 1.
    const float distance = enemy->SpeedStatus().AffectedSpeed().Value().Value() * time_->DeltaTime();
    auto& placement = enemy->Placement();
    const EnemyMoveRoute::Result step = EnemyMoveRoute(placement, *directions_).GetNextPosition(distance);
    placement.Move(step.Position);
    placement.UpdateCurrentDirectionLine(step.DirectionLine);
    // Ping-pong routes alone take over the direction of travel; on the other types the flag stays
    // as it was.
    if (Battle::IsPingPong(directions_->DirectionType)) placement.UpdateIsReverseRoute(step.IsReverse);
    placement.UpdateNextPoint(step.NextIndex);
    placement.UpdateIsRight(step.IsRight);
    placement.UpdateIsCompletedFirstLoop(step.IsLooped);
    saveIsRightAs_.SetValue(step.IsRight);
    // On types other than normal a completed step does not end the action: it goes on until the
    // enemy is gone or something outside stops it.
    if (Battle::IsNormal(directions_->DirectionType) && step.IsComplete) EndAction(true);
  }

  std::string Info() const override { return fmt::format("Direction[{}]上を移動", directionId_.Value()); }
};

/// Pushes the enemy back along its route at ten world units a battle second, to the point behind it.
class KnockBackOnDirection final : public RouteNode {
 public:
 private:
  void OnUpdate() override {
    const EnemyModel enemy = Enemy();
    if (!enemy) return EndAction(false);
    // The enemy is told once for each push; the status keeps later updates from announcing it
    // again.
    if (knockBackStatus_ == KnockBackStatus::Waiting) {
      knockBackStatus_ = KnockBackStatus::Running;
      enemy->OnStartBTKnockBack();
    }
    auto& placement = enemy->Placement();
    // Unlike the walk, the push neither asks whether the enemy can move nor uses its own speed. An
    // update of 0.1 seconds moves it back by 1 unit.
    const EnemyMoveRoute::Result step =
        EnemyMoveRoute(placement, *directions_)
            .GetNextKnockBackPosition(time_->DeltaTime() * Battle::EnemyMoveStatus::KnockBackSpeed);
    placement.Move(step.Position);
    placement.UpdateCurrentDirectionLine(step.DirectionLine);
    // The reverse flag is left out on purpose of this list of updates: the push leaves the stored
    // direction of a ping-pong walk as it is.
    placement.UpdateNextPoint(step.NextIndex);
    placement.UpdateIsRight(step.IsRight);
    placement.UpdateIsCompletedFirstLoop(step.IsLooped);
    saveIsRightAs_.SetValue(step.IsRight);
    if (step.IsComplete) {
      // Back to Waiting at the end, so that another run of the same node announces its own push.
      knockBackStatus_ = KnockBackStatus::Waiting;
      enemy->OnCompletedBTKnockBack();
      EndAction(true);
    }
  }

  std::string Info() const override { return fmt::format("Direction[{}]上をノックバック", directionId_.Value()); }

  KnockBackStatus knockBackStatus_ = KnockBackStatus::Waiting;
};

/// Puts the owner on a labelled point of the map, a step in front of it.
class MoveImmediate final : public ActionTask {
 public:
  void Construct(const Engine::Stage& stage) { map_ = stage.FindComponent<View::Map>(); }

 private:
  void OnExecute() override {
    // A stage without a map, an absent owner and an unknown label all end up as a null point, so
    // the error logged below can stand for any of the three.
    View::DirectionPoint* point = map_ && Agent() ? map_->TryGetDirectionPointByLabel(directionPointLabel_.Value()) : nullptr;
    if (!point) {
      Log::Error("{}: there is no point {} on the map", Where().ToString(), directionPointLabel_.Value());
      return EndAction(false);
    }
    const Vector3 at = point->Object().Position();
    Agent()->SetPosition({at.x, at.y, at.z - ZOffset});
    EndAction(true);
  }
  std::string Info() const override { return fmt::format("{}へ即座に移動", directionPointLabel_.Value()); }

  Parameter<std::string> directionPointLabel_{this, "directionPointLabel"};
  View::Map* map_ = nullptr;
};

/// Slides the owner from one point to another over a time; a time of 0 or less lands on `to` at once.
class MovePositionLerp final : public ActionTask {
 public:
  void Construct(const Battle::IInGameTime& time) { time_ = &time; }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(time_); }
  void OnExecute() override {
    startTime_ = time_->Time();
    const Vector2 from = from_.Value();
    if (Agent()) Agent()->SetPosition({from.x, from.y, 0});
  }
  void OnUpdate() override {
    if (!Agent()) return EndAction(false);
    const float duration = duration_.Value();
    const float elapsed = time_->Time() - startTime_;
    // `t` stays unclamped for the end test, while `ratio` keeps the position between the two
    // points. From x 2 to x 6 over 2 seconds, 0.5 seconds give a ratio of 0.25 and x = 3; at 2.4
    // seconds t is 1.2, but the ratio stops at 1.
    const float t = duration > 0 ? elapsed / duration : 1.0f;
    const float ratio = std::clamp(t, 0.0f, 1.0f);
    // Both ends are read at each update, so a change to either bends a slide that is already under
    // way.
    const Vector2 from = from_.Value();
    const Vector2 to = to_.Value();
    const float x = from.x + (to.x - from.x) * ratio;
    const float y = from.y + (to.y - from.y) * ratio;
    Agent()->SetPosition({x, y, y * ZOffset});
    // Comes after SetPosition, so the owner already stands at its final place when the action
    // ends.
    if (t >= 1) EndAction(true);
  }

  Parameter<Vector2> from_{this, "from"};
  Parameter<Vector2> to_{this, "to"};
  Parameter<float> duration_{this, "duration", 1.0f};
  const Battle::IInGameTime* time_ = nullptr;
  float startTime_ = 0;
};

// Places the owner in a single step, with the same rule for z as MovePositionLerp, so both give
// the same depth for the same point.
class SetPositionTo final : public ActionTask {
  void OnExecute() override {
    if (!Agent()) return EndAction(false);
    const Vector2 at = position_.Value();
    Agent()->SetPosition({at.x, at.y, at.y * ZOffset});
    EndAction(true);
  }

  Parameter<Vector2> position_{this, "position"};
};

// Replaces the owner's local scale rather than multiplying it, so a second run changes nothing
// further. The old scale is not restored when the action ends.
class SetScale final : public ActionTask {
  void OnExecute() override {
    if (!Agent()) return EndAction(false);
    Agent()->SetLocalScale(scale_.Value());
    EndAction(true);
  }
  std::string Info() const override {
    const Vector3 scale = scale_.Value();
    return fmt::format("サイズ指定\n({}, {}, {})", scale.x, scale.y, scale.z);
  }

  Parameter<Vector3> scale_{this, "scale", Vector3{1, 1, 1}};
};

VORLAN_TREE_ELEMENT(MoveOnDirection, Action);
VORLAN_TREE_ELEMENT(KnockBackOnDirection, Action);
VORLAN_TREE_ELEMENT(MoveImmediate, Action);
VORLAN_TREE_ELEMENT(MovePositionLerp, Action);
VORLAN_TREE_ELEMENT(SetPositionTo, Action);
VORLAN_TREE_ELEMENT(SetScale, Action);

}  // namespace
}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
