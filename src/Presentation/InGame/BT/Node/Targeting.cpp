/*
 * Reads the battlefield for a boss's tree and leaves the answers in tree variables, from which
 * later nodes take them. The base classes supply the enemy and the list of spawned allies; the
 * nodes on top select allies, work out positions or decide the facing. Selection by method and
 * count goes through Pick, which needs an enemy to measure from when the method is Nearest. An
 * empty result is normally still a success, whereas a missing enemy that is needed is a failure.
 * ShowAOEs is the one node here that can run on after OnExecute, first for a load and then for the
 * battle clock.
 */
#include "Core/Log.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Route/EnemyMoveStatus.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/BT/Internal/BossSkillAttack.h"
#include "Presentation/InGame/BT/Internal/Picking.h"
#include "Presentation/InGame/Service/BehaviorTreeLoader.h"
#include "Presentation/InGame/Service/InGameObjectTemplateInstantiater.h"
#include "Presentation/InGame/Service/ResourceLoader.h"
#include "Presentation/InGame/View/AreaOfEffect.h"

// Nodes that look at the field: allies, their positions, the enemy's own points, its facing, and markers of attack areas.
namespace Vorlan::Presentation::InGame::BehaviourTrees {
namespace {

using Engine::ActionTask;
// Angles are set in degrees but OBB is given radians: 90 becomes about 1.5708.
constexpr float DegreesToRadians = 0.017453292f;

/// An action that reads the tree's enemy: without one it logs and fails.
class EnemyAction : public ActionTask {
 protected:
  // Logs when the variable is empty, so nodes call this where the enemy is required and read
  // enemy_ directly where doing without it is acceptable.
  [[nodiscard]] EnemyModel Enemy() const {
    const EnemyModel enemy = enemy_.Value();
    if (!enemy) Log::Error("{} ({}): EnemyModelが設定されていません", TypeName(), Where().ToString());
    return enemy;
  }

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
};

/// The spawned-unit list, injected.
class AllyListAction : public EnemyAction {
 public:
  void Construct(const Battle::ISpawnedUnitList& units, IRandom& random) {
    units_ = &units;
    random_ = &random;
  }

 protected:
  std::optional<std::string> OnInit() override { return RequireInjected(units_); }
  [[nodiscard]] std::vector<AllyModel> Allies() const { return units_->GetAllyList().Snapshot(); }

  const Battle::ISpawnedUnitList* units_ = nullptr;
  IRandom* random_ = nullptr;
};

auto FieldOf = [](AllyModel ally) { return FieldPosition(*ally); };

std::vector<Vector2> FieldPositions(const std::vector<AllyModel>& allies) {
  std::vector<Vector2> positions;
  for (const AllyModel ally : allies) positions.push_back(FieldPosition(*ally).ToVector2());
  return positions;
}

class GetAllies final : public AllyListAction {
  void OnExecute() override {
    const std::vector<AllyModel> allies = Allies();
    // Only Nearest measures from the enemy, so only then is a missing one logged and treated as a
    // failure; with another method Pick may receive null.
    const EnemyModel enemy = pickMethod_.Value() == PickMethod::Nearest ? Enemy() : enemy_.Value();
    if (pickMethod_.Value() == PickMethod::Nearest && !enemy) return EndAction(false);
    saveAlliesAs_.SetValue(
        std::make_shared<std::vector<AllyModel>>(Pick(allies, pickMethod_.Value(), pickCount_.Value(), enemy, random_, FieldOf)));
    // The positions come from the full list, not from the picked allies, so the two saved lists
    // need not have the same length or order.
    savePositionsAs_.SetValue(FieldPositions(allies));
    EndAction(true);
  }
  std::string Info() const override { return "全味方ユニット取得"; }

