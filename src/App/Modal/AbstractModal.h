#pragma once

#include <memory>

#include "App/Modal/Openable.h"
#include "App/Modal/Parameters.h"

namespace Vorlan::App::Modal {

/// The base component of a modal, on its template's root. It destroys its object when it has closed; keep a `Handle` to it.
class AbstractModal : public Openable {
 public:
  /// An exception here keeps the modal from opening.
  virtual void Initialize(std::shared_ptr<Parameters> parameters) { parameters_ = std::move(parameters); }
  /// Null until it is initialised.
  [[nodiscard]] const std::shared_ptr<Parameters>& GetParameters() const { return parameters_; }
  [[nodiscard]] int Layer() const { return parameters_ ? parameters_->CanvasLayer().No : 0; }

  /// Closes as cancelled, or as confirmed. Both do nothing once it closes, or if its parameters forbid closing.
  void Close() { TryClose(false); }
  void Confirm() { TryClose(true); }
  void FinishCloseAnimation();
  /// Lets the pointer through the object's canvas group, if it has one.
  void DisableAllButtons();

 protected:
  virtual void OnTouchOutArea() {}
  virtual void OnTouchCloseButton() { Close(); }
  virtual void OnPlayCloseAnimation(bool isConfirm) = 0;

 private:
  void TryClose(bool isConfirm);

  std::shared_ptr<Parameters> parameters_;
  bool hasClosed_ = false;
};

}  // namespace Vorlan::App::Modal
