#pragma once

#include <memory>
#include <vector>

#include "Core/Random.h"
#include "Engine/BehaviourTree/NodeTask.h"

namespace Vorlan::Engine {

class TreeAsset;

/// One node of a tree. Executing it answers a status, which it keeps until it is reset; resetting a node returns its whole
/// branch to Resting and calls the reset hooks of all its nodes, whether or not they have run since.
class Node : public TreeElement {
 public:
  [[nodiscard]] NodeStatus Status() const { return status_; }
  NodeStatus Execute(const TreeContext& context);
  void Reset();

  [[nodiscard]] const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  void AddChild(std::unique_ptr<Node> child) { children_.push_back(std::move(child)); }
  /// How many children a file may give it; -1 for any number.
  [[nodiscard]] virtual int MaxChildren() const { return -1; }

  /// When the tree starts, before the first tick, in the order of the file; and when it stops.
  virtual void OnGraphStarted() {}
  virtual void OnGraphStopped() {}

 protected:
  virtual NodeStatus OnExecute(const TreeContext& context) = 0;
  virtual void OnReset() {}

  /// Puts the children in a new random order.
  void ShuffleChildren(IRandom& random);

 private:
  NodeStatus status_ = NodeStatus::Resting;
  std::vector<std::unique_ptr<Node>> children_;
};

/// A leaf that runs an action, or a list of them. Without one it is Optional.
class ActionNode final : public Node {
 public:
  explicit ActionNode(std::unique_ptr<ActionTask> action) : action_(std::move(action)) {}
  [[nodiscard]] ActionTask* Action() const { return action_.get(); }
  [[nodiscard]] int MaxChildren() const override { return 0; }
  [[nodiscard]] std::string Info() const override;

 private:
  NodeStatus OnExecute(const TreeContext& context) override;
  void OnReset() override;

  std::unique_ptr<ActionTask> action_;
};

/// A leaf that answers Success or Failure by a condition, or a list of them. Without one it is Optional.
class ConditionNode final : public Node {
 public:
  explicit ConditionNode(std::unique_ptr<ConditionTask> condition) : condition_(std::move(condition)) {}
  [[nodiscard]] ConditionTask* Condition() const { return condition_.get(); }
  [[nodiscard]] int MaxChildren() const override { return 0; }
  [[nodiscard]] std::string Info() const override;

 private:
  NodeStatus OnExecute(const TreeContext& context) override;

  std::unique_ptr<ConditionTask> condition_;
};

/// A node with one child, which may also hold a condition of its own.
class Decorator : public Node {
 public:
  [[nodiscard]] int MaxChildren() const override { return 1; }
  [[nodiscard]] Node* Child() const { return Children().empty() ? nullptr : Children().front().get(); }
  [[nodiscard]] ConditionTask* Condition() const { return condition_.get(); }
  void SetCondition(std::unique_ptr<ConditionTask> condition) { condition_ = std::move(condition); }
  /// Whether a file must give it a condition.
  [[nodiscard]] virtual bool TakesCondition() const { return false; }

 private:
  std::unique_ptr<ConditionTask> condition_;
};

/// A node that runs a whole tree of its own, which a file names or writes inside it.
class NestedTree : public Node {
 public:
  [[nodiscard]] int MaxChildren() const override { return 0; }
  /// The copy that it runs, or null.
  [[nodiscard]] virtual BehaviourTree* SubGraph() const = 0;
  virtual void SetInline(std::shared_ptr<const TreeAsset> tree) = 0;
};

}  // namespace Vorlan::Engine