  Setting<PickMethod> pickMethod_{this, "pickMethod", PickMethod::All};
  Parameter<int> pickCount_{this, "pickCount", 0};
  Parameter<AllyList> saveAlliesAs_{this, "saveAlliesAs", Bound{"_allies"}};
  Parameter<std::vector<Vector2>> savePositionsAs_{this, "savePositionsAs", Bound{"_allyPositions"}};
};

class GetAllyPositions final : public AllyListAction {
  void OnExecute() override {
    const EnemyModel enemy = pickMethod_.Value() == PickMethod::Nearest ? Enemy() : enemy_.Value();
    if (pickMethod_.Value() == PickMethod::Nearest && !enemy) return EndAction(false);
    std::vector<Battle::Position> positions;
    for (const AllyModel ally : Allies()) positions.push_back(FieldPosition(*ally));
    std::vector<Vector2> picked;
    // Here the positions themselves are picked, so the function that tells Pick where an item
    // stands just returns the item.
    for (const Battle::Position& position :
         Pick(positions, pickMethod_.Value(), pickCount_.Value(), enemy, random_, [](const Battle::Position& p) { return p; }))
      picked.push_back(position.ToVector2());
    saveAs_.SetValue(std::move(picked));
    EndAction(true);
  }
  std::string Info() const override {
    return "全味方ユニットの位置を取得\n" + EnumName(pickMethod_.Value()) +
           (pickMethod_.Value() == PickMethod::All ? "" : fmt::format(" ({})", pickCount_.Value()));
  }

  Setting<PickMethod> pickMethod_{this, "pickMethod", PickMethod::All};
  Parameter<int> pickCount_{this, "pickCount", 0};
  Parameter<std::vector<Vector2>> saveAs_{this, "saveAs", Bound{"_allyPositions"}};
};

/// The centre of an area: its own position, or shifted by the enemy's.
Vector2 Centre(Vector2 position, const Battle::IEnemyUnit* enemy, PositionReference reference) {
  // A null enemy is how the caller says that the position is absolute. Otherwise the two are
  // added: an offset of (1, 0) from an enemy at (5, 2) gives (6, 2).
  if (!enemy) return position;
  return position + PositionOf(*enemy, FieldPosition(*enemy), reference).ToVector2();
}

class GetInAreaAllies final : public AllyListAction {
  void OnExecute() override {
    const EnemyModel enemy = relative_.Value() ? Enemy() : nullptr;
    if (relative_.Value() && !enemy) return EndAction(false);
    const Vector2 centre = Centre(position_.Value(), enemy, positionReference_.Value());
    auto inside = std::make_shared<std::vector<AllyModel>>();
    for (const AllyModel ally : Allies()) {
      const Battle::Position body = ally->BodyArea().Position();
      const float hit = ally->BodyArea().HitArea().Value().UnitNum();
      // An ally counts as soon as its hit area touches the shape, not only when its centre is
      // inside. For a circle of radius 1, an ally 1.4 away with a hit area of 0.5 gives 1.4 - 0.5
      // = 0.9 and is inside. For a rectangle, the turned box is tested against an unturned box of
      // the ally's hit size.
      const bool isInside = shape_.Value() == Shape::Circle
                                ? body.Distance(Battle::Position(centre)) - hit <= radius_.Value()
                                : OBB(centre.x, centre.y, size_.Value().x, size_.Value().y, angle_.Value() * DegreesToRadians)
                                      .CheckOBBCollision(OBB(body.X(), body.Y(), hit, hit, 0));
      if (isInside) inside->push_back(ally);
    }
    saveAlliesAs_.SetValue(std::move(inside));
    EndAction(true);
  }
  std::string Info() const override {
    if (shape_.Value() == Shape::Circle)
      return fmt::format("範囲内の味方を取得\n[{}{}]", EnumName(shape_.Value()), radius_.Value());
    return fmt::format("範囲内の味方を取得\n[{}{}x{}]", EnumName(shape_.Value()), size_.Value().x, size_.Value().y);
  }

  Parameter<Vector2> position_{this, "position"};
  Setting<bool> relative_{this, "relative", false};
  Setting<PositionReference> positionReference_{this, "positionReference", PositionReference::Foot};
  Setting<Shape> shape_{this, "shape", Shape::Circle};
  Parameter<float> radius_{this, "radius", 1.0f};
  Parameter<Vector2> size_{this, "size", Vector2{1, 1}};
  Parameter<float> angle_{this, "angle", 0.0f};
  Parameter<AllyList> saveAlliesAs_{this, "saveAlliesAs", Bound{"_InAreaAllies"}};
};

// Chooses the facing from the first attack target and stores it in `IsRight`, the variable that
// PlaySkeletonAnimation reads by default to choose between `_R` and `_L`.
class FaceToAttackTarget final : public EnemyAction {
  void OnExecute() override {
    const EnemyModel enemy = Enemy();
    if (!enemy) return EndAction(false);
    const Battle::DamageTargets targets = enemy->AttackStatus().AttackTargets();
    // Without a target the old facing stays and the node still succeeds. With the enemy at x = 3
    // and the target at x = 5 the result is true; equal x values give false.
    if (!targets.empty() && targets.front())
      saveIsRightAs_.SetValue(enemy->BodyArea().Position().X() < targets.front()->BodyArea().Position().X());
    EndAction(true);
  }

