/*
 * Turns XML markup into behaviour trees and runs them. An asset keeps the parsed elements, and
 * each `Instantiate` walks them with a TreeReader to build a separate tree with its own nodes and
 * state. `Start` binds that tree to an agent and a blackboard, `Tick` executes its root, and
 * `Stop` interrupts it; a stopped tree can be started again. BehaviourTreeOwner holds one such
 * copy for a scene object, supplies its blackboard, lifetime and frame time, and logs a copy that
 * cannot be built instead of passing the error on.
 */
#include "Engine/BehaviourTree/Tree.h"

#include <set>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/BehaviourTree/StockNodes.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {
namespace {

// Adds a parent before its children, in their order. The graph of a nested tree is not among its
// node's children, so it is left out.
void CollectNodes(Node& node, std::vector<Node*>& nodes) {
  nodes.push_back(&node);
  for (const auto& child : node.Children()) CollectNodes(*child, nodes);
}

/// Builds running objects from markup; every error names the line.
class TreeReader {
 public:
  explicit TreeReader(std::string name) : name_(std::move(name)) {}

  // Builds the whole tree from its outer element: settings first, then at most one root node, with
  // `<Blackboard>` allowed before or after it.
  std::unique_ptr<BehaviourTree> Tree(const Element& root) {
    bool repeat = true;
    Blackboard declared;
    std::unique_ptr<Engine::Node> top;
    for (const Attribute& attribute : root.attributes) {
      if (attribute.name == "repeat") {
        repeat = root.Get<bool>("repeat", true);
      } else if (attribute.name != "src" && !IsBlank(attribute)) {
        root.where.Fail(fmt::format("<{}> has no setting called {}", root.tag, attribute.name));
      }
    }
    for (const Element& child : root.children) {
      if (child.tag == "Blackboard") {
        ReadVariables(child, declared);
      } else if (top) {
        child.where.Fail("a tree has one root node");
      } else {
        top = Build(child);
      }
    }
    // An inline nested tree may hold variables alone. It then has no root, and its status is
    // Optional.
    if (!top && root.tag == "tree") root.where.Fail("the tree has no root node");
    return std::make_unique<BehaviourTree>(name_, std::move(top), std::move(declared), repeat);
  }

 private:
  // A `text` attribute of nothing but whitespace counts as absent, so it is not reported as an
  // unknown setting or parameter.
  static bool IsBlank(const Attribute& attribute) {
    return attribute.name == "text" && attribute.value.find_first_not_of(" \t\r\n") == std::string::npos;
  }

  static void ReadVariables(const Element& list, Blackboard& blackboard) {
    for (const Element& entry : list.children) {
      if (entry.tag != "Variable") entry.where.Fail(fmt::format("<Blackboard> holds <Variable>, not <{}>", entry.tag));
      const auto name = entry.Get<std::string>("name");
      const auto typeName = entry.Get<std::string>("type");
      const ValueType* type = ValueType::Named(typeName);
      if (!type) entry.where.Fail(fmt::format("there is no kind of value called \"{}\"", typeName));
      // A variable without a `value` keeps the default of its kind.
      std::any value = type->makeDefault();
      if (const std::string* text = entry.Find("value")) entry.where.Blame("value", [&] { value = type->Parse(*text); });
      blackboard.Add(name, *type, std::move(value));
    }
  }

  // Callers use the result without a check, which relies on `Fail` throwing.
  static const ElementType& TypeOf(const Element& element) {
    const ElementType* type = ElementType::Named(element.tag);
    if (!type) element.where.Fail(fmt::format("there is no tree node or task called <{}>", element.tag));
    return *type;
  }

