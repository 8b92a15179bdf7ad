#pragma once

#include <memory>

#include "App/Modal/Openable.h"
#include "App/Notification/INotificationSystem.h"

namespace Vorlan::App::Notification {

/// The base component of a banner. It waits, switched off, under the notification canvas's panel, and is used again and again.
class AbstractNotification : public Modal::Openable {
 public:
  /// Calls `SetParameters` with an object of the class that opens this banner.
  virtual void CreateDummyParameter() = 0;
  virtual void Initialize(std::shared_ptr<Parameters> parameters) { SetParameters(std::move(parameters)); }
  [[nodiscard]] const std::shared_ptr<Parameters>& GetParameters() const { return parameters_; }
  [[nodiscard]] int Layer() const { return parameters_ ? parameters_->CanvasLayer().No : 0; }

  void Close() {
    if (IsDuringCloseAnimation()) return;
    BeginClosing();
    OnPlayCloseAnimation();
  }
  void FinishCloseAnimation() {
    SetActive(false);
    EndClosing();
  }

 protected:
  virtual void OnPlayCloseAnimation() = 0;
  void SetParameters(std::shared_ptr<Parameters> parameters) { parameters_ = std::move(parameters); }

 private:
  std::shared_ptr<Parameters> parameters_;
};

}  // namespace Vorlan::App::Notification