  Parameter<bool> saveIsRightAs_{this, "saveIsRightAs", Bound{"IsRight"}};
};

class GetAllyPosition final : public ActionTask {
  void OnExecute() override {
    const std::any held = ally_.Value();
    // The variable may hold a value of any kind, so the type is checked at run time, and the cast
    // accepts AllyModel exactly. A null ally, such as GetNearestAlly stores when the field is
    // empty, fails as well.
    const AllyModel* ally = std::any_cast<AllyModel>(&held);
    if (!ally || !*ally) {
      Log::Error("GetAllyPosition ({}): there is no ally in {}", Where().ToString(), ally_.BoundName());
      return EndAction(false);
    }
    saveAs_.SetValue(PositionOf(**ally, FieldPosition(**ally), positionReference_.Value()).ToVector2());
    EndAction(true);
  }
  std::string Info() const override { return "味方ユニットの位置を取得"; }

  Parameter<std::any> ally_{this, "ally"};
  Parameter<PositionReference> positionReference_{this, "positionReference", PositionReference::Foot};
  Parameter<Vector2> saveAs_{this, "saveAs", Bound{"_allyPosition"}};
};

class GetBlockerAlly final : public EnemyAction {
  void OnExecute() override {
    const EnemyModel enemy = enemy_.Value();
    // The move status is tested because it can be absent. What BlockedUnit returns is stored
    // without a test, so success alone does not tell the tree that someone is blocking.
    if (!enemy || !enemy->MoveStatus()) return EndAction(false);
    saveBlockerAs_.SetValue(std::any(enemy->MoveStatus()->BlockedUnit()));
    EndAction(true);
  }
  std::string Info() const override { return fmt::format("ブロックしている味方取得\n{}", saveBlockerAs_.BoundName()); }

  Parameter<std::any> saveBlockerAs_{this, "saveBlockerAs", Bound{"_blocker"}};
};

class GetNearestAlly final : public AllyListAction {
  void OnExecute() override {
    const std::vector<AllyModel> allies = Allies();
    // With no allies there is nothing to measure, so the enemy may be missing: the loop is
    // skipped, null is stored and the node succeeds.
    const EnemyModel enemy = allies.empty() ? enemy_.Value() : Enemy();
    if (!allies.empty() && !enemy) return EndAction(false);
    AllyModel nearest = nullptr;
    // Starts at the largest float, so the first ally at any smaller distance takes the place. The
    // comparison is strict, so of two allies equally near the earlier in the list stays.
    float best = 3.4028235e38f;
    for (const AllyModel ally : allies) {
      const float distance = enemy->BodyArea().Position().Distance(ally->BodyArea().Position());
      if (distance < best) {
        best = distance;
        nearest = ally;
      }
    }
    saveAllyAs_.SetValue(nearest);
    EndAction(true);
  }
  std::string Info() const override { return "最も近い味方ユニット取得"; }

  Parameter<AllyModel> saveAllyAs_{this, "saveAllyAs", Bound{"_nearestAlly"}};
};

class GetSelfPosition final : public EnemyAction {
  void OnExecute() override {
    const EnemyModel enemy = Enemy();
    if (!enemy) return EndAction(false);
    savePositionAs_.SetValue(PositionOf(*enemy, FieldPosition(*enemy), positionReference_.Value()).ToVector2());
    EndAction(true);
  }
  std::string Info() const override { return "自身の位置を取得"; }

  Parameter<PositionReference> positionReference_{this, "positionReference", PositionReference::Foot};
  Parameter<Vector2> savePositionAs_{this, "savePositionAs", Bound{"_enemyPosition"}};
};

class PickAlliesFromList final : public ActionTask {
 public:
  void Construct(IRandom& random) { random_ = &random; }

