/*
 * Builds the container behind a scene or a copied template, and ties its life to a scene object.
 * Either way the installers run before the components are injected, so that their bindings exist
 * by then. `ContainerOf` goes the other way, from an object to the container that serves it.
 */
#include "App/Context/Context.h"

#include "Engine/Template/Template.h"

namespace Vorlan::App::Context {

using Engine::Inactive;
using Engine::SceneObject;

namespace {

constexpr std::string_view SceneContextName = "SceneContext";

}  // namespace

SceneObject* Installer::TemplateRoot() const {
  const auto* context = Object().GetComponentInParent<Context>();
  // A menu's context is added to the copied root before its installers run. A scene's sits on a
  // separate root, so its installers find none above them and search the whole scene.
  return context ? &context->Object() : nullptr;
}

void Installer::FailOnViewCount(const std::type_info& view, std::size_t count) const {
  Fail("{} needs one {} in its template, which has {}.", Engine::ShortTypeName(typeid(*this)), Engine::ShortTypeName(view),
       count);
}

Context& Context::Open(SceneObject& object, std::shared_ptr<Container> container, const std::vector<Installer*>& installers) {
  auto& context = object.AddComponent<Context>();
  context.container_ = std::move(container);
  context.lifetime_.OnEnd([&context] { context.container_->Dispose(); });
  context.container_->BindInstance<Context>(context);
  for (Installer* installer : installers) installer->InstallBindings(*context.container_);
  return context;
}

Context& Context::Prepare(Engine::Scene& scene, std::shared_ptr<Container> container) {
  // As the first root it is destroyed first, so that presenters are disposed before their views.
  SceneObject& object = scene.Adopt(SceneObject::CreateDormant(std::string(SceneContextName)));
  object.SetAsFirstSibling();
  Context& context = Open(object, std::move(container), scene.FindComponents<Installer>(Inactive::Include));
  scene.Inject(context.GetContainer());
  return context;
}

SceneObject& Context::Instantiate(const Engine::Template& source, Container& container, Engine::Scene& scene) {
  auto dormant = source.Root().Clone();
  // Switched off before it enters the scene, so that nothing in it wakes before it is injected.
  dormant->SetActive(false);
  SceneObject& copy = scene.Adopt(std::move(dormant));
  try {
    const auto installers = copy.GetComponentsInChildren<Installer>(Inactive::Include);
    // Without installers no child container is made, and the copy is injected straight from
    // `container`.
    Context* context = installers.empty() ? nullptr : &Open(copy, container.CreateChild(), installers);
    copy.Inject(context ? context->GetContainer() : container);
    // Restores the template's own state, so one saved inactive stays so. The new container starts
    // only after this.
    copy.SetActive(source.Root().ActiveSelf());
    if (context) context->GetContainer().Start();
  } catch (...) {
    // The half-built copy is already in the scene, so it has to go before the exception travels
    // on.
    copy.DestroyNow();
    throw;
  }
  return copy;
}

Container* Context::ContainerOf(const SceneObject& object) {
  // The nearest context wins. A menu without installers has none, and falls through to the
  // scene's.
  if (const auto* context = object.GetComponentInParent<Context>()) return &context->GetContainer();
  for (const SceneObject* root : object.GetScene()->Roots()) {
    if (root->Name() == SceneContextName) return &root->Require<Context>().GetContainer();
  }
  return nullptr;
}

}  // namespace Vorlan::App::Context
