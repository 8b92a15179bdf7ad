#include "Engine/Host/PlatformBindings.h"

#include "Core/Container.h"
#include "Core/FrameLoop.h"
#include "Engine/Device/Platform.h"
#include "Engine/Host/Host.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Engine {
namespace {

/// Binds each of the parts that is running now; one that this host does not make is left unbound.
template <class... Parts>
void BindCurrent(Container& container) {
  (
      [&container] {
        if (Parts* current = Parts::TryCurrent()) container.BindInstance<Parts>(*current);
      }(),
      ...);
}

}  // namespace

void BindPlatform(Container& container) {
  container.BindInstance<FrameLoop>(FrameLoop::Current());
  BindCurrent<Application, Preferences, HttpClient, ContentSystem, Mixer, NotificationCenter, Browser, ReviewService, AdNetwork,
              AnalyticsService, AttributionService, Stage, Clipboard, Host>(container);
  if (EventSystem* events = EventSystem::TryCurrent()) {
    container.BindInstance<EventSystem>(*events);
    container.BindInstance<Input>(events->GetInput());
  }
}

}  // namespace Vorlan::Engine
