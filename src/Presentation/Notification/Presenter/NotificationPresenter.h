/*
 * Opens mission and maintenance banners through the notification system, after its constructor has
 * registered their canvas. A mission banner is left to end by itself, while the last maintenance
 * banner is remembered so that `Close` can end it early.
 */
#pragma once

#include "App/Notification/NotificationSystem.h"
#include "Domain/Notification/UseCase/BannerDisplayers.h"

namespace Vorlan::Presentation::Notification::Presenter {

using INotificationRenderable = App::Notification::INotificationSystem;

/// Registers the banners' canvas, and opens them on it.
class NotificationPresenter final : public Domain::Notification::UseCase::IMissionCleardNotificationRenderable,
                                    public Domain::Notification::UseCase::IMaintenanceNotificationRenderable {
 public:
  NotificationPresenter(INotificationRenderable& banners, App::Notification::INotificationCanvasLayerInitializer& canvases)
      : banners_(banners) {
    canvases.Initialize({{App::Modal::Layer::Normal, "Prefabs/App/ModalCanvas/NotificationCanvas"}});
  }

  void Render(std::shared_ptr<Domain::Notification::Model::MissionCleardNotificationParameters> parameters) override {
    // With no banner opened, nothing else would call `Close` on the parameters, which the mission
    // banner otherwise does when it closes.
    if (!banners_.Open(parameters)) parameters->Close();
  }
  void Render(std::shared_ptr<Domain::Notification::Model::MaintenanceNotificationParameters> parameters) override {
    // A failed opening keeps the handle to the earlier banner.
    if (auto* banner = banners_.Open(std::move(parameters))) maintenance_ = banner;
  }
  void Close() override {
    // Does nothing before the first maintenance banner or once it is inactive.
    if (maintenance_ && maintenance_->IsActiveAndEnabled()) maintenance_->Close();
  }

 private:
  INotificationRenderable& banners_;
  Engine::Handle<App::Notification::AbstractNotification> maintenance_;
};

}  // namespace Vorlan::Presentation::Notification::Presenter