  // Sets each attribute on the parameter of the same name. Names in `reserved` are skipped,
  // because the caller reads them itself or they are no parameters; any other unknown name is an
  // error, so a misspelt one does not pass unnoticed.
  static void SetParameters(TreeElement& target, const Element& element, std::initializer_list<std::string_view> reserved) {
    target.SetWhere(element.where);
    for (const Attribute& attribute : element.attributes) {
      if (std::ranges::find(reserved, attribute.name) != reserved.end() || IsBlank(attribute)) continue;
      ParameterBase* parameter = target.FindParameter(attribute.name);
      if (!parameter) element.where.Fail(fmt::format("<{}> has no parameter called {}", element.tag, attribute.name));
      const std::string& value = attribute.value;
      if (value.starts_with('$')) {
        if (!parameter->CanBind()) element.where.Fail(fmt::format("{} is a setting and cannot be bound", attribute.name));
        // `$Phase` binds the variable Phase, while a lone `$` has nothing after the sign and sets
        // the parameter to none.
        value.size() == 1 ? parameter->SetNone() : parameter->BindTo(value.substr(1));
      } else {
        element.where.Blame(attribute.name, [&] { parameter->SetText(value); });
      }
    }
  }

  static void NoChildren(const Element& element) {
    if (!element.children.empty()) element.children.front().where.Fail(fmt::format("<{}> holds nothing", element.tag));
  }

  // The cast is unchecked, so the caller has to know from the kind of `type` that it makes a T.
  template <class T>
  static std::unique_ptr<T> Make(const ElementType& type) {
    return std::unique_ptr<T>(static_cast<T*>(type.Make().release()));
  }

  // Lists may hold further lists, since each member is read by this same method.
  std::unique_ptr<ActionTask> Action(const Element& element) {
    if (element.tag == "Actions") {
      auto list = std::make_unique<ActionList>();
      list->SetWhere(element.where);
      for (const Element& child : element.children) list->Add(Action(child));
      return list;
    }
    const ElementType& type = TypeOf(element);
    if (type.kind != ElementType::Kind::Action) element.where.Fail(fmt::format("<{}> is not an action", element.tag));
    auto action = Make<ActionTask>(type);
    SetParameters(*action, element, {"name"});
    NoChildren(element);
    return action;
  }

  std::unique_ptr<ConditionTask> Condition(const Element& element) {
    std::unique_ptr<ConditionTask> condition;
    if (element.tag == "Conditions") {
      auto list = std::make_unique<ConditionList>();
      list->SetWhere(element.where);
      list->SetAny(element.Get<bool>("any", false));
      for (const Element& child : element.children) list->Add(Condition(child));
      condition = std::move(list);
    } else {
      const ElementType& type = TypeOf(element);
      if (type.kind != ElementType::Kind::Condition) element.where.Fail(fmt::format("<{}> is not a condition", element.tag));
      condition = Make<ConditionTask>(type);
      SetParameters(*condition, element, {"name", "invert"});
      NoChildren(element);
    }
    // Applies to a list as a whole as well as to a single condition; in a list it comes on top of
    // what its members invert themselves.
    condition->SetInverted(element.Get<bool>("invert", false));
    return condition;
  }

  std::unique_ptr<Engine::Node> Build(const Element& element) {
    // The two list tags are handled before the lookup, because `TypeOf` is for registered
    // elements. A task standing where a node is expected is wrapped in a node that runs it.
    if (element.tag == "Actions") return std::make_unique<ActionNode>(Action(element));
    if (element.tag == "Conditions") return std::make_unique<ConditionNode>(Condition(element));
    const ElementType& type = TypeOf(element);
    switch (type.kind) {
      case ElementType::Kind::Action:
        return std::make_unique<ActionNode>(Action(element));
      case ElementType::Kind::Condition:
        return std::make_unique<ConditionNode>(Condition(element));
      case ElementType::Kind::Nested:
        return Nested(type, element);
      case ElementType::Kind::Composite:
      case ElementType::Kind::Decorator:
        break;
    }
    auto node = Make<Node>(type);
    SetParameters(*node, element, {"name"});
    auto* decorator = dynamic_cast<Decorator*>(node.get());
    for (const Element& child : element.children) {
      // A `<When>` gives the decorator its condition and does not count as a child. Under any
      // other node it is read as an ordinary element.
      if (child.tag == "When" && decorator) {
        if (child.children.size() != 1) child.where.Fail("<When> holds one condition; <Conditions> holds several");
        decorator->SetCondition(Condition(child.children.front()));
      } else {
        node->AddChild(Build(child));
      }
    }
    // Checked once all children are in. A negative limit means any number; with a limit of 1, a
    // second child is an error.
    const int most = node->MaxChildren();
    if (most >= 0 && std::cmp_greater(node->Children().size(), most)) {
      element.where.Fail(fmt::format("<{}> holds at most {} node{}", element.tag, most, most == 1 ? "" : "s"));
    }
    if (decorator && decorator->TakesCondition() && !decorator->Condition()) {
      element.where.Fail(fmt::format("<{}> needs a <When>", element.tag));
    }
    return node;
  }

