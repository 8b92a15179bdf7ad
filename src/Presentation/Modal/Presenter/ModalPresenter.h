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

  void Render(std::shared_ptr<ModalParameters> parameters) override {
    [[maybe_unused]] App::Modal::AbstractModal* modal = modals_.Open(parameters);
    if constexpr (requires { parameters->Close(); }) {
      if (modal) modal->OnClosed().Subscribe(modal->GetLifetime(), lifetime_.Guard([parameters] { parameters->Close(); }));
    }
  }

 private:
  IModalRenderable& modals_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Presentation::Modal::Presenter
