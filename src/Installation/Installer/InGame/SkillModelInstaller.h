#pragma once

#include "Core/Container.h"

namespace Vorlan::Installation::Installer {

/// Binds what builds and aims the skills and effects of one battle. They need the battle's clock, random source, unit lists and
/// skill damage calculators.
void InstallSkillModel(Container& container);

}  // namespace Vorlan::Installation::Installer
