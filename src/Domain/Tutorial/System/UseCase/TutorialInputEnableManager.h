#pragma once

#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {

/// Acts on the `TutorialInputModule` of the loaded scenes. Where there is none, input is always free.
class TutorialInputEnableManager final : public ITutorialInputEnableManager {
 public:
  void EnableInput(bool isEnabled) override;
  [[nodiscard]] bool IsInputEnabled() const override;
};

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
