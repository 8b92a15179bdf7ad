/*
 * Connects behaviour trees to the battle's services and values. Value types and their text parsers
 * are registered during static initialisation. At run time WaitResolve finds the container of the
 * agent's scene and Resolve walks the nodes, injecting tasks and descending into nested graphs.
 * BlackboardParentingSubTree makes such a graph, feeds it the outer variables and ticks it. Its
 * graph has to exist before Resolve passes, because only what SubGraph returns at that moment is
 * visited.
 */
#include "Presentation/InGame/BT/Binding.h"

#include "App/Context/Context.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Content/Resources.h"
#include "Engine/Template/Template.h"

namespace Vorlan::Presentation::InGame::BehaviourTrees {
namespace {

// `List` is the list type that `task` might be; the `requires` test chooses at compile time
// between its Actions and its Conditions. A null task is skipped.
template <class List, class Single>
void InjectTask(Container& container, Single* task) {
  if (!task) return;
  if (auto* list = dynamic_cast<List*>(task)) {
    if constexpr (requires { list->Actions(); }) {
      for (const auto& member : list->Actions()) member->InjectFrom(container);
    } else {
      for (const auto& member : list->Conditions()) member->InjectFrom(container);
    }
  } else {
    task->InjectFrom(container);
  }
}

// Accepts an exact name or its decimal index, so "Play" and "2" both give the mode with value 2.
// The position in the array is cast to the enum, so the order of the names must match the enum's
// values.
std::any ParseMode(std::string_view text) {
  static constexpr std::array names{"None", "StartAnimation", "Play", "SpecialSkillEffectMovie", "SpecialSkillEffect", "Pause",
                                    "End"};
  for (std::size_t i = 0; i < names.size(); ++i)
    if (text == names[i] || text == std::to_string(i)) return static_cast<Battle::InGameMode>(i);
  throw std::invalid_argument(fmt::format("there is no battle mode called {}", text));
}

}  // namespace

void RegisterValueTypes() {
  // The local static runs the registration once, however often the function is called.
  [[maybe_unused]] static const bool registered = [] {
    using Engine::ValueType;
    ValueType::Register<EnemyModel>("EnemyUnit");
    ValueType::Register<EnemyView>("EnemyView");
    ValueType::Register<AllyModel>("Ally");
    ValueType::Register<AllyList>("AllyList");
    ValueType::Register<SkeletonRef>("Skeleton");
    ValueType::RegisterParsed<Engine::TemplatePtr>("Template", [](std::string_view address) -> std::any {
      auto source = Engine::Resources::Load<Engine::Template>(address);
      if (!source) throw std::invalid_argument(fmt::format("there is no template at {}", address));
      return source;
    });
    ValueType::RegisterParsed<Battle::InGameMode>("InGameMode", ParseMode);
    ValueType::RegisterParsed<InGameModes>("InGameModes", [](std::string_view text) -> std::any {
      InGameModes modes;
      // One unknown name throws out of ParseMode and fails the whole list.
      for (const std::string_view name : Engine::SplitList(text))
        modes.push_back(std::any_cast<Battle::InGameMode>(ParseMode(name)));
      return modes;
    });
    return true;
  }();
}

void Resolve(Container& container, std::span<Engine::Node* const> nodes) {
  for (Engine::Node* node : nodes) {
    if (auto* condition = dynamic_cast<Engine::ConditionNode*>(node)) {
      InjectTask<Engine::ConditionList>(container, condition->Condition());
    } else if (auto* action = dynamic_cast<Engine::ActionNode*>(node)) {
      InjectTask<Engine::ActionList>(container, action->Action());
    } else if (auto* nested = dynamic_cast<Engine::NestedTree*>(node)) {
      nested->InjectFrom(container);
      if (Engine::BehaviourTree* graph = nested->SubGraph()) Resolve(container, graph->Nodes());
    } else {
      // A decorator needs both: its condition is injected here, and the node itself below.
      if (auto* decorator = dynamic_cast<Engine::Decorator*>(node))
        InjectTask<Engine::ConditionList>(container, decorator->Condition());
      node->InjectFrom(container);
    }
  }
}

std::optional<std::string> WaitResolve::OnInit() {
  if (resolved_) return std::nullopt;
  Container* container = Agent() ? App::Context::Context::ContainerOf(*Agent()) : nullptr;
  // `resolved_` stays false on this path, so a later OnInit tries again.
  if (!container) return "RootContextが見つかりませんでした";
  // Starts from the top tree, so the outer nodes are injected even when this condition sits in a
  // nested one.
  Resolve(*container, Tree().Top().Nodes());
  resolved_ = true;
  return std::nullopt;
}

void HandleEnemyIsDead::OnUpdate() {
  const EnemyModel enemy = enemy_.Value();
  // A missing enemy counts as not dead yet, and the action keeps running.
  if (!enemy || !enemy->IsDead()) return;
  isDead_.SetValue(true);
  EndAction(true);
}

// Does nothing while the asset is unchanged, so it can be called before each tick. A new asset
// stops the old graph and replaces its variables with the declared ones.
void BlackboardParentingSubTree::Prepare() {
  const Engine::TreeAssetPtr asset = subTree_.Value();
  if (asset == made_) return;
  if (graph_) graph_->Stop();
  made_ = asset;
  graph_ = asset ? asset->Instantiate() : nullptr;
  if (graph_) variables_ = graph_->DeclaredVariables();
}

NodeStatus BlackboardParentingSubTree::OnExecute(const Engine::TreeContext& context) {
  Prepare();
  if (!graph_ || !graph_->Root()) return NodeStatus::Optional;
  // Starts the graph on first entry, after a reset, or when it has stopped by itself.
  if (Status() == NodeStatus::Resting || !graph_->IsRunning())
    graph_->Start(context.tree->Loop(), context.agent, variables_, context.tree);
  // Copies inward only, on every tick, so an inner change to a matching variable is overwritten at
  // the next tick.
  for (const auto& outer : context.blackboard->Variables()) {
    Engine::Variable* inner = variables_.FindOwn(outer->Name());
    // A variable of another kind is left as it is rather than broken.
    if (!inner || inner->IsNull()) continue;
    // Types are compared by address. An outer bool reaches an inner bool or an inner Object
    // variable, but not an inner float.
    if (&inner->Type() == &outer->Type() || &inner->Type() == &Engine::ValueType::Object()) inner->SetValue(outer->Value());
  }
  return graph_->Tick(context.tree->DeltaTime());
}

void BlackboardParentingSubTree::OnReset() {
  // The graph is stopped but kept, so the next run reuses the same instance with its injected
  // tasks.
  if (graph_) graph_->Stop();
}

VORLAN_TREE_ELEMENT(WaitResolve, Condition);
VORLAN_TREE_ELEMENT(HandleEnemyIsDead, Action);
VORLAN_TREE_ELEMENT(BlackboardParentingSubTree, Nested);

[[maybe_unused]] static const bool registeredValueTypes = (RegisterValueTypes(), true);

}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
