#pragma once

#include <string>
#include <vector>

#include "App/Modal/IModalSystem.h"
#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Label.h"

namespace Vorlan::App::PopupTextSystem {

/// One short message. It destroys its object when its animation ends, or when that is switched off.
class PopupText final : public Engine::Component {
 public:
  void Show(std::string message, PopupPlace place);
  /// Shows it with no animation, until `ForceHide`.
  void ForceShow(std::string message);
  void ForceHide(bool destroy);

 private:
  void Awake() override;
  void OnDisable() override;
  /// Where the popup stands on the screen: the rectangle of its object and of its balloon, and where its object stood when
  /// they were found, as the shift from there places it.
  struct Placing {
    Rect popup;
    Rect balloon;
    Rect now;

    void Move(Vector2 shift) {
      popup = Rect{popup.x + shift.x, popup.y + shift.y, popup.width, popup.height};
      balloon = Rect{balloon.x + shift.x, balloon.y + shift.y, balloon.width, balloon.height};
    }
  };

  void KeepOnScreen();
  /// Over the middle of the part of its parent in sight.
  [[nodiscard]] Placing OverSeen();
  /// Just below the part of `parent` in sight, or just above it, where it covers no other control, in as many lines as that
  /// takes; else over it, where that covers none, or wherever it covers the least of them.
  [[nodiscard]] Placing Beside(const Engine::SceneObject& parent);

  Engine::Ref<Engine::Label> text_{this, "text"};
  Engine::Ref<Engine::SceneObject> balloon_{this, "balloon"};
  PopupPlace place_ = PopupPlace::Over;
  bool destroysOnHide_ = true;
};

/// Popups lie above every modal, so that one raised inside a modal shows; a modal that opens later covers the screen beneath it,
/// and takes away the popups raised there.
class PopupTextSystem final : public IPopupTextSystem {
 public:
  PopupTextSystem(Engine::TemplatePtr popup, Modal::IObservable& modals);
  void Show(Engine::SceneObject& parent, std::string message, PopupPlace place = PopupPlace::Over) override;

 private:
  void Cover(const Engine::SceneObject& modal);

  Engine::TemplatePtr popup_;
  std::vector<Engine::Handle<PopupText>> shown_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::App::PopupTextSystem
