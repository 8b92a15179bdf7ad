#pragma once

#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::App::TutorialSystem {
class TutorialInputModule;
}

namespace Vorlan::Domain::Tutorial::System::UseCase {

/// Acts on the `TutorialInputModule` of the loaded scenes. Where there is none, input is always free.
class TutorialInputEnableManager final : public ITutorialInputEnableManager {
 public:
  explicit TutorialInputEnableManager(const Engine::Stage& stage) : stage_(stage) {}

  void EnableInput(bool isEnabled) override;
  [[nodiscard]] bool IsInputEnabled() const override;

 private:
  [[nodiscard]] App::TutorialSystem::TutorialInputModule* FindModule() const;

  const Engine::Stage& stage_;
};

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
