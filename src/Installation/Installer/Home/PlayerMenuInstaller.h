#pragma once

#include "Core/Container.h"

/// The models and use cases behind the screens of units, teams and gadgets. The installer of each screen calls its function and
/// binds the presenters that implement the render ports.
namespace Vorlan::Installation::Installer {

/// The displayers of the unit and enemy modals, for the project container.
void InstallUnitDisplayers(Container& container);
/// What the team menu and the quest menu each need to edit teams.
void InstallTeamEditDomain(Container& container);
/// The team menu's entry alone.
void InstallTeamMenuTransition(Container& container);
/// The team menu's entry, and its own set of the above.
void InstallTeamMenuDomain(Container& container);
void InstallUnitReinforceDomain(Container& container);
void InstallGadgetMenuDomain(Container& container);
void InstallSubSkillMixedDomain(Container& container);

}  // namespace Vorlan::Installation::Installer
