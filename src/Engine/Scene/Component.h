#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Core/Container.h"
#include "Core/Lifetime.h"
#include "Core/Routine.h"
#include "Engine/Scene/Field.h"
#include "Engine/Scene/Handle.h"

namespace Vorlan::Engine {

class Component;
class SceneObject;
class Stage;

/// How to make and inject the components of one class.
struct ComponentType {
  const std::type_info& id;
  std::unique_ptr<Component> (*create)();
  void (*inject)(Component&, Container&);

  template <class T>
  static const ComponentType& Of();
  /// The class that templates know by this name, or null. A name that two classes claim is an error.
  static const ComponentType* Named(std::string_view name);
  /// Use `VORLAN_COMPONENT`.
  static bool Register(std::string_view name, const ComponentType& type);
};

/// A piece of behaviour on a scene object, which owns it.
///
/// The constructor also runs for templates, so it must do nothing. A live component gets its fields, then
/// `Construct(Service&...)` if it declares one and is injected, then the hooks below. An error in a hook is logged and
/// stops that hook alone.
class Component : public Destructible {
 public:
  ~Component() override;

  [[nodiscard]] SceneObject& Object() const { return *object_; }
  /// The stage that runs it, and through it the frame loop, the pointer's events and the window's pictures: from `Awake`
  /// until it is destroyed. An error for a component of a template.
  [[nodiscard]] Stage& GetStage() const;
  /// The frame loop of its stage, on which its waits and its time are read.
  [[nodiscard]] FrameLoop& Loop() const;
  /// Switches the whole object on or off.
  void SetActive(bool active);

  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  [[nodiscard]] bool IsActiveAndEnabled() const { return running_; }

  /// Removes this component alone, at the end of the frame.
  void DestroyComponent();

  /// Ends when the component is destroyed.
  [[nodiscard]] Lifetime& GetLifetime() { return lifetime_; }
  /// Ends when the object is next switched off or the component is destroyed.
  [[nodiscard]] Lifetime& WhileActive() { return whileActive_; }
  /// Runs a routine, or a coroutine lambda, for as long as `WhileActive`.
  template <class Body>
  Subscription StartRoutine(Body routine) {
    return Core::Start(WhileActive(), std::move(routine));
  }

  /// The members that templates set and copies carry, in the order of their declaration.
  [[nodiscard]] std::span<FieldBase* const> Fields() const { return fields_; }
  [[nodiscard]] FieldBase* FindField(std::string_view name) const;

 protected:
  Component() = default;

  /// Once, when the object is first active. Children wake before their parent, so the views it refers to are ready.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, at the start of the first frame in which it is enabled, before its first `Update`.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only after `Awake`.
  virtual void OnDestroy() {}
  /// After the layout has given the object's rectangle a new size.
  virtual void OnRectResized() {}

  /// Ended before the component's members are destroyed.
  Lifetime lifetime_;

 private:
  friend class FieldBase;
  friend class Layout;
  friend class SceneObject;
  friend class Stage;

  // A class that overrides neither is called once and then left alone.
  virtual void Update() { wantsUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }

  void Call(void (Component::*hook)());
  void Inject(Container& container);
  void RefreshState();
  void Retire();

  SceneObject* object_ = nullptr;
  Stage* stage_ = nullptr;  ///< Kept from its waking, since its hooks read it every frame.
  const ComponentType* type_ = nullptr;
  std::vector<FieldBase*> fields_;
  Lifetime whileActive_;
  bool enabled_ = true;
  bool injected_ = false;
  bool awake_ = false;
  bool started_ = false;
  bool running_ = false;
  bool scheduled_ = false;
  bool retired_ = false;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
};

/// A class's name without its namespaces, for messages.
std::string ShortTypeName(const std::type_info& type);

template <class T>
const ComponentType& ComponentType::Of() {
  static const ComponentType type{
      typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      [](Component& component, Container& container) { container.Inject(static_cast<T&>(component)); }};
  return type;
}

}  // namespace Vorlan::Engine

/// Lets templates use a component class by its name. Write it once, in the class's source file and namespace.
#define VORLAN_COMPONENT(Class) VORLAN_COMPONENT_AS(Class, #Class)

/// The same under another name, where two namespaces have a class of one name.
#define VORLAN_COMPONENT_AS(Class, name)                 \
  [[maybe_unused]] static const bool registered##Class = \
      ::Vorlan::Engine::ComponentType::Register(name, ::Vorlan::Engine::ComponentType::Of<Class>())
