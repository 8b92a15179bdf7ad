#pragma once

#include "Core/Container.h"

namespace Vorlan::Installation::Installer {

/// Binds all that a battle reads of the `ToInGameDTO` in the container: its clock, deck, repositories and their services.
void InstallBattleData(Container& container);

/// Makes those repositories now, and throws when the quest cannot be played with them.
void BuildBattleData(Container& container);

/// Throws when a spawn order of the waves names a route that the loaded map lacks: it could never spawn, and its wave would
/// never be cleared.
void RequireRoutesOfWaves(Container& container);

}  // namespace Vorlan::Installation::Installer
