#include "Engine/Host/PlatformBindings.h"

#include "Core/Container.h"
#include "Core/FrameLoop.h"
#include "Engine/Device/Platform.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Engine {
namespace {

template <class T>
void BindCurrent(Container& container) {
  if (T* current = T::TryCurrent()) container.BindInstance<T>(*current);
}

}  // namespace

void BindPlatform(Container& container) {
  container.BindInstance<FrameLoop>(FrameLoop::Current());
  BindCurrent<Application>(container);
  BindCurrent<Preferences>(container);
  BindCurrent<HttpClient>(container);
  BindCurrent<ContentSystem>(container);
  BindCurrent<Mixer>(container);
  BindCurrent<NotificationCenter>(container);
  BindCurrent<Browser>(container);
  BindCurrent<ReviewService>(container);
  BindCurrent<AdNetwork>(container);
  BindCurrent<AnalyticsService>(container);
  BindCurrent<AttributionService>(container);
  BindCurrent<Stage>(container);
  BindCurrent<Clipboard>(container);
  if (EventSystem* events = EventSystem::TryCurrent()) {
    container.BindInstance<EventSystem>(*events);
    container.BindInstance<Input>(events->GetInput());
  }
}

}  // namespace Vorlan::Engine
