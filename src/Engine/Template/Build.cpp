/*
 * Turns a blueprint tree into a template of dormant objects, in two passes that Advance drives
 * with explicit stacks instead of recursion. The first makes nodes, objects and components; the
 * second loads the components' fields through NodeField, which draws on attributes, ids and
 * records. Nodes point into the blueprint, so it must not change meanwhile. Used attributes and
 * records are noted by address, and what is left over is an error. An inline template is built
 * whole by a nested Build, so ids do not reach across its border.
 */
#include <algorithm>
#include <limits>
#include <set>

#include "Core/Log.h"
#include "Engine/Template/Blueprint.h"

namespace Vorlan::Engine {
namespace {

using Entry = Blueprint::Entry;

/// A blueprint and what has been made of it: an object, or a template of its own.
struct Node {
  const Blueprint& blueprint;
  Node* parent = nullptr;
  SceneObject* object = nullptr;
  TemplatePtr inlineTemplate;
  std::vector<std::pair<Component*, const Entry*>> components;
  // Parent pointers and the builder's stacks hold plain addresses of nodes. Separate allocations
  // keep these valid when the vector grows.
  std::vector<std::unique_ptr<Node>> children;

  // Goes on below a match, since several nodes may share an id: the turns of a Repeat are all
  // written in one scope.
  void Collect(std::string_view id, Blueprint::Scope scope, std::vector<const Node*>& found) const {
    const auto matches = [&](const Entry& own) { return own.name == id && own.scope == scope; };
    if (std::any_of(blueprint.ids.begin(), blueprint.ids.end(), matches)) found.push_back(this);
    for (const auto& child : children) child->Collect(id, scope, found);
  }

  /// The nodes with this id, here or below: those written in `scope`, or else those of the files that this node includes.
  [[nodiscard]] std::vector<const Node*> Within(std::string_view id, Blueprint::Scope scope) const {
    std::vector<const Node*> found;
    Collect(id, scope, found);
    // Suppose "@window.title" is written in scope 1 and the window's file was expanded as scope 2.
    // If no title of scope 1 lies at or below the window, scope 2 is searched next. The first
    // scope with a match ends the search.
    for (const Blueprint::Scope included : blueprint.includedScopes) {
      if (found.empty()) Collect(id, included, found);
    }
    return found;
  }

  /// The nearest nodes with this id; "window.title" goes on into the file that "window" includes.
  [[nodiscard]] std::vector<const Node*> Nearest(std::string_view path, Blueprint::Scope scope) const {
    const auto steps = SplitList(path, ".");
    std::vector<const Node*> found;
    if (steps.empty()) return found;
    found = Within(steps.front(), scope);
    // Climbs one ancestor at a time and searches all below it, so a match under a closer ancestor
    // wins. The climb ends at the root of this build, whose parent is null.
    for (const Node* around = parent; around && found.empty(); around = around->parent)
      around->Collect(steps.front(), scope, found);
    for (const std::string_view step : std::span(steps).subspan(1)) {
      for (const Node* outer : std::exchange(found, {})) std::ranges::copy(outer->Within(step, scope), std::back_inserter(found));
    }
    return found;
  }
};

/// Serves one field, and notes which attributes and records have found a taker.
class NodeField final : public FieldSource {
 public:
  // `scope` is where the component was written, and serves to find nodes by the field's own name.
  // Ids in an attribute are looked up in the attribute's scope, which may be that of an including
  // file.
  NodeField(const Node& node, std::string_view name, Blueprint::Scope scope, std::set<const void*>& taken)
      : node_(node), name_(name), attribute_(node.blueprint.Find(name)), scope_(scope), taken_(taken) {}

  [[nodiscard]] const std::string* Text() const override {
    // A null may be noted here. It matches nothing, as RejectLeftovers looks up addresses of
    // existing entries.
    taken_.insert(attribute_);
    return attribute_ ? &attribute_->value : nullptr;
  }

  [[nodiscard]] std::vector<SceneObject*> Objects() const override {
    std::vector<SceneObject*> objects;
    for (const Node* target : Targets()) {
      if (!target->object) Fail("it is an inline template, which needs a TemplateRef");
      objects.push_back(target->object);
    }
    return objects;
  }

  [[nodiscard]] std::vector<TemplatePtr> Templates() const override {
    std::vector<TemplatePtr> templates;
    if (attribute_ && !ListsIds()) {
      for (const std::string_view address : SplitList(*Text())) templates.push_back(Template::Load(address));
      return templates;
    }
    for (const Node* target : Targets()) {
      if (!target->inlineTemplate) Fail("{} is an object, not a <Template>", target->object->Name());
      templates.push_back(target->inlineTemplate);
    }
    return templates;
  }

  [[nodiscard]] std::vector<const Element*> Records() const override {
    std::vector<const Element*> records;
    for (const Element& record : node_.blueprint.records) {
      if (record.tag == name_) records.push_back(&record);
    }
    taken_.insert(records.begin(), records.end());
    return records;
  }

 private:
  [[nodiscard]] bool ListsIds() const { return attribute_ && attribute_->value.starts_with('@'); }

  [[nodiscard]] std::vector<const Node*> Targets() const {
    // Without listed ids the field's name is the id: a field `title` takes the nodes called title
    // at or below this one. Finding none gives an empty list, whereas a listed id must exist.
    if (!ListsIds()) return node_.Within(name_, scope_);
    std::vector<const Node*> targets;
    for (const std::string_view id : SplitList(*Text(), " ,@")) {
      const auto found = node_.Nearest(id, attribute_->scope);
      if (found.empty()) Fail("nothing has id=\"{}\"", id);
      targets.insert(targets.end(), found.begin(), found.end());
    }
    return targets;
  }

