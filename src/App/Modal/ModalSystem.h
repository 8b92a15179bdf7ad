#pragma once

#include <functional>
#include <vector>

#include "App/FrontCamera.h"
#include "App/Modal/AbstractModal.h"
#include "App/Modal/IModalSystem.h"
#include "Core/Container.h"

namespace Vorlan::App::Modal {

/// The canvases of the modal layers.
class ModalCanvasLayer final : public CanvasLayers {
 public:
  explicit ModalCanvasLayer(FrontCamera& frontCamera) : CanvasLayers(frontCamera) {}
};

using IModalCanvasLayer = ModalCanvasLayer;
using IModalCanvasLayerInitializer = ModalCanvasLayer;

/// Turns parameter objects into live modals on the front canvases. The project container owns it, and injects the project's
/// services into each modal's components before they wake.
class ModalSystem final : public IModalSystem, public IClearable, public IObservable {
 public:
  ModalSystem(IModalCanvasLayer& canvases, Container& container) : canvases_(canvases), container_(container) {}

  AbstractModal* Open(std::shared_ptr<Parameters> parameters) override;
  Routine Rehearse(std::shared_ptr<Parameters> parameters) override;
  void ClosePrevious() override;

  [[nodiscard]] bool Any() override;
  using IModalSystem::Exists;
  [[nodiscard]] bool Exists(const Parameters& parameters) const override;
  [[nodiscard]] bool Exists(std::string_view name) const override;
  [[nodiscard]] AbstractModal* FindModal(const std::type_info& type) const override;

  void Clear() override;
  void Clear(Layer layer) override;

  [[nodiscard]] Stream<> OnOpen() const override { return opened_; }
  [[nodiscard]] Stream<> OnClose() const override { return closed_; }
  [[nodiscard]] Stream<AbstractModal*> OnOpenModal() const override { return openModal_; }

 private:
  using Test = std::function<bool(const AbstractModal&)>;

  /// The modal's object, made from its template on its layer's canvas.
  Engine::SceneObject& Make(const Parameters& parameters);
  void Show(AbstractModal& modal, std::shared_ptr<Parameters> parameters);
  [[nodiscard]] AbstractModal* Latest(const Test& test) const;
  void Discard(AbstractModal& modal);

  IModalCanvasLayer& canvases_;
  Container& container_;
  std::vector<Engine::Handle<AbstractModal>> modals_;
  Subject<> opened_;
  Subject<> closed_;
  Subject<AbstractModal*> openModal_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::App::Modal