  std::unique_ptr<Engine::Node> Nested(const ElementType& type, const Element& element) {
    auto node = Make<NestedTree>(type);
    SetParameters(*node, element, {"name"});
    // Children make up an inline tree, set after the parameters have been read.
    if (!element.children.empty()) {
      Element inlineTree = element;
      // The attributes belong to the nested node and have been read above; the tree reader would
      // reject most of them as unknown settings. With `repeat` gone too, an inline tree takes the
      // default and repeats.
      inlineTree.attributes.clear();
      auto tree = std::make_shared<const TreeAsset>(std::move(inlineTree));
      // A first copy now finds its faults while the file is read, and reads what it names while that can be read.
      (void)tree->Instantiate();
      node->SetInline(std::move(tree));
    }
    return node;
  }

  std::string name_;
};

/// The files being read, so that a tree that includes itself is an error rather than a stack overflow.
std::set<std::string, std::less<>>& Reading() {
  static std::set<std::string, std::less<>> reading;
  return reading;
}

}  // namespace

BehaviourTree::BehaviourTree(std::string name, std::unique_ptr<Node> root, Blackboard declared, bool repeat)
    : name_(std::move(name)), root_(std::move(root)), declared_(std::move(declared)), repeat_(repeat) {}

// The run is stopped first, while the nodes still exist to be reset and told, and only then does
// the tree's own lifetime end.
BehaviourTree::~BehaviourTree() {
  Stop();
  ownLifetime_.End();
}

std::vector<Node*> BehaviourTree::Nodes() const {
  std::vector<Node*> nodes;
  if (root_) CollectNodes(*root_, nodes);
  return nodes;
}

// Hands over the task that each node holds directly. A list counts as one task here and its
// members are not visited, unlike in `VisitElements`.
void BehaviourTree::ForEachTask(const std::function<void(NodeTask&)>& visit) const {
  for (Node* node : Nodes()) {
    if (auto* action = dynamic_cast<ActionNode*>(node); action && action->Action()) visit(*action->Action());
    if (auto* condition = dynamic_cast<ConditionNode*>(node); condition && condition->Condition()) visit(*condition->Condition());
    if (auto* decorator = dynamic_cast<Decorator*>(node); decorator && decorator->Condition()) visit(*decorator->Condition());
  }
}

void BehaviourTree::ForEachCondition(const std::function<void(ConditionTask&)>& visit) const {
  ForEachTask([&visit](NodeTask& task) {
    if (auto* condition = dynamic_cast<ConditionTask*>(&task)) visit(*condition);
  });
}

// Does nothing on a running tree, so new arguments take effect only after a `Stop`. The loop,
// agent and blackboard are kept by pointer and have to stay in place during the run.
void BehaviourTree::Start(const FrameLoop& loop, SceneObject* agent, Blackboard& blackboard, BehaviourTree* parent,
                          Lifetime* agentLifetime) {
  if (running_) return;
  loop_ = &loop;
  context_ = {.tree = this, .agent = agent, .blackboard = &blackboard};
  parent_ = parent;
  // A nested tree is started without a lifetime and takes its parent's, so at any depth it shares
  // the one given to the top tree.
  agentLifetime_ = agentLifetime ? agentLifetime : parent ? &parent->AgentLifetime() : &ownLifetime_;
  // The order matters: nodes get their blackboard and tasks their binding before any node hears of
  // the start, and conditions are enabled last, when nested trees have been prepared.
  for (Node* node : Nodes()) node->SetBlackboard(&blackboard);
  ForEachTask([this](NodeTask& task) { BindTask(task, context_); });
  running_ = true;
  for (Node* node : Nodes()) node->OnGraphStarted();
  ForEachCondition([](ConditionTask& condition) { condition.Enable(); });
}

