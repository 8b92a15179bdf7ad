/*
 * Carries out the general flow nodes, the nested tree and the stock tasks of behaviour trees. A
 * tick comes down from parent to child through `Execute`, and the status that comes back decides
 * whether the parent goes on, ends, or answers Running to be entered again. What a node remembers
 * between ticks is put back to its start both when the node ends and when it is reset, so it can
 * be entered again either way. SubTree passes the tick on to a separate BehaviourTree with
 * variables of its own.
 */
#include "Engine/BehaviourTree/StockNodes.h"

#include "Core/Log.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {
namespace {

// The statuses by which a child declines its turn: neither success nor failure, so Repeat goes on
// without counting them.
bool Skips(NodeStatus status) { return status == NodeStatus::Optional || status == NodeStatus::Resting; }

/// The value of `given` as a `type`: a text from a file is read as one.
std::any As(const ValueType& type, std::any given) {
  // A variable of kind string or Object keeps its text as it stands. An empty or already typed
  // value holds no string, so it passes through unchanged.
  if (const auto* text = std::any_cast<std::string>(&given);
      text && type.id != typeid(std::string) && &type != &ValueType::Object())
    return type.parse(*text);
  return given;
}

}  // namespace

NodeStatus Sequence::OnExecute(const TreeContext& context) {
  const auto& children = Children();
  // Optional and Resting fall through like a success, so a sequence with no children, or whose
  // children all decline, succeeds.
  for (std::size_t i = dynamic_.Value() ? 0 : current_; i < children.size(); ++i) {
    const NodeStatus status = children[i]->Execute(context);
    if (status == NodeStatus::Running || status == NodeStatus::Failure) {
      // Starting from the first child can leave a later one running from the tick before. With
      // `current_` at 2 and child 0 failing now, children 1 and 2 are reset.
      if (dynamic_.Value())
        for (std::size_t later = i + 1; later <= current_ && later < children.size(); ++later) children[later]->Reset();
      current_ = status == NodeStatus::Running ? i : 0;
      return status;
    }
  }
  current_ = 0;
  return NodeStatus::Success;
}

NodeStatus Selector::OnExecute(const TreeContext& context) {
  const auto& children = Children();
  // Failure, Optional and Resting all move on to the next child, so a selector with no children
  // fails.
  for (std::size_t i = dynamic_.Value() ? 0 : current_; i < children.size(); ++i) {
    const NodeStatus status = children[i]->Execute(context);
    if (status == NodeStatus::Running || status == NodeStatus::Success) {
      if (dynamic_.Value())
        for (std::size_t later = i + 1; later <= current_ && later < children.size(); ++later) children[later]->Reset();
      current_ = status == NodeStatus::Running ? i : 0;
      return status;
    }
  }
  current_ = 0;
  return NodeStatus::Failure;
}

NodeStatus Parallel::OnExecute(const TreeContext& context) {
  const auto& children = Children();
  // Entries already there survive the resize, so a child that ended in an earlier tick is not
  // executed again while others still run.
  finished_.resize(children.size(), false);
  const ParallelPolicy policy = policy_.Value();
  std::optional<NodeStatus> result;
  std::size_t done = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (!finished_[i]) {
      const NodeStatus status = children[i]->Execute(context);
      // The first deciding child in order fixes the result, but the children after it still get
      // their turn in this tick.
      if (status == NodeStatus::Failure && policy != ParallelPolicy::FirstSuccess && !result) result = status;
      if (status == NodeStatus::Success && policy != ParallelPolicy::FirstFailure && !result) result = status;
      finished_[i] = status != NodeStatus::Running;
    }
    done += finished_[i] ? 1 : 0;
  }
  // All have ended and none decided: under FirstSuccess nothing succeeded, so it fails; otherwise
  // it succeeds. Children that declined count as ended, and with no children this holds at once.
  if (!result && done == children.size()) {
    result = policy == ParallelPolicy::FirstSuccess ? NodeStatus::Failure : NodeStatus::Success;
  }
  if (!result) return NodeStatus::Running;
  for (const auto& child : children)
    if (child->Status() == NodeStatus::Running) child->Reset();
  // Entered again without a reset, as a dynamic parent does, it runs all its children again rather than answer at once.
  finished_.clear();
  return *result;
}

NodeStatus Repeat::OnExecute(const TreeContext& context) {
  Node* child = Child();
  if (!child) return NodeStatus::Optional;
  // A child that ended is reset before its next round; a running one must keep its progress.
  if (child->Status() != NodeStatus::Running) child->Reset();
  const NodeStatus status = child->Execute(context);
  if (status == NodeStatus::Running || Skips(status)) return NodeStatus::Running;
  bool ended = false;
  switch (mode_.Value()) {
    case RepeatMode::Times:
      // With `times` at 3, the first two ends answer Running and the third passes on the child's
      // own status, even a failure.
      ended = ++count_ >= times_.Value();
      break;
    case RepeatMode::UntilSuccess:
      ended = status == NodeStatus::Success;
      break;
    case RepeatMode::UntilFailure:
      ended = status == NodeStatus::Failure;
      break;
    case RepeatMode::Forever:
      break;
  }
  if (!ended) return NodeStatus::Running;
  count_ = 0;  // Entered again without a reset, it counts afresh.
  return status;
}

