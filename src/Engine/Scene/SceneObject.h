#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Lifetime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"

namespace Vorlan::Engine {

class Scene;
class Stage;

/// Whether a search also looks at objects that are switched off.
enum class Inactive : bool { Skip, Include };

/// What stays the same when an object changes its parent.
enum class Keep : bool { Local, World };

/// A named node of a scene. It owns its components and its children; its parent or its scene owns it.
class SceneObject final : public Destructible, public Transform {
 public:
  /// Makes an empty, active object under `parent`.
  static SceneObject& Create(std::string name, SceneObject& parent);
  /// Makes an empty, active object at the root of `scene`.
  static SceneObject& Create(std::string name, Scene& scene);
  ~SceneObject() override;

  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the root down to this object, joined by "/".
  [[nodiscard]] std::string Path() const;
  /// Whether the names of this object and those above it end in `path`, such as "Window/CloseButton".
  [[nodiscard]] bool PathEndsWith(std::string_view path) const;
  /// From 0 to 31. A camera shows the layers of its mask.
  [[nodiscard]] int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  /// Ends when the object is destroyed.
  [[nodiscard]] Lifetime& GetLifetime() { return lifetime_; }

  [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
  /// Whether it is in a scene, and it and all its ancestors are switched on.
  [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// Destroys the object with all below it at the end of the frame.
  void Destroy();
  /// Runs the hooks and empties the handles at once. The memory stays valid until the end of the frame.
  void DestroyNow();
  /// Detaches the children at once and destroys them at the end of the frame.
  void DestroyChildren();
  /// Hands over the children of an object of a template, which then owns none: for a template let go a piece at a time.
  [[nodiscard]] std::vector<std::unique_ptr<SceneObject>> TakeChildren();

  /// None for an object of a template.
  [[nodiscard]] Scene* GetScene() const;
  /// The stage of its scene; none for an object of a template.
  [[nodiscard]] Stage* GetStage() const;
  /// None for a root.
  [[nodiscard]] SceneObject* Parent() const { return parent_ && !parent_->scene_ ? parent_ : nullptr; }
  /// Makes it the last child of `parent`, or a root of its scene.
  void SetParent(SceneObject* parent, Keep keep = Keep::Local);
  /// Makes it a root of `scene`.
  void MoveTo(Scene& scene);
  /// Makes it a root that no scene load destroys.
  void SurviveLoads();
  /// Whether it is `ancestor` or lies below it.
  [[nodiscard]] bool IsWithin(const SceneObject& ancestor) const;

  /// A view that any change of the children invalidates: copy it to change them in a loop.
  [[nodiscard]] std::span<SceneObject* const> Children() const { return children_; }
  [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] SceneObject& Child(int index) const;
  [[nodiscard]] int SiblingIndex() const;
  /// Later siblings draw on top. An index out of range is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// The child of that name, or the descendant at a path such as "Window/CloseButton", active or not.
  [[nodiscard]] SceneObject* Find(std::string_view path) const;
  /// The first of this object and its descendants, depth first, that satisfies the test. It always tests itself.
  SceneObject* FindIf(const std::function<bool(SceneObject&)>& test, Inactive inactive = Inactive::Skip);
  /// Calls `visit` for this object and its descendants, depth first. `visit` must leave the hierarchy as it is.
  void ForEach(const std::function<void(SceneObject&)>& visit, Inactive inactive = Inactive::Skip);

  /// On an active object the component is awake on return. `container` supplies the arguments of its `Construct`.
  template <class T>
  T& AddComponent(Container* container = nullptr) {
    return static_cast<T&>(AddComponent(ComponentType::Of<T>(), container));
  }
  Component& AddComponent(const ComponentType& type, Container* container = nullptr);
  template <class T>
  T& GetOrAddComponent() {
    T* existing = GetComponent<T>();
    return existing ? *existing : AddComponent<T>();
  }
  [[nodiscard]] std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  /// The look-ups take a component class or any interface, and answer null or an empty list when nothing matches.
  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// Like `GetComponent`, but a missing component is an error.
  template <class T>
  [[nodiscard]] T& Require() const {
    T* component = GetComponent<T>();
    if (!component) FailOnMissingComponent(typeid(T));
    return *component;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }
  /// Looks at the object itself first.
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const {
    T* own = GetComponent<T>();
    return own || !parent_ ? own : parent_->GetComponentInParent<T>();
  }
  /// Looks at the object itself first.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(Inactive inactive = Inactive::Skip) {
    SceneObject* owner = FindIf([](SceneObject& object) { return object.GetComponent<T>() != nullptr; }, inactive);
    return owner ? owner->GetComponent<T>() : nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    ForEach([&found](SceneObject& object) { object.AppendComponents(found); }, inactive);
    return found;
  }

  /// Makes an object outside any scene, whose components stay asleep: the stuff of templates.
  static std::unique_ptr<SceneObject> CreateDormant(std::string name);
  /// A dormant deep copy. References within the subtree point at their copies; all others stay as they are.
  [[nodiscard]] std::unique_ptr<SceneObject> Clone() const;
  /// Takes a dormant object as the last child, and wakes it if this object is active.
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  /// Calls `Construct` of every component here and below, active or not, that has not been injected yet.
  void Inject(Container& container);

 private:
  friend class Component;
  friend class Scene;
  friend class Stage;

  explicit SceneObject(std::string name) : name_(std::move(name)) {}

  template <class T>
  void AppendComponents(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  [[noreturn]] void FailOnMissingComponent(const std::type_info& type) const;

  Component& Attach(const ComponentType& type);
  void Link(std::unique_ptr<SceneObject> child, Keep keep);
  std::unique_ptr<SceneObject> Unlink();
  void Reparent(SceneObject& parent, Keep keep);
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& changed);
  std::unique_ptr<SceneObject> CloneTree(CloneMap& copies) const;

  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
  Scene* scene_ = nullptr;  ///< Set only on the hidden object that holds a scene's roots.
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<SceneObject>> ownedChildren_;  ///< The same objects, in no particular order.
  std::vector<std::unique_ptr<Component>> components_;
  Lifetime lifetime_;
};

/// Where and how `Instantiate` places a copy: `Instantiate(cell, {.parent = &list, .container = &container})`.
struct Placement {
  SceneObject* parent = nullptr;    ///< None: a root of `scene`.
  Scene* scene = nullptr;           ///< Without a parent, the scene that takes it as a root; one of the two is given.
  std::optional<Vector3> position;  ///< In the world; absent keeps the source's local values.
  Container* container = nullptr;   ///< Injects the copy before it wakes.
};

/// Copies a template or a live object with all below it. The copy is named "<name>(Clone)".
SceneObject& Instantiate(const SceneObject& source, const Placement& placement);
inline SceneObject& Instantiate(const SceneObject& source, SceneObject& parent) {
  return Instantiate(source, {.parent = &parent});
}

/// Copies the object of a component and answers the component's copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, SceneObject& parent) {
  return Instantiate(source.Object(), parent).template Require<T>();
}

}  // namespace Vorlan::Engine
