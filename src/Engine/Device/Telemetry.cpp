/*
 * Stands in for analytics and attribution: events that arrive after the start are passed on to
 * subscribers, and may be logged on the way.
 */
#include "Engine/Device/Telemetry.h"

#include "Core/FrameLoop.h"
#include "Core/Json/Json.h"
#include "Core/Log.h"
#include "Core/Random.h"

namespace Vorlan::Engine {

void AnalyticsService::CheckAndFixDependencies(Lifetime& lifetime, std::function<void(DependencyStatus)> onChecked) const {
  // The status is copied at the call, so a later `SetStatus` does not change this answer.
  loop_.After(1).Subscribe(lifetime, [status = status_, onChecked = std::move(onChecked)] { onChecked(status); });
}

void AnalyticsService::Start() {
  // The exchange lets repeated starts through once, so one token is sent.
  if (!std::exchange(isStarted_, true)) loop_.After(1).Subscribe(lifetime_, [this] { tokenReceived_.OnNext(NewUuid()); });
}

void AnalyticsService::LogEvent(const TelemetryEvent& event) {
  if (!isStarted_) return;
  Log::Info("[Analytics] {} {}", event.Key, Json::Write(event.Parameters));
  logged_.OnNext(event);
}

void AttributionService::TrackEvent(const TelemetryEvent& event) {
  if (!config_) return;
  // An event's token is a setting, and stays out of the log.
  if (config_->IsVerbose) Log::Info("[Attribution] {} event {}", config_->Environment, Json::Write(event.Parameters));
  tracked_.OnNext(event);
}

}  // namespace Vorlan::Engine
