#pragma once

namespace Vorlan::inline Core {
class Container;
}

namespace Vorlan::Engine {

/// Offers the engine's parts that exist now to a container, so that its services are handed them like any other: the frame loop,
/// the device's services, and the stage, the clipboard and the event system with its input when there is a host. A test that
/// makes only some of them gets only those. The HTTP client's port is left to the caller, which may put a stand-in there.
void BindPlatform(Container& container);

}  // namespace Vorlan::Engine
