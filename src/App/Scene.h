#pragma once

#include "Core/Enum.h"

namespace Vorlan::App {

/// The scenes of the game, each with a container of its own.
VORLAN_ENUM(Scene, Title, Home, SelectStage, InGame, InGameSetup, Scenario, Splash, VorlanStrond, TutorialSummary);

}  // namespace Vorlan::App
