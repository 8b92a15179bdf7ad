#pragma once

#include <memory>
#include <string>

#include "App/Modal/AbstractModal.h"
#include "Engine/Ui/Button.h"

namespace Vorlan::Presentation::Modal::View {

/// The base of the game's modal views: the area around the window, the close button and the animations of the widget `Modal`.
class ModalBase : public App::Modal::AbstractModal {
 protected:
  /// An override calls this one.
  void OnStart() override;
  void OnPlayOpenAnimation() override;
  void OnPlayCloseAnimation(bool isConfirm) override;
  /// Before it opens.
  void SetOpenStateName(std::string state) { openStateName_ = std::move(state); }

  Engine::OptionalRef<Engine::Button> outArea_{this, "outArea"};
  Engine::OptionalRef<Engine::Button> close_{this, "close"};

 private:
  void Play(const std::string& state);
  void OnStopped(const std::string& state);

  /// Further buttons that do what the close button does.
  Engine::RefList<Engine::Button> dismiss_{this, "dismiss"};
  Engine::Field<std::string> openStateName_{this, "openStateName", "Modal_Common_Open"};
  Engine::Field<std::string> cancelStateName_{this, "cancelStateName", "Modal_Common_Cancel"};
  Engine::Field<std::string> confirmStateName_{this, "confirmStateName", "Modal_Common_Confirm"};
  bool isListening_ = false;
};

/// A modal view that is opened with a `ModalParameters`, or a subclass. Any other is logged, and leaves the template's texts.
template <class ModalParameters>
class ModalView : public ModalBase {
 public:
  void Initialize(std::shared_ptr<App::Modal::Parameters> parameters) final {
    auto* own = dynamic_cast<ModalParameters*>(parameters.get());
    if (!own) return OnWrongParameters();
    ModalBase::Initialize(std::move(parameters));
    OnInitialize(*own);
  }

 protected:
  /// Fills the view. `parameters` lives as long as the modal.
  virtual void OnInitialize(ModalParameters& parameters) = 0;
  /// Parameters of another kind are logged, and the modal stays unfilled; a view that throws here is not opened at all.
  virtual void OnWrongParameters() { Log::Error("型が違うよ"); }
};

/// What the opener of a modal sees of it besides its own buttons: when it has closed, and the way to close it.
class IModalRenderer {
 public:
  [[nodiscard]] virtual Stream<> OnClosed() const = 0;
  /// Closes it as cancelled.
  virtual void Close() = 0;

 protected:
  ~IModalRenderer() = default;
};

/// A modal view seen by its opener through `Renderers`, interfaces that extend `IModalRenderer`.
template <class ModalParameters, class... Renderers>
class ModalViewFor : public ModalView<ModalParameters>, public Renderers... {
 public:
  [[nodiscard]] Stream<> OnClosed() const override { return ModalView<ModalParameters>::OnClosed(); }
  void Close() override { ModalView<ModalParameters>::Close(); }
};

}  // namespace Vorlan::Presentation::Modal::View
