/*
 * Runs nodes and stores the status that each answers; the two leaves pass the work to their task.
 */
#include "Engine/BehaviourTree/Node.h"

#include <algorithm>

#include "Core/Random.h"

namespace Vorlan::Engine {

NodeStatus Node::Execute(const TreeContext& context) { return status_ = OnExecute(context); }

void Node::Reset() {
  // The hook runs before the status and the children change, so it can still see how the branch
  // stood.
  OnReset();
  status_ = NodeStatus::Resting;
  for (const auto& child : children_) child->Reset();
}

void Node::ShuffleChildren(IRandom& random) { random.Shuffle(children_); }

NodeStatus ActionNode::OnExecute(const TreeContext& /*context*/) { return action_ ? action_->Execute() : NodeStatus::Optional; }

void ActionNode::OnReset() {
  // Does nothing to an action that has already ended.
  if (action_) action_->Stop(true);
}

std::string ActionNode::Info() const { return action_ ? action_->Info() : "Action"; }

NodeStatus ConditionNode::OnExecute(const TreeContext& /*context*/) {
  if (!condition_) return NodeStatus::Optional;
  return condition_->Check() ? NodeStatus::Success : NodeStatus::Failure;
}

std::string ConditionNode::Info() const { return condition_ ? condition_->Info() : "Condition"; }

}  // namespace Vorlan::Engine
