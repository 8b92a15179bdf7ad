#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "App/Modal/Parameters.h"
#include "Core/Reactive/Stream.h"

namespace Vorlan::App::Notification {

using Modal::Layer;

class AbstractNotification;

/// What a banner is opened with. Its exact class chooses the banner.
class Parameters {
 public:
  virtual ~Parameters() = default;
  [[nodiscard]] virtual Layer CanvasLayer() const { return Layer::Normal; }
};

/// Opens the banners that slide over the screen without blocking it. There is one banner of each kind.
class INotificationSystem {
 public:
  virtual ~INotificationSystem() = default;

  /// Null, with a warning, when that kind's banner is open already or does not exist.
  virtual AbstractNotification* Open(std::shared_ptr<Parameters> parameters) = 0;

  [[nodiscard]] virtual bool Any() const = 0;
  /// By the name of the banner's object.
  [[nodiscard]] virtual bool Exists(std::string_view name) const = 0;
  /// The most recently opened banner of exactly this class, or null.
  [[nodiscard]] virtual AbstractNotification* FindNotification(const std::type_info& type) const = 0;

  template <class T>
  [[nodiscard]] bool Exists() const {
    return FindNotification(typeid(T)) != nullptr;
  }
  template <class T>
  [[nodiscard]] T* GetNotification() const {
    return static_cast<T*>(FindNotification(typeid(T)));
  }
};

/// Starts the close animation of open banners, which count as closed at once.
class IClearable {
 public:
  virtual ~IClearable() = default;
  virtual void Close() = 0;
  virtual void Close(Layer layer) = 0;
};

class IObservable {
 public:
  virtual ~IObservable() = default;
  [[nodiscard]] virtual Stream<> OnOpen() const = 0;
  /// When a banner's close animation has ended.
  [[nodiscard]] virtual Stream<> OnClose() const = 0;
};

}  // namespace Vorlan::App::Notification