 private:
  void OnExecute() override {
    // The list may have been stored some time ago, so null and disposed allies are dropped before
    // picking: from three allies of whom one is disposed, Pick sees two. A null list acts like an
    // empty one and saves an empty selection.
    const AllyList list = allyList_.Value();
    std::vector<AllyModel> candidates;
    if (list)
      for (const AllyModel ally : *list)
        if (ally && !ally->Disposed()) candidates.push_back(ally);
    const EnemyModel enemy = enemy_.Value();
    // A list of heroes who have all left still asks for the enemy to measure from.
    if (list && !list->empty() && pickMethod_.Value() == PickMethod::Nearest && !enemy) {
      Log::Error("Enemy unit is not set.");
      return EndAction(false);
    }
    saveSelectedAlliesAs_.SetValue(std::make_shared<std::vector<AllyModel>>(
        Pick(std::move(candidates), pickMethod_.Value(), pickCount_.Value(), enemy, random_, FieldOf)));
    EndAction(true);
  }
  std::string Info() const override {
    return "味方リストから選択\n" + EnumName(pickMethod_.Value()) +
           (pickMethod_.Value() == PickMethod::All ? "" : fmt::format(" {}体", pickCount_.Value()));
  }

  Parameter<AllyList> allyList_{this, "allyList", Bound{"_allyList"}};
  Setting<PickMethod> pickMethod_{this, "pickMethod", PickMethod::All};
  Parameter<int> pickCount_{this, "pickCount", 0};
  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
  Parameter<AllyList> saveSelectedAlliesAs_{this, "saveSelectedAlliesAs", Bound{"_selectedAllies"}};
  IRandom* random_ = nullptr;
};

// One body serves both point nodes: Holder is the component looked for on the agent, and Read
// turns it into a point. An agent without that component fails and leaves the variable as it was.
template <class Holder, Vector2 (*Read)(const Holder*)>
class GetPoint final : public ActionTask {
  void OnExecute() override {
    const Holder* holder = Agent() ? Agent()->template GetComponent<Holder>() : nullptr;
    if (!holder) return EndAction(false);
    saveAs_.SetValue(Read(holder));
    EndAction(true);
  }
  std::string Info() const override {
    return std::is_same_v<Holder, Presenter::IHasCenterPoint> ? "中心位置取得\n(Center)" : "発射位置取得\n(ArrowExit)";
  }

  // The parameter's key and its default variable follow Holder, so each of the two nodes keeps its
  // own names.
  Parameter<Vector2> saveAs_{this, std::is_same_v<Holder, Presenter::IHasCenterPoint> ? "saveCenterPointAs" : "saveShootPointAs",
                             Bound{std::is_same_v<Holder, Presenter::IHasCenterPoint> ? "_centerPoint" : "_shootPoint"}};
};
using GetCenterPoint = GetPoint<Presenter::IHasCenterPoint, &GetCenterPointInternal>;
using GetShootPoint = GetPoint<Presenter::IHasShootPoint, &GetShootPointInternal>;

/// Shows markers of an attack's area at one or several positions, for a time of the battle clock or until it has waited them
/// out.
class ShowAOEs final : public EnemyAction, public Service::IPreloadableObjectTemplateNode {
 public:
  void Construct(Service::IInGameObjectTemplateInstantiater& instantiater, const Battle::IInGameTime& time,
                 Service::IResourceLoader& loader) {
    instantiater_ = &instantiater;
    time_ = &time;
    loader_ = &loader;
  }
  [[nodiscard]] std::string PrefabPath() const override { return aoeResource_.Value(); }
  // Answers only for a circle with a fixed radius. A bound radius may change before the node runs,
  // so no figure can be given in advance.
  [[nodiscard]] std::optional<float> MarkedRadius() const override {
    if (shape_.Value() != Shape::Circle || radius_.IsBound()) return std::nullopt;
    return radius_.Value();
  }

 private:
  std::optional<std::string> OnInit() override { return RequireInjected(loader_); }
  void OnExecute() override {
    // From here on a single position is a list of one, so the shifting and showing below need no
    // separate case.
    std::vector<Vector2> positions = multiple_.Value() ? positions_.Value() : std::vector<Vector2>{position_.Value()};
    if (relative_.Value()) {
      const EnemyModel enemy = Enemy();
      if (!enemy) return EndAction(false);
      for (Vector2& position : positions) position = Centre(position, enemy, positionReference_.Value());
      // A list of the tree's own is shifted in place, as it always was; a fixed list stays as the file gives it.
      if (multiple_.Value() && positions_.IsBound()) positions_.SetValue(positions);
    }
    Start(loading_, loader_->LoadPrefabAsync(
                        aoeResource_.Value(), [this, positions](const Engine::TemplatePtr& source) { Show(*source, positions); },
                        [this](const std::string& path) {
                          Log::Error("ShowAOEs ({}): there is no marker at {}", Where().ToString(), path);
                          EndAction(false);
                        }));
  }

