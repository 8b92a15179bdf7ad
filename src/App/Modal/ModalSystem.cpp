#include "App/Modal/ModalSystem.h"

#include "App/Modal/LockScroll.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::App::Modal {
namespace {

/// A modal reaches this far beyond its canvas, so that no seam shows beside its veil.
constexpr Vector2 Overscan{10, 10};

bool Whichever(const AbstractModal&) { return true; }

/// A rehearsed modal's pictures are begun over frames, a part of it a frame, in about this many parts.
constexpr std::size_t RehearsedParts = 6;

/// Destroys a rehearsed modal however its rehearsal ends.
struct Dropped {
  explicit Dropped(Engine::SceneObject& made) : object(made) {}
  Dropped(const Dropped&) = delete;
  Dropped& operator=(const Dropped&) = delete;
  ~Dropped() {
    if (Engine::SceneObject* made = object.Get()) made->Destroy();
  }

  Engine::Handle<Engine::SceneObject> object;
};

}  // namespace

Engine::SceneObject& ModalSystem::Make(const Parameters& parameters) {
  const auto source = Engine::Template::Load(parameters.PrefabName());
  Engine::SceneObject& object =
      source->InstantiateNamed({.parent = &canvases_.GetCanvasPanel(parameters.CanvasLayer()), .container = &container_});
  object.SetLocalScale(1);
  object.SetAnchoredPosition({});
  object.SetSizeDelta(Overscan);
  return object;
}

AbstractModal* ModalSystem::Open(std::shared_ptr<Parameters> parameters) {
  if (!parameters) Fail("A modal needs parameters.");
  Engine::SceneObject& object = Make(*parameters);
  auto* modal = object.GetComponent<AbstractModal>();
  try {
    Show(object.Require<AbstractModal>(), std::move(parameters));
  } catch (const std::exception& error) {
    Log::Error("ModalInit Error : {}", error.what());
    object.SetActive(false);
    object.Destroy();
    return nullptr;
  }
  openModal_.OnNext(modal);
  return modal;
}

Routine ModalSystem::Rehearse(std::shared_ptr<Parameters> parameters) {
  if (!parameters) Fail("A modal needs parameters.");
  Engine::SceneObject& object = Make(*parameters);
  const Dropped dropped(object);
  // Switched off before anything can draw it, tap it or find it, and before it starts or plays its opening; it wakes as an
  // opened one does, so that its views are ready to be filled.
  object.SetActive(false);
  try {
    object.Require<AbstractModal>().Initialize(std::move(parameters));
  } catch (const std::exception&) {
    // Its opening says what is wrong with it.
    co_return;
  }
  co_await Engine::PrefetchOverFrames(object, {.parts = RehearsedParts});
}

void ModalSystem::Show(AbstractModal& modal, std::shared_ptr<Parameters> parameters) {
  // Ahead of the view's own subscribers, so that they all find it gone.
  modal.OnClosed().Subscribe(modal.GetLifetime(), lifetime_.Guard([this, &modal] {
    std::erase(modals_, Engine::Handle(modal));
    closed_.OnNext();
  }));
  modal.Initialize(std::move(parameters));
  modal.PlayOpenAnimation();
  modal.Object().AddComponent<LockScroll>();
  modals_.emplace_back(modal);
  opened_.OnNext();
}

void ModalSystem::ClosePrevious() {
  if (AbstractModal* modal = Latest(Whichever)) modal->Close();
}

bool ModalSystem::Any() {
  if (std::erase(modals_, nullptr) > 0) Log::Error("ModalSystem.Any, Null modals found.");
  return !modals_.empty();
}

bool ModalSystem::Exists(const Parameters& parameters) const {
  return Latest([&](const AbstractModal& modal) { return modal.GetParameters().get() == &parameters; }) != nullptr;
}

bool ModalSystem::Exists(std::string_view name) const {
  return Latest([&](const AbstractModal& modal) { return modal.Object().Name() == name; }) != nullptr;
}

AbstractModal* ModalSystem::FindModal(const std::type_info& type) const {
  return Latest([&](const AbstractModal& modal) { return typeid(modal) == type; });
}

void ModalSystem::Clear() {
  while (AbstractModal* modal = Latest(Whichever)) Discard(*modal);
  modals_.clear();
}

void ModalSystem::Clear(Layer layer) {
  while (AbstractModal* modal = Latest([layer](const AbstractModal& open) { return open.Layer() == layer.No; })) Discard(*modal);
}

AbstractModal* ModalSystem::Latest(const Test& test) const {
  for (auto modal = modals_.rbegin(); modal != modals_.rend(); ++modal) {
    if (*modal && test(**modal)) return modal->Get();
  }
  return nullptr;
}

void ModalSystem::Discard(AbstractModal& modal) {
  std::erase(modals_, Engine::Handle(modal));
  // Switched off, it can neither be tapped nor finish an animation in what is left of the frame.
  modal.SetActive(false);
  modal.Object().Destroy();
}

}  // namespace Vorlan::App::Modal
