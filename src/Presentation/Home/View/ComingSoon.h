#pragma once

#include "App/Menu.h"
#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Presentation::Home::View {

/// Tells the player, at its object, that a screen is not part of this build.
class ComingSoon final : public Engine::Component {
 public:
  void Construct(App::PopupTextSystem::IPopupTextSystem& popups) { popups_ = &popups; }

  /// Whether the menu, or the one that it is a page of, has a template.
  [[nodiscard]] static bool Exists(App::Menu menu);
  /// The same, and it tells the player when there is none.
  [[nodiscard]] bool Admits(App::Menu menu);
  void Show() { popups_->Show(Object(), "この機能は準備中です"); }

 private:
  App::PopupTextSystem::IPopupTextSystem* popups_ = nullptr;
};

}  // namespace Vorlan::Presentation::Home::View
