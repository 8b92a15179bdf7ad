/*
 * Keeps the tree of scene objects: ownership, activity, destruction, moves, search and cloning. An
 * object starts dormant, with neither parent nor scene; `Link` gives it a parent that owns it, and
 * `Unlink` hands that ownership back to the caller. Activity changes pass through
 * `RefreshActivity`, which updates flags first and runs hooks afterwards. Since hooks may call
 * back into the tree, destruction goes in stages and leaves dead objects in the stage's graveyard.
 * `Instantiate` clones a tree, places it switched off, injects it and only then lets it wake.
 */
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

#include "Core/Log.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Engine {

SceneObject& SceneObject::Create(std::string name, SceneObject& parent) { return parent.Adopt(CreateDormant(std::move(name))); }

SceneObject& SceneObject::Create(std::string name, Scene& scene) { return scene.Adopt(CreateDormant(std::move(name))); }

std::unique_ptr<SceneObject> SceneObject::CreateDormant(std::string name) {
  return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return Parent() ? Parent()->Path() + "/" + name_ : name_; }

bool SceneObject::PathEndsWith(std::string_view path) const {
  if (!path.ends_with(name_)) return false;
  // For "Menu/Title" on an object named Title, this leaves "Menu/", and the parent is asked about
  // "Menu". "SubTitle" leaves "Sub", which has no slash at its end, and fails.
  path.remove_suffix(name_.size());
  if (path.empty()) return true;
  return path.ends_with('/') && Parent() && Parent()->PathEndsWith(path.substr(0, path.size() - 1));
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  MarkLayoutDirty();
  RefreshActivity();
}

// The flags of the whole subtree change before any hook runs, so that every hook sees a consistent hierarchy.
void SceneObject::RefreshActivity() {
  std::vector<Component*> changed;
  PropagateActivity(changed);
  for (Component* component : changed) component->RefreshState();
}

