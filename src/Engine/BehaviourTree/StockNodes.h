#pragma once

#include "Engine/BehaviourTree/Tree.h"

// The general nodes and tasks that any tree uses.
namespace Vorlan::Engine {

/// Runs its children in order until one fails or runs. With `dynamic`, it starts from the first child on every tick, and
/// resets a later one that was running.
class Sequence final : public Node {
 private:
  NodeStatus OnExecute(const TreeContext& context) override;
  void OnReset() override { current_ = 0; }

  Setting<bool> dynamic_{this, "dynamic", false};
  std::size_t current_ = 0;
};

/// Runs its children in order until one succeeds or runs.
class Selector final : public Node {
 private:
  NodeStatus OnExecute(const TreeContext& context) override;
  void OnReset() override { current_ = 0; }

  Setting<bool> dynamic_{this, "dynamic", false};
  std::size_t current_ = 0;
};

VORLAN_ENUM(ParallelPolicy, FirstFailure = 0, FirstSuccess = 1, FirstSuccessOrFailure = 2);

/// Runs all its children on every tick. FirstFailure fails with the first child that fails and succeeds once all have
/// succeeded; FirstSuccess mirrors it; FirstSuccessOrFailure ends with the first child that ends.
class Parallel final : public Node {
 private:
  NodeStatus OnExecute(const TreeContext& context) override;
  void OnReset() override { finished_.clear(); }

  Setting<ParallelPolicy> policy_{this, "policy", ParallelPolicy::FirstFailure};
  std::vector<bool> finished_;
};

VORLAN_ENUM(RepeatMode, Times = 0, UntilSuccess = 1, UntilFailure = 2, Forever = 3);

/// Runs its child again each time it ends: `times` times, until it answers a status, or for ever; once a tick.
class Repeat final : public Decorator {
 private:
  NodeStatus OnExecute(const TreeContext& context) override;
  void OnReset() override { count_ = 0; }

  Setting<RepeatMode> mode_{this, "mode", RepeatMode::Forever};
  Parameter<int> times_{this, "times", 1};
  int count_ = 0;
};

/// Swaps its child's success and failure.
class Inverter final : public Decorator {
 private:
  NodeStatus OnExecute(const TreeContext& context) override;
};

/// Enters its child only while its condition holds, and fails otherwise. With `dynamic`, a running child is reset and the node
/// fails as soon as the condition stops holding.
class If final : public Decorator {
 public:
  [[nodiscard]] bool TakesCondition() const override { return true; }

 private:
  NodeStatus OnExecute(const TreeContext& context) override;

  Setting<bool> dynamic_{this, "dynamic", false};
};

/// Runs its child until its condition holds: then it resets the child and fails.
class Interrupt final : public Decorator {
 public:
  [[nodiscard]] bool TakesCondition() const override { return true; }

 private:
  NodeStatus OnExecute(const TreeContext& context) override;
};

/// Runs a tree of its own on the same agent. Its variables fall back on those of the tree around it.
class SubTree final : public NestedTree {
 public:
  [[nodiscard]] BehaviourTree* SubGraph() const override { return graph_.get(); }
  void SetInline(TreeAssetPtr tree) override { tree_.SetValue(std::move(tree)); }
  /// Nested trees are made in advance, so that they can be prepared with the rest.
  void OnGraphStarted() override { Prepare(); }

 private:
  NodeStatus OnExecute(const TreeContext& context) override;
  void OnReset() override;
  void Prepare();

  Parameter<TreeAssetPtr> tree_{this, "src"};
  TreeAssetPtr made_;
  std::unique_ptr<BehaviourTree> graph_;
  Blackboard variables_;
};

VORLAN_ENUM(CompareMethod, EqualTo = 0, NotEqualTo = 1, LessThan = 2, GreaterThan = 3, LessOrEqual = 4, GreaterOrEqual = 5);

/// Compares a variable with a value of its kind; false for a missing variable.
class CheckVariable final : public ConditionTask {
 public:
  [[nodiscard]] std::string Info() const override;

 private:
  bool OnCheck() override;

  Parameter<std::any> variable_{this, "variable", Bound{}};
  Setting<CompareMethod> method_{this, "method", CompareMethod::EqualTo};
  Parameter<std::any> value_{this, "value"};
};

/// Sets a variable, adding it when it is missing, to a value or another variable's value.
class SetVariable final : public ActionTask {
 public:
  [[nodiscard]] std::string Info() const override;

 private:
  void OnExecute() override;

  Parameter<std::any> variable_{this, "variable", Bound{}};
  /// For a variable that is missing.
  Setting<std::string> type_{this, "type"};
  Parameter<std::any> value_{this, "value"};
};

/// Destroys the agent's object, or the one in `target`, at the end of the frame.
class DestroyObject final : public ActionTask {
 private:
  void OnExecute() override;

  Parameter<Handle<SceneObject>> target_{this, "target"};
};

}  // namespace Vorlan::Engine
