#pragma once

#include <memory>

#include "App/Modal/AbstractModal.h"
#include "App/Modal/IModalSystem.h"
#include "Core/Container.h"

namespace Vorlan::App::Modal {
class ModalCanvasLayer;
}

namespace Vorlan::Presentation::Modal::Presenter {

/// How presenters open modals and ask after them.
using IModalRenderable = App::Modal::IModalSystem;

/// Registers the canvases of the four modal layers. It is made when the project container starts.
class ModalPresenter {
 public:
  explicit ModalPresenter(App::Modal::ModalCanvasLayer& canvases);
};

/// The presenter of a modal that needs no more than opening. It tells parameters that have a `Close` when their modal has closed.
template <class ModalParameters>
class ModalOpener : public App::Modal::IRenderable<ModalParameters> {
 public:
  explicit ModalOpener(IModalRenderable& modals) : modals_(modals) {}

  void Render(std::shared_ptr<ModalParameters> parameters) override { Open(parameters); }

  /// Null when the modal fails to initialise.
  App::Modal::AbstractModal* Open(const std::shared_ptr<ModalParameters>& parameters) {
    App::Modal::AbstractModal* modal = modals_.Open(parameters);
    if constexpr (requires { parameters->Close(); }) {
      if (modal) modal->OnClosed().Subscribe(modal->GetLifetime(), lifetime_.Guard([parameters] { parameters->Close(); }));
    }
    return modal;
  }

 private:
  IModalRenderable& modals_;
  Lifetime lifetime_;
};

/// Binds a `ModalOpener` as the `IRenderable` of each.
template <class... ModalParameters>
void BindModalOpeners(Container& container) {
  (container.Bind<ModalOpener<ModalParameters>, App::Modal::IRenderable<ModalParameters>>(), ...);
}

}  // namespace Vorlan::Presentation::Modal::Presenter
