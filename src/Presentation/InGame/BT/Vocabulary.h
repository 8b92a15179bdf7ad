#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Engine/BehaviourTree/Tree.h"
#include "Presentation/InGame/Presenter/ViewPorts.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Engine {
class Skeleton;
}

// The kinds of value that the battle's trees keep on their blackboards, and the names of the variables that its nodes bind by
// default. Units are owned by the battle until it ends, so a tree may hold them after they have left the field.
namespace Vorlan::Presentation::InGame::BehaviourTrees {

using Engine::Bound;
using Engine::NodeStatus;
using Engine::Parameter;
using Engine::Setting;

using EnemyModel = Battle::IEnemyUnit*;
using EnemyView = Presenter::IEnemyUnit*;
using AllyModel = Battle::IAllyUnit*;
/// A list keeps its identity: nodes that share a variable share the list.
using AllyList = std::shared_ptr<std::vector<AllyModel>>;
using SkeletonRef = Engine::Handle<Engine::Skeleton>;
using ObjectRef = Engine::Handle<Engine::SceneObject>;
using InGameModes = std::vector<Battle::InGameMode>;

inline Bound EnemyModelVariable() { return {"EnemyModel"}; }

/// Makes sure that the kinds above are known to tree files.
void RegisterValueTypes();

/// The enemy's position on its route, or that of its body.
VORLAN_ENUM(PositionReference, Foot = 0, Body = 1);
VORLAN_ENUM(Shape, Circle = 0, Rectangle = 1);
/// Random and Nearest stand for ランダム and 近い順.
VORLAN_ENUM(PickMethod, All = 0, Random = 1, Nearest = 2);

}  // namespace Vorlan::Presentation::InGame::BehaviourTrees

namespace Vorlan::Presentation::InGame::BehaviourTrees {

/// The refusal of a node whose services have not been injected: its tree has not passed a `WaitResolve` yet.
inline std::optional<std::string> RequireInjected(const void* service) {
  if (service) return std::nullopt;
  return "needs the services that WaitResolve injects, and runs before it";
}

}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
