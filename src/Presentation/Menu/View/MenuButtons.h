#pragma once

#include "Engine/Ui/Button.h"

namespace Vorlan::Presentation::Menu::View {

/// The button that leaves a menu.
class BackButton final : public Engine::Component {
 public:
  [[nodiscard]] Stream<> OnBackButton() const { return Object().Require<Engine::Button>().OnClick(); }
};
using IBackButtonObservable = BackButton;

/// The button that leads straight to the home menu.
class HomeButton final : public Engine::Component {
 public:
  [[nodiscard]] Stream<> OnHomeButton() const { return Object().Require<Engine::Button>().OnClick(); }
};
using IHomeButtonObservable = HomeButton;

}  // namespace Vorlan::Presentation::Menu::View
