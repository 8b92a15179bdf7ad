#pragma once

#include <string>

namespace Vorlan::Engine {
class SceneObject;
}

namespace Vorlan::App::PopupTextSystem {

/// Shows a short message over a control or view, which goes away by itself.
class IPopupTextSystem {
 public:
  virtual ~IPopupTextSystem() = default;
  virtual void Show(Engine::SceneObject& parent, std::string message) = 0;
};

}  // namespace Vorlan::App::PopupTextSystem