  const Node& node_;
  std::string_view name_;
  const Entry* attribute_;
  Blueprint::Scope scope_;
  std::set<const void*>& taken_;
};

void AddComponents(Node& node) {
  std::set<std::string_view> added;
  for (const Entry& entry : node.blueprint.components) {
    // A style and an element may both name a component. The first mention makes it and later ones
    // are passed over.
    if (!added.insert(entry.name).second) continue;
    entry.where.Blame(entry.name, [&] {
      const ComponentType* type = ComponentType::Named(entry.name);
      if (!type) Fail("no widget and no VORLAN_COMPONENT has this name");
      node.components.emplace_back(&node.object->AddComponent(*type), &entry);
    });
  }
}

/// Gives a node its object's attributes and components.
void MakeObject(Node& node, SceneObject& object) {
  node.object = &object;
  ApplyObjectAttributes(node.blueprint, object);
  AddComponents(node);
}

/// Makes the child of a node that its blueprint lists at `index`: an object, or a template of its own.
Node* MakeChild(Node& node, std::size_t index) {
  const Blueprint& blueprint = node.blueprint.children[index];
  Node& child = *node.children.emplace_back(std::make_unique<Node>(blueprint, &node));
  if (blueprint.isInlineTemplate) {
    child.inlineTemplate = Build(blueprint.children.front());
    return nullptr;
  }
  SceneObject& made = node.object->Adopt(SceneObject::CreateDormant(blueprint.defaultName));
  // The parent's layer goes in first, so that a layer attribute applied by MakeObject can replace
  // it.
  made.SetLayer(node.object->Layer());
  MakeObject(child, made);
  return &child;
}

void RejectLeftovers(const Blueprint& blueprint, const std::set<const void*>& taken) {
  for (const Entry& attribute : blueprint.attributes) {
    if (taken.contains(&attribute) || IsObjectAttribute(attribute.name) || attribute.name == "enabled") continue;
    // A Slot strips the `slot` attribute from the children it takes, so one that is still here was
    // taken by none.
    attribute.where.Fail(attribute.name == "slot" ? fmt::format("there is no slot \"{}\"", attribute.value)
                                                  : fmt::format("{} has no attribute {}", blueprint.defaultName, attribute.name));
  }
  for (const Element& record : blueprint.records) {
    if (!taken.contains(&record)) record.where.Fail(fmt::format("{} takes no <{}>", blueprint.defaultName, record.tag));
  }
}

/// Loads the fields of one node's components.
void LoadFields(const Node& node) {
  // Shared by the node's components, since one attribute may serve fields of the same name in
  // several of them. Leftovers are known only after the last.
  std::set<const void*> taken;
  for (const auto& [component, entry] : node.components) {
    for (FieldBase* field : component->Fields()) {
      const Entry* attribute = node.blueprint.Find(field->Name());
      (attribute ? attribute : entry)->where.Blame(entry->name, field->Name(), [&] {
        field->Load(NodeField(node, field->Name(), entry->scope, taken));
      });
    }
  }
  if (const Entry* enabled = node.blueprint.Find("enabled"); enabled && !node.components.empty()) {
    enabled->where.Blame("enabled", [&] { node.components.front().first->SetEnabled(Parsed<bool>(enabled->value)); });
  }
  RejectLeftovers(node.blueprint, taken);
}

}  // namespace

/// The nodes are made depth first, each before its children, and then their fields are loaded in the same order: all objects
/// exist before any field refers to one.
struct TemplateBuilder::State {
  explicit State(const Blueprint& blueprint) : rootObject(SceneObject::CreateDormant(blueprint.defaultName)), root{blueprint} {
    MakeObject(root, *rootObject);
    making.push_back({&root, 0});
  }

  /// A node whose children are being made, and the next of them.
  struct Making {
    Node* node;
    std::size_t next;
  };

  std::unique_ptr<SceneObject> rootObject;
  Node root;
  std::vector<Making> making;
  std::vector<const Node*> loading;
  bool isLoading = false;
};

TemplateBuilder::TemplateBuilder(const Blueprint& root) : state_(std::make_unique<State>(root)) {}

TemplateBuilder::~TemplateBuilder() = default;

// For a root with two leaves, Advance(2) makes both and answers false, and Advance(3) then loads
// three nodes and answers true. The constructor has made the root, so it does not count in the
// first pass.
bool TemplateBuilder::Advance(int count) {
  State& state = *state_;
  for (int done = 0; done < count;) {
    if (!state.making.empty()) {
      auto& [node, next] = state.making.back();
      if (next == node->blueprint.children.size()) {
        state.making.pop_back();
        continue;
      }
      // `node` and `next` refer into `making`, which push_back may move. So the index is raised
      // before the push, and neither is used after it.
      if (Node* child = MakeChild(*node, next++)) state.making.push_back({child, 0});
      ++done;
      continue;
    }
    if (!std::exchange(state.isLoading, true)) state.loading.push_back(&state.root);
    if (state.loading.empty()) return true;
    const Node* node = state.loading.back();
    state.loading.pop_back();
    LoadFields(*node);
    // Pushed in reverse, so that the first child is on top and loads next.
    for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) state.loading.push_back(child->get());
    ++done;
  }
  return state.isLoading && state.loading.empty();
}

// Advance(0) does no work and just reports. The root object is moved out, so a builder can be
// taken from once.
TemplatePtr TemplateBuilder::Take() {
  if (!Advance(0)) Fail("The template is not yet whole.");
  return std::make_shared<const Template>(std::move(state_->rootObject));
}

TemplatePtr Build(const Blueprint& root) {
  TemplateBuilder builder(root);
  while (!builder.Advance(std::numeric_limits<int>::max())) {
  }
  return builder.Take();
}

}  // namespace Vorlan::Engine