void SceneObject::PropagateActivity(std::vector<Component*>& changed) {
  // Without a parent only `scene_` can make an object active, so the objects of a template stay
  // inactive and run no hooks.
  const bool active = activeSelf_ && !dying_ && (parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
  // Descendants depend on this object only through this flag, so when it stays the same the
  // subtree needs no visit.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  // Children are collected before the object's own components, so their hooks run first.
  for (SceneObject* child : children_) child->PropagateActivity(changed);
  for (const auto& component : components_) changed.push_back(component.get());
}

void SceneObject::Destroy() {
  if (dying_) return;
  // An object outside any scene runs no hooks, so nothing of it is under way.
  if (Stage* stage = GetStage()) return stage->doomedObjects_.emplace_back(this), void();
  DestroyNow();
}

void SceneObject::DestroyNow() {
  if (dying_) return;
  std::vector<SceneObject*> subtree;
  ForEach([&](SceneObject& object) { subtree.push_back(&object); }, Inactive::Include);
  // Part of the subtree may be going already: one of its hooks has called us.
  std::erase_if(subtree, [](SceneObject* object) { return std::exchange(object->dying_, true); });
  // The whole subtree is dying now and turns inactive, so its running components get `OnDisable`
  // before any of them is retired.
  RefreshActivity();
  for (SceneObject* object : subtree) {
    // An index and a fresh size, because `OnDestroy` may add a component: that can reallocate the
    // vector, and the newcomer must be retired too.
    for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->Retire();
    object->lifetime_.End();
  }
  // Handles are emptied only after every hook has run, so that `OnDestroy` can still reach the
  // rest of the subtree.
  for (SceneObject* object : subtree) {
    for (const auto& component : object->components_) component->MarkDestroyed();
    object->MarkDestroyed();
  }
  if (!parent_) return;
  // Read before `Unlink`, since the stage is found through the parent. With a stage the object
  // outlives this call in the graveyard; without one `self` deletes it on return.
  Stage* stage = GetStage();
  std::unique_ptr<SceneObject> self = Unlink();
  SetParentTransform(nullptr, false);
  if (stage) stage->graveyard_.push_back(std::move(self));
}

void SceneObject::DestroyChildren() {
  // Works on a copy of the list, since the calls below take children out of `children_`.
  for (SceneObject* child : std::vector(children_)) {
    child->SetActive(false);
    // Switching the child off may have run a hook that moved it elsewhere, and then it is no
    // longer ours to destroy.
    if (child->parent_ != this) continue;
    // In a scene `Destroy` only queues the child, so moving it to the scene's holder first empties
    // this object at once.
    child->SetParent(nullptr);
    child->Destroy();
  }
}

std::vector<std::unique_ptr<SceneObject>> SceneObject::TakeChildren() {
  if (GetScene()) Fail("{} is in a scene; only a template's objects can be taken apart.", Path());
  for (SceneObject* child : children_) {
    child->parent_ = nullptr;
    child->SetParentTransform(nullptr, false);
  }
  children_.clear();
  return std::exchange(ownedChildren_, {});
}

Scene* SceneObject::GetScene() const { return parent_ ? parent_->GetScene() : scene_; }

Stage* SceneObject::GetStage() const {
  const Scene* scene = GetScene();
  return scene ? &scene->GetStage() : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  Scene* scene = GetScene();
  // A null parent stands for the holder of the current scene; outside any scene it changes
  // nothing.
  if (parent || scene) Reparent(parent ? *parent : *scene->holder_, keep);
}

void SceneObject::MoveTo(Scene& scene) { Reparent(*scene.holder_, Keep::World); }

void SceneObject::SurviveLoads() {
  Stage* stage = GetStage();
  if (!stage) Fail("The template {} cannot survive loads; instantiate it.", name_);
  MoveTo(stage->PersistentScene());
}

void SceneObject::Reparent(SceneObject& parent, Keep keep) {
  if (dying_) return;
  if (!parent_) Fail("The template {} cannot be moved; instantiate it.", name_);
  // Without this check the object would end up owned by its own descendant, cut off from the tree.
  if (parent.IsWithin(*this)) Fail("{} cannot become a child of {}, which lies within it.", Path(), parent.Path());
  // `Unlink` leaves the activity flags alone and `Link` refreshes them, so a move between two
  // active parents runs neither `OnDisable` nor `OnEnable`.
  parent.Link(Unlink(), keep);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  SceneObject& adopted = *child;
  Link(std::move(child), Keep::Local);
  return adopted;
}

void SceneObject::Link(std::unique_ptr<SceneObject> child, Keep keep) {
  SceneObject& linked = *child;
  children_.push_back(&linked);
  ownedChildren_.push_back(std::move(child));
  linked.parent_ = this;
  linked.SetParentTransform(this, keep == Keep::World);
  // A hook can attach a child to a parent that is being destroyed. The parent's list of its
  // subtree is already made, so the child must be destroyed here.
  if (dying_) return linked.DestroyNow();
  linked.RefreshActivity();
}

// Needs a parent. The result is the object's only owner, so dropping it deletes the object.
std::unique_ptr<SceneObject> SceneObject::Unlink() {
  auto& owned = parent_->ownedChildren_;
  const auto place = std::find_if(owned.begin(), owned.end(), [this](const auto& child) { return child.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*place);
  owned.erase(place);
  std::erase(parent_->children_, this);
  parent_ = nullptr;
  return self;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) Fail("{} has no child {}.", Path(), index);
  return *children_[static_cast<std::size_t>(index)];
}

int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Taken out first, so the index counts among the others: in A, B, C, moving A to 1 gives B, A,
  // C. Only `children_` is reordered, not `ownedChildren_`.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
  MarkLayoutDirty();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (SceneObject* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // A child of the right name that lacks the rest of the path does not end the search: with two
    // children "Row", "Row/Icon" may be found in the second.
    if (SceneObject* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::FindIf(const std::function<bool(SceneObject&)>& test, Inactive inactive) {
  // The starting object is tested even when it is switched off; `Inactive::Skip` leaves out only
  // descendants.
  if (test(*this)) return this;
  for (SceneObject* child : children_) {
    if (!child->activeSelf_ && inactive == Inactive::Skip) continue;
    if (SceneObject* found = child->FindIf(test, inactive)) return found;
  }
  return nullptr;
}

void SceneObject::ForEach(const std::function<void(SceneObject&)>& visit, Inactive inactive) {
  visit(*this);
  for (SceneObject* child : children_) {
    if (child->activeSelf_ || inactive == Inactive::Include) child->ForEach(visit, inactive);
  }
}

Component& SceneObject::Attach(const ComponentType& type) {
  // The constructor runs before `object_` and `type_` are set, so it cannot use either.
  Component& component = *components_.emplace_back(type.create());
  component.object_ = this;
  component.type_ = &type;
  return component;
}

Component& SceneObject::AddComponent(const ComponentType& type, Container* container) {
  if (IsDestroyed()) Fail("{} has been destroyed and takes no {}.", name_, ShortTypeName(type.id));
  Component& component = Attach(type);
  if (container) component.Inject(*container);
  MarkLayoutDirty();
  // Comes after injection, so that `Construct` precedes `Awake`, which on an active object runs
  // before this method returns.
  component.RefreshState();
  return component;
}

void SceneObject::FailOnMissingComponent(const std::type_info& type) const { Fail("{} has no {}.", Path(), ShortTypeName(type)); }

void SceneObject::Inject(Container& container) {
  for (Component* component : GetComponentsInChildren<Component>(Inactive::Include)) component->Inject(container);
}

std::unique_ptr<SceneObject> SceneObject::CloneTree(CloneMap& copies) const {
  auto copy = CreateDormant(name_);
  copy->layer_ = layer_;
  copy->activeSelf_ = activeSelf_;
  copy->CopyTransform(*this);
  copies[this] = copy.get();
  for (const auto& component : components_) {
    Component& twin = copy->Attach(*component->type_);
    twin.enabled_ = component->enabled_;
    copies[component.get()] = &twin;
  }
  for (const SceneObject* child : children_) copy->Adopt(child->CloneTree(copies));
  return copy;
}

std::unique_ptr<SceneObject> SceneObject::Clone() const {
  CloneMap copies;
  auto copy = CloneTree(copies);
  // A second pass, because a reference may point at an object that is cloned later than its
  // holder; by now `copies` is complete.
  for (const auto& [source, twin] : copies) {
    const auto* component = dynamic_cast<const Component*>(source);
    if (!component) continue;
    const auto fields = static_cast<Component*>(twin)->Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->CopyFrom(*component->Fields()[i], copies);
  }
  return copy;
}

SceneObject& Instantiate(const SceneObject& source, const Placement& placement) {
  if (!placement.parent && !placement.scene) Fail("A copy of {} needs a parent or a scene.", source.Name());
  auto dormant = source.Clone();
  dormant->SetName(source.Name() + "(Clone)");
  // It joins the scene switched off, so that `Construct` sees it in its place and runs before `Awake`.
  dormant->SetActive(false);
  SceneObject& copy = placement.parent ? placement.parent->Adopt(std::move(dormant)) : placement.scene->Adopt(std::move(dormant));
  if (placement.position) copy.SetPosition(*placement.position);
  try {
    if (placement.container) copy.Inject(*placement.container);
  } catch (...) {
    // The copy already hangs in the tree, so a failed injection must take it out again before the
    // error goes on.
    copy.DestroyNow();
    throw;
  }
  // Asks the source, since the copy's own flag was cleared above. A copy of a switched-off object
  // stays off.
  if (source.ActiveSelf()) copy.SetActive(true);
  return copy;
}

}  // namespace Vorlan::Engine
