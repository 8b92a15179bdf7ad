#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Core/Reactive/Stream.h"

namespace Vorlan::App::Modal {

/// One of the canvases that modals go on, each in front of the normal one.
struct Layer {
  int No = 0;

  static const Layer Normal;
  static const Layer OverTransition;
  static const Layer Error;
  static const Layer WebView;

  auto operator<=>(const Layer&) const = default;
};

inline constexpr Layer Layer::Normal{1};
inline constexpr Layer Layer::OverTransition{2};
inline constexpr Layer Layer::Error{3};
inline constexpr Layer Layer::WebView{4};

/// What a modal is opened with. Each modal has a subclass that adds its data and its result streams; whoever opens the modal
/// and the modal itself share it through a `shared_ptr`.
class Parameters {
 public:
  virtual ~Parameters() = default;

  /// The path of the modal's template among the built-in assets.
  [[nodiscard]] virtual std::string PrefabName() const = 0;
  [[nodiscard]] virtual Layer CanvasLayer() const { return Layer::Normal; }
  /// Whether the player may close the modal.
  [[nodiscard]] virtual bool CanClose() const { return true; }
};

/// Parameters that tell when their modal has gone. The presenter that opened the modal calls `Close`.
class ClosableParameters : public Parameters {
 public:
  explicit ClosableParameters(std::function<void()> onClose = {}) : onClose_(std::move(onClose)) {}

  [[nodiscard]] Stream<> OnClosed() const { return closed_; }

  /// Calls the opener's callback, if any, and then publishes `OnClosed`.
  void Close() {
    if (onClose_) onClose_();
    closed_.OnNext();
  }

 private:
  std::function<void()> onClose_;
  Subject<> closed_;
};

/// The port through which a use case has one kind of modal opened. A presenter implements it.
template <class ModalParameters>
class IRenderable {
 public:
  virtual ~IRenderable() = default;
  virtual void Render(std::shared_ptr<ModalParameters> parameters) = 0;
};

/// The use case that opens one kind of modal: `Do` builds fresh parameters from its arguments, and gives them back.
template <class ModalParameters>
class Displayer {
 public:
  explicit Displayer(IRenderable<ModalParameters>& renderable) : renderable_(renderable) {}

  template <class... Arguments>
  std::shared_ptr<ModalParameters> Do(Arguments&&... arguments) {
    const auto parameters = std::make_shared<ModalParameters>(std::forward<Arguments>(arguments)...);
    renderable_.Render(parameters);
    return parameters;
  }

 private:
  IRenderable<ModalParameters>& renderable_;
};

}  // namespace Vorlan::App::Modal
