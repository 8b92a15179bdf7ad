#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Container.h"
#include "Core/Enum.h"
#include "Core/Lifetime.h"
#include "Engine/BehaviourTree/Blackboard.h"
#include "Engine/Template/Element.h"

namespace Vorlan::Engine {

class BehaviourTree;
class SceneObject;
class TreeElement;

/// What executing a node answers. Resting: not entered, or declined for this tick. Optional: the node counts as absent, and its
/// parent skips it.
VORLAN_ENUM(NodeStatus, Failure = 0, Success = 1, Running = 2, Resting = 3, Error = 4, Optional = 5);

/// How a class of tree files is known by its name and made.
struct ElementType {
  enum class Kind { Action, Condition, Composite, Decorator, Nested };

  std::string name;
  Kind kind;
  std::unique_ptr<TreeElement> (*create)();
  /// Calls the object's `Construct`, if it has one, with services of the container.
  void (*inject)(TreeElement&, Container&);

  template <class T>
  static const ElementType& Of(std::string name, Kind kind);
  /// A new object of the class, which knows its type.
  [[nodiscard]] std::unique_ptr<TreeElement> Make() const;
  [[nodiscard]] static const ElementType* Named(std::string_view name);
  /// A name that two classes claim is an error.
  static bool Register(const ElementType& type);
};

/// A task or node of a tree: its parameters, in the order of their declaration, and where in which file it was written.
class TreeElement {
 public:
  TreeElement() = default;
  TreeElement(const TreeElement&) = delete;
  TreeElement& operator=(const TreeElement&) = delete;
  virtual ~TreeElement() = default;

  /// Null for a class that was not registered, as in tests.
  [[nodiscard]] const ElementType* Type() const { return type_; }
  [[nodiscard]] std::string_view TypeName() const;
  [[nodiscard]] std::span<ParameterBase* const> Parameters() const { return parameters_; }
  [[nodiscard]] ParameterBase* FindParameter(std::string_view name) const;
  /// Binds every parameter to `blackboard`.
  void SetBlackboard(Blackboard* blackboard);
  /// The label that a tree's viewer shows.
  [[nodiscard]] virtual std::string Info() const { return std::string(TypeName()); }
  [[nodiscard]] const SourceLine& Where() const { return where_; }
  void SetWhere(SourceLine where) { where_ = std::move(where); }
  /// Injects the object through its type; an unregistered one is left unchanged.
  void InjectFrom(Container& container);

 private:
  friend class ParameterBase;
  friend struct ElementType;

  const ElementType* type_ = nullptr;
  std::vector<ParameterBase*> parameters_;
  SourceLine where_;
};

/// The tree that a task or node runs in, its agent and its blackboard, as they are while the tree runs.
struct TreeContext {
  BehaviourTree* tree = nullptr;
  SceneObject* agent = nullptr;
  Blackboard* blackboard = nullptr;
};

/// A leaf's work. A task is initialised before its first use: `OnInit` may refuse with a reason, which is logged, and then
/// the task does not run and is asked again the next time.
class NodeTask : public TreeElement {
 public:
  /// Binds the task to a running tree. Null agents are allowed.
  void Bind(const TreeContext& context);
  [[nodiscard]] SceneObject* Agent() const { return context_.agent; }
  [[nodiscard]] Blackboard& GetBlackboard() const { return *context_.blackboard; }
  [[nodiscard]] BehaviourTree& Tree() const { return *context_.tree; }
  [[nodiscard]] bool IsBound() const { return context_.tree != nullptr; }

 protected:
  /// An error text refuses initialisation.
  virtual std::optional<std::string> OnInit() { return std::nullopt; }
  /// False, after logging, while initialisation refuses.
  bool EnsureInitialised();
  /// Ends when the agent is destroyed, or the tree is, whichever comes first.
  [[nodiscard]] Lifetime& AgentLifetime() const;

