#pragma once

#include "ZqLibrary/MenuSystem/Menu.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::App::MenuManager {

/// Animates a menu with the two states of its own animation, neither of which may loop.
class MenuTransition final : public ZqLibrary::MenuSystem::ITransitionSystem {
 public:
  explicit MenuTransition(ZqLibrary::Utilities::IAnimationHelper& animation) : animation_(animation) {}

  void SetEnterFirstFrame() override { animation_.SetFirstFrame(EnterState); }
  void SetEnterEndFrame() override { animation_.SetEndFrame(EnterState); }
  Routine ShowTransition() override { return animation_.PlayToEnd(EnterState); }
  Routine HideTransition() override { return animation_.PlayToEnd(ExitState); }

 private:
  static constexpr const char* EnterState = "MenuEnter";
  static constexpr const char* ExitState = "MenuExit";

  ZqLibrary::Utilities::IAnimationHelper& animation_;
};

}  // namespace Vorlan::App::MenuManager
