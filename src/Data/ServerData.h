#pragma once

#include "Core/Container.h"

namespace Vorlan::Data {

/// Binds everything that the repositories stand on: the API client with its connectors, the master tables with their
/// synchronisation, the player stores, the local account, the game clock and the analytics sender.
///
/// It needs the engine's `Platform` and the settings to exist, and bindings of `IClock`, `IHttpClient`, `Preferences` and
/// `IGameStrings`.
void BindServerData(Container& container);

}  // namespace Vorlan::Data
