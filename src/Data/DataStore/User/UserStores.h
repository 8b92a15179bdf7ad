#pragma once

#include "Core/Container.h"

namespace Vorlan::Data::DataStore::User {

/// Binds every player store, empty, under its own type and as an `IUserReflectionData`, and `QuestStores` over those of the
/// quests.
void BindUserStores(Container& container);

}  // namespace Vorlan::Data::DataStore::User
