#pragma once

#include "Core/Container.h"

namespace Vorlan::Installation::Installer {

/// Binds the translation, repositories and services of quests, cycle events and the story book, for the whole project. It needs
/// the server data, the user models, the translation of items and heroes, and the useful-pass list.
void InstallQuestData(Container& container);

}  // namespace Vorlan::Installation::Installer