NodeStatus Inverter::OnExecute(const TreeContext& context) {
  Node* child = Child();
  if (!child) return NodeStatus::Optional;
  const NodeStatus status = child->Execute(context);
  if (status == NodeStatus::Success) return NodeStatus::Failure;
  if (status == NodeStatus::Failure) return NodeStatus::Success;
  return status;
}

NodeStatus If::OnExecute(const TreeContext& context) {
  Node* child = Child();
  if (!child) return NodeStatus::Optional;
  // Without `dynamic`, the condition only guards entry: a child under way is not checked again
  // until it ends.
  if (child->Status() == NodeStatus::Running && !dynamic_.Value()) return child->Execute(context);
  if (!Condition()->Check()) {
    child->Reset();
    return NodeStatus::Failure;
  }
  return child->Execute(context);
}

NodeStatus Interrupt::OnExecute(const TreeContext& context) {
  Node* child = Child();
  if (!child) return NodeStatus::Optional;
  // The condition is asked before the child on each tick, so a child never starts while it holds.
  if (Condition()->Check()) {
    child->Reset();
    return NodeStatus::Failure;
  }
  return child->Execute(context);
}

// Makes a new copy only when the asset differs from the one last made, so calling it on every
// execution is cheap and still notices a changed `src`. The declared variables are copied here
// alone, so their values carry over from one run to the next.
void SubTree::Prepare() {
  const TreeAssetPtr asset = tree_.Value();
  if (asset == made_) return;
  if (graph_) graph_->Stop();
  made_ = asset;
  graph_ = asset ? asset->Instantiate() : nullptr;
  if (graph_) variables_ = graph_->DeclaredVariables();
}

NodeStatus SubTree::OnExecute(const TreeContext& context) {
  Prepare();
  if (!graph_ || !graph_->Root()) return NodeStatus::Optional;
  // A nested tree that does not repeat stops itself when it ends, and is started again here on the
  // next execution.
  if (!graph_->IsRunning()) {
    variables_.SetParent(context.blackboard);
    graph_->Start(context.tree->Loop(), context.agent, variables_, context.tree);
  }
  return graph_->Tick(context.tree->DeltaTime());
}

void SubTree::OnReset() {
  if (graph_) graph_->Stop();
}

std::string CheckVariable::Info() const { return fmt::format("{} {}", variable_.BoundName(), EnumName(method_.Value())); }

bool CheckVariable::OnCheck() {
  const Variable* variable = variable_.BoundVariable();
  // A missing variable answers false for every method, NotEqualTo included.
  if (!variable) return false;
  const ValueType& type = variable->Type();
  const std::any other = As(type, value_.Value());
  const std::any& mine = variable->Value();
  const auto equal = [&] { return type.equals ? type.equals(mine, other) : false; };
  const auto less = [&](const std::any& a, const std::any& b) { return type.less ? type.less(a, b) : false; };
  switch (method_.Value()) {
    case CompareMethod::EqualTo:
      return equal();
    case CompareMethod::NotEqualTo:
      return !equal();
    case CompareMethod::LessThan:
      return less(mine, other);
    // Kinds supply only `less`, so greater is the same test with its sides swapped: 5 > 3 is asked
    // as 3 < 5.
    case CompareMethod::GreaterThan:
      return less(other, mine);
    case CompareMethod::LessOrEqual:
      return less(mine, other) || equal();
    case CompareMethod::GreaterOrEqual:
      return less(other, mine) || equal();
  }
  return false;
}

std::string SetVariable::Info() const { return fmt::format("{} = …", variable_.BoundName()); }

void SetVariable::OnExecute() {
  if (!variable_.IsBound()) return EndAction(false);
  Variable* variable = variable_.BoundVariable();
  // The kind of an existing variable wins; `type` is looked up only when there is none.
  const ValueType* type = variable ? &variable->Type() : ValueType::Named(type_.Value());
  if (!type) {
    Log::Error("{}: there is no variable {}, and no kind of value to add it with", Where().ToString(), variable_.BoundName());
    return EndAction(false);
  }
  std::any value = As(*type, value_.Value());
  variable ? variable->SetValue(std::move(value)) : (void)GetBlackboard().Add(variable_.BoundName(), *type, std::move(value));
  EndAction(true);
}

void DestroyObject::OnExecute() {
  // Only a null target means the agent. A target whose handle gives no object fails the action
  // instead of destroying the agent.
  SceneObject* target = target_.IsNull() ? Agent() : target_.Value().Get();
  if (!target) return EndAction(false);
  target->Destroy();
  EndAction(true);
}

VORLAN_TREE_ELEMENT(Sequence, Composite);
VORLAN_TREE_ELEMENT(Selector, Composite);
VORLAN_TREE_ELEMENT(Parallel, Composite);
VORLAN_TREE_ELEMENT(Repeat, Decorator);
VORLAN_TREE_ELEMENT(Inverter, Decorator);
VORLAN_TREE_ELEMENT(If, Decorator);
VORLAN_TREE_ELEMENT(Interrupt, Decorator);
VORLAN_TREE_ELEMENT(SubTree, Nested);
VORLAN_TREE_ELEMENT(CheckVariable, Condition);
VORLAN_TREE_ELEMENT(SetVariable, Action);
VORLAN_TREE_ELEMENT(DestroyObject, Action);

}  // namespace Vorlan::Engine
