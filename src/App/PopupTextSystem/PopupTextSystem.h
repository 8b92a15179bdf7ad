#pragma once

#include <string>

#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Label.h"

namespace Vorlan::App::PopupTextSystem {

/// One short message. It destroys its object when its animation ends, or when that is switched off.
class PopupText final : public Engine::Component {
 public:
  void Show(std::string message);
  /// Shows it with no animation, until `ForceHide`.
  void ForceShow(std::string message);
  void ForceHide(bool destroy);

 private:
  void Awake() override;
  void OnDisable() override;
  void KeepOnScreen();

  Engine::Ref<Engine::Label> text_{this, "text"};
  bool destroysOnHide_ = true;
};

class PopupTextSystem final : public IPopupTextSystem {
 public:
  explicit PopupTextSystem(Engine::TemplatePtr popup) : popup_(std::move(popup)) {}
  void Show(Engine::SceneObject& parent, std::string message) override;

 private:
  Engine::TemplatePtr popup_;
};

}  // namespace Vorlan::App::PopupTextSystem