 private:
  TreeContext context_;
  bool initialised_ = false;
};

/// A task that acts: it ends with success or failure, or keeps running and is updated on every later tick.
class ActionTask : public NodeTask {
 public:
  /// Running, Success or Failure.
  NodeStatus Execute();
  /// Interrupts it while it runs.
  void Stop(bool interrupted = true);
  [[nodiscard]] bool IsRunning() const { return running_; }

 protected:
  /// When entered; `OnUpdate` follows in the same tick unless it has ended.
  virtual void OnExecute() {}
  virtual void OnUpdate() {}
  virtual void OnStop(bool /*interrupted*/) {}
  void EndAction(bool success);

 private:
  bool running_ = false;
  std::optional<bool> result_;
};

/// A task that answers a question, without side effects. While enabled (from the start of its tree to the stop) it may hear
/// events; `YieldReturn` gives an answer for the checks until the end of the frame.
class ConditionTask : public NodeTask {
 public:
  bool Check();
  void Enable();
  void Disable();
  [[nodiscard]] bool IsEnabled() const { return enabled_; }
  /// Files write it as `invert="true"`.
  void SetInverted(bool inverted) { inverted_ = inverted; }

 protected:
  virtual bool OnCheck() = 0;
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  void YieldReturn(bool value);
  /// Ends when the condition is disabled.
  [[nodiscard]] Lifetime& WhileEnabled() { return whileEnabled_; }

 private:
  Lifetime whileEnabled_;
  bool enabled_ = false;
  bool inverted_ = false;
  std::int64_t yieldFrame_ = -1;
  bool yieldValue_ = false;
};

/// Runs its actions one after another within one action, failing at the first that fails.
class ActionList final : public ActionTask {
 public:
  void Add(std::unique_ptr<ActionTask> action) { actions_.push_back(std::move(action)); }
  [[nodiscard]] const std::vector<std::unique_ptr<ActionTask>>& Actions() const { return actions_; }
  void BindAll(const TreeContext& context);

 private:
  void OnExecute() override { current_ = 0; }
  void OnUpdate() override;
  void OnStop(bool interrupted) override;

  std::vector<std::unique_ptr<ActionTask>> actions_;
  std::size_t current_ = 0;
};

/// True when all of its conditions hold, or any of them.
class ConditionList final : public ConditionTask {
 public:
  void Add(std::unique_ptr<ConditionTask> condition) { conditions_.push_back(std::move(condition)); }
  [[nodiscard]] const std::vector<std::unique_ptr<ConditionTask>>& Conditions() const { return conditions_; }
  void SetAny(bool any) { any_ = any; }
  void BindAll(const TreeContext& context);

 private:
  bool OnCheck() override;
  void OnEnable() override;
  void OnDisable() override;

  std::vector<std::unique_ptr<ConditionTask>> conditions_;
  bool any_ = false;
};

template <class T>
const ElementType& ElementType::Of(std::string name, Kind kind) {
  static const ElementType type{std::move(name), kind, []() -> std::unique_ptr<TreeElement> { return std::make_unique<T>(); },
                                [](TreeElement& element, Container& container) { container.Inject(static_cast<T&>(element)); }};
  return type;
}

/// Binds parameters and tasks to what a task of the tree needs.
void BindTask(NodeTask& task, const TreeContext& context);

}  // namespace Vorlan::Engine

/// Lets tree files use a task or node class by its name. Write it once, in the class's source file and namespace.
#define VORLAN_TREE_ELEMENT(Class, kind) VORLAN_TREE_ELEMENT_AS(Class, #Class, kind)
#define VORLAN_TREE_ELEMENT_AS(Class, name, kind)                                                     \
  [[maybe_unused]] static const bool registeredTree##Class = ::Vorlan::Engine::ElementType::Register( \
      ::Vorlan::Engine::ElementType::Of<Class>(name, ::Vorlan::Engine::ElementType::Kind::kind))
