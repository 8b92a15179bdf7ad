#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "App/Modal/Parameters.h"
#include "Core/Reactive/Stream.h"
#include "Core/Routine.h"

namespace Vorlan::App::Modal {

class AbstractModal;

/// Opens modals and knows which are open. They stay open across scene changes unless they are cleared.
class IModalSystem {
 public:
  virtual ~IModalSystem() = default;

  /// Null, with an error logged, when the modal fails to initialise. A missing template or layer throws.
  virtual AbstractModal* Open(std::shared_ptr<Parameters> parameters) = 0;
  /// Makes the modal that the parameters would open, hidden, over a few frames, and then throws it away: filled, laid out and
  /// with its pictures begun aside, a part a frame, so that the frame that later opens it with the same texts and pictures finds
  /// them set and made, and no frame carries all of a large one. Only for a modal whose initialising does nothing but fill its
  /// views; one that fails to initialise is dropped quietly, as its opening will tell. Ending the routine early drops it too. A
  /// system that shows nothing makes nothing.
  virtual Routine Rehearse(std::shared_ptr<Parameters> /*parameters*/) { co_return; }
  /// Asks the most recently opened modal to close.
  virtual void ClosePrevious() = 0;

  [[nodiscard]] virtual bool Any() = 0;
  /// Whether a modal opened with this very object is open.
  [[nodiscard]] virtual bool Exists(const Parameters& parameters) const = 0;
  /// By the name of the modal's template, without its folder.
  [[nodiscard]] virtual bool Exists(std::string_view name) const = 0;
  /// The most recently opened modal of exactly this class, or null.
  [[nodiscard]] virtual AbstractModal* FindModal(const std::type_info& type) const = 0;

  template <class T>
  [[nodiscard]] bool Exists() const {
    return FindModal(typeid(T)) != nullptr;
  }
  template <class T>
  [[nodiscard]] T* GetModal() const {
    return static_cast<T*>(FindModal(typeid(T)));
  }
};

/// Destroys open modals, with no animation and no notice.
class IClearable {
 public:
  virtual ~IClearable() = default;
  virtual void Clear() = 0;
  virtual void Clear(Layer layer) = 0;
};

class IObservable {
 public:
  virtual ~IObservable() = default;
  [[nodiscard]] virtual Stream<> OnOpen() const = 0;
  /// When a modal's close animation has ended.
  [[nodiscard]] virtual Stream<> OnClose() const = 0;
  [[nodiscard]] virtual Stream<AbstractModal*> OnOpenModal() const = 0;
};

}  // namespace Vorlan::App::Modal
