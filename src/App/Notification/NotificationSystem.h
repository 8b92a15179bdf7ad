/*
 * Declares the banner system and its canvases. One object serves three interfaces: callers open
 * and look up banners, close them in bulk, and listen for openings and for the ends of closings.
 * The pool and the open list hold handles to the same banners.
 */
#pragma once

#include <optional>
#include <vector>

#include "App/FrontCamera.h"
#include "App/Notification/AbstractNotification.h"

namespace Vorlan::App::Notification {

/// The canvases that hold the banners.
class NotificationCanvasLayer final : public CanvasLayers {
 public:
  explicit NotificationCanvasLayer(FrontCamera& frontCamera) : CanvasLayers(frontCamera) {}
};

using INotificationCanvasLayer = NotificationCanvasLayer;
using INotificationCanvasLayerInitializer = NotificationCanvasLayer;

/// Lends out the banners that it finds in the first canvas it uses. The project container owns it.
class NotificationSystem final : public INotificationSystem, public IClearable, public IObservable {
 public:
  explicit NotificationSystem(INotificationCanvasLayer& canvases) : canvases_(canvases) {}

  AbstractNotification* Open(std::shared_ptr<Parameters> parameters) override;

  [[nodiscard]] bool Any() const override { return !open_.empty(); }
  using INotificationSystem::Exists;
  [[nodiscard]] bool Exists(std::string_view name) const override;
  [[nodiscard]] AbstractNotification* FindNotification(const std::type_info& type) const override;

  void Close() override;
  void Close(Layer layer) override;

  [[nodiscard]] Stream<> OnOpen() const override { return opened_; }
  [[nodiscard]] Stream<> OnClose() const override { return closed_; }

 private:
  using Banner = Engine::Handle<AbstractNotification>;

  void CollectPool(Engine::SceneObject& panel);
  [[nodiscard]] AbstractNotification* FindIdle(const Parameters& parameters) const;

  INotificationCanvasLayer& canvases_;
  // Unset until the first `Open` with parameters. Once set, even to an empty list, it is not
  // collected again.
  std::optional<std::vector<Banner>> pool_;
  // In order of opening with the latest last, which `FindNotification` relies on when it searches
  // from the back.
  std::vector<Banner> open_;
  Subject<> opened_;
  Subject<> closed_;
  // The handlers on the banners' `OnClosed` capture this object, and are subscribed with this
  // lifetime.
  Lifetime lifetime_;
};

}  // namespace Vorlan::App::Notification
