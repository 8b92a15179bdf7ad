#pragma once

namespace Vorlan::inline Core {
class Container;
}

namespace Vorlan::Installation::Installer {

/// Binds the ports of the battle's model and systems over the battle-time repositories and the hand-over record, in the container
/// that holds those. It also offers the heroes of the introductory battle's deck.
void InstallBattleServices(Container& container);

}  // namespace Vorlan::Installation::Installer
