/*
 * Makes tree elements by their registered names and drives the tasks in a running tree. A task is
 * bound to its context first, then initialised on first use, and then executed or checked each
 * tick. Lists are tasks themselves: they pass binding, stopping and enabling on to their members
 * and combine the members' answers into one.
 */
#include "Engine/BehaviourTree/NodeTask.h"

#include <map>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/BehaviourTree/Tree.h"

namespace Vorlan::Engine {
namespace {

std::map<std::string, const ElementType*, std::less<>>& Registry() {
  static std::map<std::string, const ElementType*, std::less<>> registry;
  return registry;
}

}  // namespace

std::unique_ptr<TreeElement> ElementType::Make() const {
  std::unique_ptr<TreeElement> element = create();
  element->type_ = this;
  return element;
}

const ElementType* ElementType::Named(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

bool ElementType::Register(const ElementType& type) {
  // The table keeps the address, so the type must live as long as the program, as the static in
  // `ElementType::Of` does.
  if (!Registry().emplace(type.name, &type).second) Fail("Two tree elements are called \"{}\".", type.name);
  return true;
}

std::string_view TreeElement::TypeName() const { return type_ ? std::string_view(type_->name) : "Node"; }

ParameterBase* TreeElement::FindParameter(std::string_view name) const {
  for (ParameterBase* parameter : parameters_)
    if (parameter->Name() == name) return parameter;
  return nullptr;
}

void TreeElement::SetBlackboard(Blackboard* blackboard) {
  for (ParameterBase* parameter : parameters_) parameter->SetBlackboard(blackboard);
}

void TreeElement::InjectFrom(Container& container) {
  if (type_) type_->inject(*this, container);
}

void NodeTask::Bind(const TreeContext& context) {
  context_ = context;
  SetBlackboard(context.blackboard);
}

// Success is remembered for good, so binding the task again does not call `OnInit` again.
bool NodeTask::EnsureInitialised() {
  if (initialised_) return true;
  if (std::optional<std::string> refusal = OnInit()) {
    Log::Error("{} ({}, {}): {}", TypeName(), IsBound() ? Tree().Name() : "", Where().ToString(), *refusal);
    return false;
  }
  return initialised_ = true;
}

Lifetime& NodeTask::AgentLifetime() const { return context_.tree->AgentLifetime(); }

void BindTask(NodeTask& task, const TreeContext& context) {
  task.Bind(context);
  // `Bind` reaches only the list's own parameters; `BindAll` comes back here for each member, so
  // lists within lists are bound too.
  if (auto* list = dynamic_cast<ActionList*>(&task)) list->BindAll(context);
  if (auto* list = dynamic_cast<ConditionList*>(&task)) list->BindAll(context);
}

NodeStatus ActionTask::Execute() {
  if (!running_) {
    if (!EnsureInitialised()) return NodeStatus::Failure;
    running_ = true;
    result_.reset();
    OnExecute();
  }
  // An action that called `EndAction` in `OnExecute` skips its update and answers in the same
  // tick.
  if (running_ && !result_) OnUpdate();
  if (!result_) return NodeStatus::Running;
  // An action that ends by itself gets no `OnStop`; only `Stop` on a running one calls it.
  running_ = false;
  return *result_ ? NodeStatus::Success : NodeStatus::Failure;
}

void ActionTask::EndAction(bool success) {
  // The first result counts; later calls, and calls while the action is not running, are ignored.
  if (running_ && !result_) result_ = success;
}

void ActionTask::Stop(bool interrupted) {
  if (!running_) return;
  running_ = false;
  result_.reset();
  OnStop(interrupted);
}

bool ConditionTask::Check() {
  if (!EnsureInitialised()) return false;
  // A yielded answer replaces `OnCheck` for this frame but is still inverted: yielding true to an
  // inverted condition answers false. A refused initialisation answers false either way.
  const bool answer = yieldFrame_ >= 0 && yieldFrame_ == Tree().Loop().FrameCount() ? yieldValue_ : OnCheck();
  return answer != inverted_;
}

void ConditionTask::YieldReturn(bool value) {
  yieldValue_ = value;
  yieldFrame_ = Tree().Loop().FrameCount();
}

void ConditionTask::Enable() {
  if (enabled_) return;
  enabled_ = true;
  OnEnable();
}

void ConditionTask::Disable() {
  if (!enabled_) return;
  enabled_ = false;
  whileEnabled_.Clear();
  // Drops a yielded answer, so that enabling the condition again in the same frame does not bring
  // it back.
  yieldFrame_ = -1;
  OnDisable();
}

void ActionList::BindAll(const TreeContext& context) {
  for (const auto& action : actions_) BindTask(*action, context);
}

void ActionList::OnUpdate() {
  // Several actions may finish in one tick. If the first succeeds and the second is running,
  // `current_` stays 1 and the next tick resumes there. An empty list succeeds at once.
  while (current_ < actions_.size()) {
    const NodeStatus status = actions_[current_]->Execute();
    if (status == NodeStatus::Running) return;
    if (status == NodeStatus::Failure) return EndAction(false);
    ++current_;
  }
  EndAction(true);
}

void ActionList::OnStop(bool interrupted) {
  for (const auto& action : actions_) action->Stop(interrupted);
}

void ConditionList::BindAll(const TreeContext& context) {
  for (const auto& condition : conditions_) BindTask(*condition, context);
}

bool ConditionList::OnCheck() {
  for (const auto& condition : conditions_) {
    // Stops at the first member that settles the answer: a true one for "any", a false one for
    // "all". With no members, "all" is true and "any" is false.
    if (condition->Check() == any_) return any_;
  }
  return !any_;
}

void ConditionList::OnEnable() {
  for (const auto& condition : conditions_) condition->Enable();
}

void ConditionList::OnDisable() {
  for (const auto& condition : conditions_) condition->Disable();
}

}  // namespace Vorlan::Engine
