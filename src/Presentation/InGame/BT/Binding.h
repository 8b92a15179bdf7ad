#pragma once

#include <span>

#include "Presentation/InGame/BT/Vocabulary.h"

namespace Vorlan::Presentation::InGame::BehaviourTrees {

/// Injects the services of `container` into every task and node of `nodes` that needs them, and into the nodes of their nested
/// trees, depth first. Lists are not injected themselves, but their members are.
void Resolve(Container& container, std::span<Engine::Node* const> nodes);

/// Answers true once the whole tree of its agent's owner has been injected from the container of the agent's scene. A tree
/// checks it before any node that uses a service.
class WaitResolve final : public Engine::ConditionTask {
 public:
  [[nodiscard]] bool IsResolved() const { return resolved_; }

 private:
  std::optional<std::string> OnInit() override;
  bool OnCheck() override { return resolved_; }

  bool resolved_ = false;
};

/// Runs until the enemy is dead, then writes true to `isDead` and succeeds.
class HandleEnemyIsDead final : public Engine::ActionTask {
 private:
  void OnUpdate() override;

  Parameter<EnemyModel> enemy_{this, "enemy", EnemyModelVariable()};
  Parameter<bool> isDead_{this, "isDead", Bound{"IsDead"}};
};

/// Runs a tree of its own, with its own variables: before each tick those that are set there take the values of the variables
/// of the same name around it.
class BlackboardParentingSubTree final : public Engine::NestedTree {
 public:
  [[nodiscard]] Engine::BehaviourTree* SubGraph() const override { return graph_.get(); }
  void SetInline(Engine::TreeAssetPtr tree) override { subTree_.SetValue(std::move(tree)); }
  void OnGraphStarted() override { Prepare(); }

 private:
  NodeStatus OnExecute(const Engine::TreeContext& context) override;
  void OnReset() override;
  void Prepare();

  Parameter<Engine::TreeAssetPtr> subTree_{this, "_subTree"};
  Engine::TreeAssetPtr made_;
  std::unique_ptr<Engine::BehaviourTree> graph_;
  Engine::Blackboard variables_;
};

}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
