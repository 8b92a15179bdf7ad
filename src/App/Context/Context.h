#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "Core/Container.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::App::Context {

/// Adds one feature's bindings to the container of the scene or menu whose template names it as a component. It runs before
/// anything in that template wakes.
class Installer : public Engine::Component {
 public:
  virtual void InstallBindings(Container& container) = 0;

 protected:
  /// Binds the one component `View` of this scene or menu, active or not, under itself and `Contracts`. Where there are several,
  /// keep a `Ref` to the right one and use `BindInstance`.
  template <class View, class... Contracts>
  void BindView(Container& container) {
    const std::vector<View*> views = FindViews<View>();
    if (views.size() != 1) FailOnViewCount(typeid(View), views.size());
    container.BindInstance<View, Contracts...>(*views.front());
  }
  /// The same for the one `View` below this installer's own object, where the menu holds others of its kind elsewhere.
  template <class View, class... Contracts>
  void BindOwnView(Container& container) {
    const std::vector<View*> views = Object().GetComponentsInChildren<View>(Engine::Inactive::Include);
    if (views.size() != 1) FailOnViewCount(typeid(View), views.size());
    container.BindInstance<View, Contracts...>(*views.front());
  }

 private:
  template <class View>
  [[nodiscard]] std::vector<View*> FindViews() const {
    Engine::SceneObject* root = TemplateRoot();
    return root ? root->GetComponentsInChildren<View>(Engine::Inactive::Include)
                : Object().GetScene()->FindComponents<View>(Engine::Inactive::Include);
  }
  /// Null for the installer of a scene.
  [[nodiscard]] Engine::SceneObject* TemplateRoot() const;
  [[noreturn]] void FailOnViewCount(const std::type_info& view, std::size_t count) const;
};

/// Ties a container to a scene object: it is disposed when the object is destroyed, and freed at the end of that frame unless a
/// child container still needs it. A menu's context is on its root; a scene's is the scene's first root. Each binds itself.
class Context final : public Engine::Component {
 public:
  /// Gives a scene that is still asleep its context: runs its installers and injects its components.
  static Context& Prepare(Engine::Scene& scene, std::shared_ptr<Container> container);

  /// Copies a template under its own name, as a root of `scene`, and injects it. One with installers gets a child of `container`
  /// as its own.
  static Engine::SceneObject& Instantiate(const Engine::Template& source, Container& container, Engine::Scene& scene);

  /// The container of the menu or else the scene that `object` is in; null for an object that survives loads.
  [[nodiscard]] static Container* ContainerOf(const Engine::SceneObject& object);

  [[nodiscard]] Container& GetContainer() const { return *container_; }

 private:
  static Context& Open(Engine::SceneObject& object, std::shared_ptr<Container> container,
                       const std::vector<Installer*>& installers);

  std::shared_ptr<Container> container_;
};

}  // namespace Vorlan::App::Context
