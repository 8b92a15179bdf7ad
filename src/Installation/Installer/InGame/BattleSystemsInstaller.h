#pragma once

namespace Vorlan::inline Core {
class Container;
}

namespace Vorlan::Installation::Installer {

/// Binds every system of one battle, after `InstallBattleModel`. The scene, the tests and the benchmark all run on this.
///
/// The screen binds what is in `Model/Flow/BattleControls.h` and the `IBattleResultDisplayer`. The rest comes from
/// `InstallBattleServices` and from the project: modals, tutorial, sound, analytics, pop-up displayers and the player's models.
void InstallBattleSystems(Container& container);

}  // namespace Vorlan::Installation::Installer