  void Show(const Engine::Template& source, const std::vector<Vector2>& positions) {
    // Without waiting, each marker is given its duration and this action ends at once. With
    // waiting, the markers get no duration and OnUpdate hides them, so the action ends together
    // with them.
    const bool waits = waitUntilHide_.Value();
    for (const Vector2 position : positions) {
      auto* marker = instantiater_->InstantiatePrefabForComponent<View::AreaOfEffect>(source);
      if (!marker) {
        Log::Error("ShowAOEs ({}): the marker {} has no AreaOfEffect", Where().ToString(), aoeResource_.Value());
        return EndAction(false);
      }
      if (shape_.Value() == Shape::Rectangle) {
        waits ? marker->ShowAsRectangle(position, size_.Value(), angle_.Value())
              : marker->ShowAsRectangle(position, size_.Value(), angle_.Value(), duration_.Value());
      } else {
        waits ? marker->ShowAsCircle(position, radius_.Value())
              : marker->ShowAsCircle(position, radius_.Value(), duration_.Value());
      }
      instances_.emplace_back(*marker);
    }
    if (!waits) return EndAction(true);
    // The clock starts after the markers are shown, so time spent loading does not shorten them.
    // Until `waiting_` is set, OnUpdate does nothing, which keeps it idle during the load.
    startTime_ = time_->Time();
    waiting_ = true;
  }

  void OnUpdate() override {
    // With a start at 12.0 and a duration of 1.0, time 12.6 gives 1.0 > 0.6 and waits on, while
    // 13.0 gives 1.0 > 1.0, which is false, and the markers are hidden. The duration is read on
    // each update, so a bound value may still change it.
    if (!waiting_ || duration_.Value() > time_->Time() - startTime_) return;
    waiting_ = false;
    // The markers are held by handles, which are tested because a marker may be gone before its
    // time is up.
    for (const auto& marker : instances_)
      if (marker) marker->Hide();
    EndAction(true);
  }
  void OnStop(bool /*interrupted*/) override {
    // A load still under way must not reach Show once the node has stopped, since its callbacks
    // use this node.
    loading_.Clear();
    waiting_ = false;
  }

  Setting<std::string> aoeResource_{this, "aoeResource"};
  Setting<bool> multiple_{this, "multiple", false};
  Parameter<Vector2> position_{this, "position"};
  Parameter<std::vector<Vector2>> positions_{this, "positions"};
  Setting<bool> relative_{this, "relative", false};
  Setting<PositionReference> positionReference_{this, "positionReference", PositionReference::Foot};
  Setting<Shape> shape_{this, "shape", Shape::Circle};
  Parameter<float> radius_{this, "radius", 1.0f};
  Parameter<Vector2> size_{this, "size", Vector2{1, 1}};
  Parameter<float> angle_{this, "angle", 0.0f};
  Parameter<float> duration_{this, "duration", 1.0f};
  Parameter<bool> waitUntilHide_{this, "waitUntilHide", false};
  std::vector<Engine::Handle<View::AreaOfEffect>> instances_;
  float startTime_ = 0;
  bool waiting_ = false;
  const Service::InGameObjectTemplateInstantiater* instantiater_ = nullptr;
  const Battle::IInGameTime* time_ = nullptr;
  Service::IResourceLoader* loader_ = nullptr;
  Lifetime loading_;
};

VORLAN_TREE_ELEMENT(GetAllies, Action);
VORLAN_TREE_ELEMENT(GetAllyPositions, Action);
VORLAN_TREE_ELEMENT(GetInAreaAllies, Action);
VORLAN_TREE_ELEMENT(FaceToAttackTarget, Action);
VORLAN_TREE_ELEMENT(GetAllyPosition, Action);
VORLAN_TREE_ELEMENT(GetBlockerAlly, Action);
VORLAN_TREE_ELEMENT(GetNearestAlly, Action);
VORLAN_TREE_ELEMENT(GetSelfPosition, Action);
VORLAN_TREE_ELEMENT(PickAlliesFromList, Action);
VORLAN_TREE_ELEMENT(GetCenterPoint, Action);
VORLAN_TREE_ELEMENT(GetShootPoint, Action);
VORLAN_TREE_ELEMENT(ShowAOEs, Action);

}  // namespace
}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
