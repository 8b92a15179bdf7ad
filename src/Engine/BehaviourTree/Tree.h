#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Reactive/Stream.h"
#include "Engine/BehaviourTree/Node.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {

class TreeAsset;
using TreeAssetPtr = std::shared_ptr<const TreeAsset>;

/// A running copy of a tree file: its nodes, the variables that it declares, and the state of one run. It ticks when its owner
/// says, and its custom events go to the top tree, where they last until the end of the frame for the conditions that hear them.
class BehaviourTree {
 public:
  BehaviourTree(std::string name, std::unique_ptr<Node> root, Blackboard declared, bool repeat);
  BehaviourTree(const BehaviourTree&) = delete;
  BehaviourTree& operator=(const BehaviourTree&) = delete;
  ~BehaviourTree();

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] Node* Root() const { return root_.get(); }
  /// This tree's nodes, depth first, without those of nested trees.
  [[nodiscard]] std::vector<Node*> Nodes() const;
  [[nodiscard]] const Blackboard& DeclaredVariables() const { return declared_; }
  [[nodiscard]] bool Repeat() const { return repeat_; }

  /// Binds every task and condition and starts the nodes, which see the frames of `loop`. `agentLifetime` ends with the agent;
  /// null for the tree's own.
  void Start(const FrameLoop& loop, SceneObject* agent, Blackboard& blackboard, BehaviourTree* parent = nullptr,
             Lifetime* agentLifetime = nullptr);
  /// Executes the root once; one that has ended is reset first, or the tree stops when it does not repeat.
  NodeStatus Tick(float deltaTime);
  /// Interrupts what runs and disables the conditions.
  void Stop();
  [[nodiscard]] bool IsRunning() const { return running_; }
  [[nodiscard]] NodeStatus RootStatus() const { return root_ ? root_->Status() : NodeStatus::Optional; }
  [[nodiscard]] float DeltaTime() const { return deltaTime_; }
  /// The loop that it was started on.
  [[nodiscard]] const FrameLoop& Loop() const { return *loop_; }

  [[nodiscard]] SceneObject* Agent() const { return context_.agent; }
  [[nodiscard]] Blackboard* GetBlackboard() const { return context_.blackboard; }
  [[nodiscard]] BehaviourTree* Parent() const { return parent_; }
  [[nodiscard]] BehaviourTree& Top() { return parent_ ? parent_->Top() : *this; }
  [[nodiscard]] Lifetime& AgentLifetime() const { return *agentLifetime_; }

  void SendEvent(std::string name);
  [[nodiscard]] Stream<std::string> OnEvent() { return Top().events_; }

 private:
  void ForEachTask(const std::function<void(NodeTask&)>& visit) const;
  void ForEachCondition(const std::function<void(ConditionTask&)>& visit) const;

  std::string name_;
  std::unique_ptr<Node> root_;
  Blackboard declared_;
  bool repeat_;
  TreeContext context_;
  BehaviourTree* parent_ = nullptr;
  const FrameLoop* loop_ = nullptr;
  Lifetime ownLifetime_;
  Lifetime* agentLifetime_ = &ownLifetime_;
  bool running_ = false;
  float deltaTime_ = 0;
  Subject<std::string> events_;
};

/// Visits every node and task of `tree` and of its nested trees, which it prepares: lists and their members alike.
void VisitElements(const BehaviourTree& tree, const std::function<void(TreeElement&)>& visit);

/// A tree file as it was read: the game makes a running copy of it for each owner. Files are XML:
///
///     <tree repeat="true">
///       <Blackboard><Variable name="Phase" type="int" value="1"/></Blackboard>
///       <Sequence>
///         <CheckVariable variable="$Phase" value="1"/>
///         <WaitTime seconds="$Delay"/>          <!-- `$Name` binds a variable, a lone `$` is none -->
///       </Sequence>
///     </tree>
///
/// Any element is a node, or a task of an action or condition node. `<Actions>` and `<Conditions any="">` hold lists, a
/// decorator's condition stands in `<When>` before its child, and `<SubTree>` holds a tree of its own or names one by `src`.
class TreeAsset {
 public:
  /// Throws a `MarkupError` naming the file and line of what is wrong.
  static std::shared_ptr<const TreeAsset> Parse(std::string_view xml, std::string file);
  explicit TreeAsset(Element root);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const Element& Markup() const { return root_; }
  /// A new running copy; throws like `Parse`.
  [[nodiscard]] std::unique_ptr<BehaviourTree> Instantiate() const;

 private:
  Element root_;
  std::string name_;
  /// What its texts were read as by the first copy, which `Parse` makes while the file is read.
  mutable ReadValuesScope::Values read_;
};

/// "<address>.xml".
void ReadAsset(std::string_view address, std::shared_ptr<const TreeAsset>& asset);
/// The tree at an address, in files that name one.
void ParseValue(std::string_view text, TreeAssetPtr& value);

/// Holds variables for the owner on the same object.
class BlackboardComponent final : public Component {
 public:
  [[nodiscard]] Blackboard& Variables() { return blackboard_; }

 private:
  Blackboard blackboard_;
};

/// Runs a tree on its object: it ticks once a frame, after the other components' updates, whatever the game is doing. It starts
/// by itself in the first frame after it is given a tree, unless it was started or stopped before.
class BehaviourTreeOwner final : public Component {
 public:
  /// Gives it a new copy of `asset`, whose declared variables are added to the blackboard where it lacks them. A running owner
  /// goes on with the new tree.
  void SetGraph(TreeAssetPtr asset);
  [[nodiscard]] const TreeAssetPtr& Asset() const { return asset_; }
  [[nodiscard]] BehaviourTree* Graph() const { return graph_.get(); }

  void SetBlackboard(BlackboardComponent& blackboard);
  [[nodiscard]] BlackboardComponent* GetBlackboardComponent() const { return blackboard_.Get(); }
  /// The component's variables, or its own while it has none.
  [[nodiscard]] Blackboard& GetBlackboard();

  void StartBehaviour();
  void StopBehaviour();
  [[nodiscard]] bool IsRunning() const { return graph_ && graph_->IsRunning(); }
  void SendEvent(std::string name);

 private:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void AddDeclared();

  TreeAssetPtr asset_;
  std::unique_ptr<BehaviourTree> graph_;
  Handle<BlackboardComponent> blackboard_;
  Blackboard ownBlackboard_;
  bool wasToldToRun_ = false;
};

}  // namespace Vorlan::Engine
