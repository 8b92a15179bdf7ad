#pragma once

#include "Core/Routine.h"

namespace Vorlan::Installation::Installer {

/// One step of preparing a battle. The steps run side by side, and the battle begins when all have ended. A step that throws
/// calls the battle off and sends the player home; it cleans up when it is disposed.
class ISetup {
 public:
  virtual ~ISetup() = default;
  virtual Routine Invoke() = 0;
};

}  // namespace Vorlan::Installation::Installer