NodeStatus BehaviourTree::Tick(float deltaTime) {
  if (!running_ || !root_) return RootStatus();
  // Stored before the root executes, because nested trees read it from here for their own tick.
  deltaTime_ = deltaTime;
  // A root that ended starts afresh; one that declined its last tick, or never ran, is at rest already and keeps what it
  // counts, as a timer does.
  if (const NodeStatus last = root_->Status(); last != NodeStatus::Running && last != NodeStatus::Resting) root_->Reset();
  const NodeStatus status = root_->Execute(context_);
  // Anything but Running ends a tree that does not repeat, Optional and Resting included.
  if (status != NodeStatus::Running && !repeat_) Stop();
  return status;
}

void BehaviourTree::Stop() {
  if (!running_) return;
  // Cleared first, so that a second call made while the nodes are being reset returns at once.
  running_ = false;
  // A root that has ended is left alone, so `RootStatus` still tells how the run came out.
  if (root_ && root_->Status() == NodeStatus::Running) root_->Reset();
  ForEachCondition([](ConditionTask& condition) { condition.Disable(); });
  for (Node* node : Nodes()) node->OnGraphStopped();
}

// Goes to the top tree, where `OnEvent` listens too, so an event sent in a nested tree is heard
// throughout.
void BehaviourTree::SendEvent(std::string name) { Top().events_.OnNext(name); }

void VisitElements(const BehaviourTree& tree, const std::function<void(TreeElement&)>& visit) {
  // Held in a std::function so that it can call itself for lists within lists.
  const std::function<void(NodeTask*)> visitTask = [&](NodeTask* task) {
    if (!task) return;
    visit(*task);
    if (auto* list = dynamic_cast<ActionList*>(task))
      for (const auto& action : list->Actions()) visitTask(action.get());
    if (auto* list = dynamic_cast<ConditionList*>(task))
      for (const auto& condition : list->Conditions()) visitTask(condition.get());
  };
  for (Node* node : tree.Nodes()) {
    visit(*node);
    if (auto* action = dynamic_cast<ActionNode*>(node)) visitTask(action->Action());
    if (auto* condition = dynamic_cast<ConditionNode*>(node)) visitTask(condition->Condition());
    if (auto* decorator = dynamic_cast<Decorator*>(node)) visitTask(decorator->Condition());
    if (auto* nested = dynamic_cast<NestedTree*>(node)) {
      // Makes the nested graph exist even when `tree` was never started; a SubTree that has
      // already made its copy keeps it.
      nested->OnGraphStarted();
      if (const BehaviourTree* graph = nested->SubGraph()) VisitElements(*graph, visit);
    }
  }
}

// Builds one copy and drops it, so that faults in the markup appear on loading and not when an
// owner first needs the tree.
std::shared_ptr<const TreeAsset> TreeAsset::Parse(std::string_view xml, std::string file) {
  auto asset = std::make_shared<const TreeAsset>(Element::Parse(xml, std::move(file)));
  (void)asset->Instantiate();
  return asset;
}

TreeAsset::TreeAsset(Element root) : root_(std::move(root)) {
  if (root_.where.file) name_ = *root_.where.file;
}

std::unique_ptr<BehaviourTree> TreeAsset::Instantiate() const {
  // The other two tags come from inline trees, which keep the tag of the node that holds them.
  if (root_.tag != "tree" && root_.tag != "SubTree" && root_.tag != "BlackboardParentingSubTree") {
    root_.where.Fail(fmt::format("a tree file holds <tree>, not <{}>", root_.tag));
  }
  // Has to stay alive until the reader is done, so it is a named local and not a temporary.
  const ReadValuesScope reading(read_);
  return TreeReader(name_).Tree(root_);
}

