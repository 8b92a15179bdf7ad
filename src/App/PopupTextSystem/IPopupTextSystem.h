#pragma once

#include <string>

namespace Vorlan::Engine {
class SceneObject;
}

namespace Vorlan::App::PopupTextSystem {

/// Where a message stands against what it is told over.
enum class PopupPlace {
  /// In the middle of it.
  Over,
  /// Just below it, or just above where there is no room below, so that all of it stays in sight: for what a locked thing
  /// needs, over a lock whose label and icon say that it is locked. It covers no other control there, in as many lines as
  /// that takes; where every width would cover one, as between the cells of a list, it stands over it after all, and where
  /// that covers one too, wherever it covers the least.
  Beside,
};

/// Shows a short message over a control or view, which goes away by itself.
class IPopupTextSystem {
 public:
  virtual ~IPopupTextSystem() = default;
  virtual void Show(Engine::SceneObject& parent, std::string message, PopupPlace place = PopupPlace::Over) = 0;
};

}  // namespace Vorlan::App::PopupTextSystem