// Leaves `asset` as it was when there is no such file. If tree A names B and B names A, A is still
// in the set when it is asked for again, and that raises the error.
void ReadAsset(std::string_view address, std::shared_ptr<const TreeAsset>& asset) {
  if (Reading().contains(address)) throw MarkupError(fmt::format("{}: the tree includes itself", address));
  const auto text = Assets::Read(std::string(address) + ".xml");
  if (!text) return;
  Reading().emplace(address);
  try {
    asset = TreeAsset::Parse(*text, std::string(address));
  } catch (...) {
    // An address left behind by a failed read would make each later attempt look like a tree that
    // includes itself.
    Reading().erase(Reading().find(address));
    throw;
  }
  Reading().erase(Reading().find(address));
}

void ParseValue(std::string_view text, TreeAssetPtr& value) {
  value = Resources::Load<TreeAsset>(text);
  if (!value) throw std::invalid_argument(fmt::format("there is no tree at {}", text));
}

// The old copy is stopped before it is dropped. If the new one cannot be built, the owner keeps
// the asset but has no graph, and starting it does nothing.
void BehaviourTreeOwner::SetGraph(TreeAssetPtr asset) {
  const bool wasRunning = IsRunning();
  if (graph_) graph_->Stop();
  graph_.reset();
  asset_ = std::move(asset);
  if (asset_) {
    try {
      graph_ = asset_->Instantiate();
    } catch (const std::exception& error) {
      Log::Error("The tree {} cannot be run: {}", asset_->Name(), error.what());
    }
  }
  AddDeclared();
  if (wasRunning) StartBehaviour();
}

void BehaviourTreeOwner::AddDeclared() {
  if (!graph_) return;
  Blackboard& blackboard = GetBlackboard();
  for (const auto& variable : graph_->DeclaredVariables().Variables()) {
    // Values already there win: a tree declaring Phase as 1 leaves a Phase of 3 alone. Only the
    // blackboard's own variables count, so one found in a parent does not prevent the adding.
    if (!blackboard.FindOwn(variable->Name())) blackboard.Add(variable->Name(), variable->Type(), variable->Value());
  }
}

void BehaviourTreeOwner::SetBlackboard(BlackboardComponent& blackboard) {
  // A tree that is already running keeps the blackboard it was started with; this one is used from
  // the next start.
  blackboard_ = blackboard;
  AddDeclared();
}

Blackboard& BehaviourTreeOwner::GetBlackboard() {
  BlackboardComponent* component = blackboard_.Get();
  return component ? component->Variables() : ownBlackboard_;
}

void BehaviourTreeOwner::StartBehaviour() {
  // Recorded even when there is no graph to start, since it tells `Start` that the choice has been
  // made.
  wasToldToRun_ = true;
  if (graph_ && !graph_->IsRunning()) graph_->Start(Loop(), &Object(), GetBlackboard(), nullptr, &GetLifetime());
}

void BehaviourTreeOwner::StopBehaviour() {
  // Stopping counts as an instruction too: without this, an owner stopped before its first frame
  // would be started by `Start`.
  wasToldToRun_ = true;
  if (graph_) graph_->Stop();
}

void BehaviourTreeOwner::SendEvent(std::string name) {
  if (graph_) graph_->SendEvent(std::move(name));
}

void BehaviourTreeOwner::Start() {
  if (!wasToldToRun_) StartBehaviour();
}

void BehaviourTreeOwner::LateUpdate() {
  if (IsRunning()) graph_->Tick(Loop().DeltaTime());
}

void BehaviourTreeOwner::OnDestroy() {
  if (graph_) graph_->Stop();
}

VORLAN_COMPONENT(BehaviourTreeOwner);
VORLAN_COMPONENT(BlackboardComponent);

namespace {
// Initialising this constant registers the two kinds, so that the `type` of a `<Variable>` can
// name them. Its value is not used.
const bool treeValues = [] {
  ValueType::Register<TreeAssetPtr>("BehaviourTree");
  ValueType::Register<Handle<SceneObject>>("SceneObject");
  return true;
}();
}  // namespace

}  // namespace Vorlan::Engine
