/*
 * Forwards events from the event source to the attribution and analytics services, under the key
 * that each has for them. The constructor subscribes to both streams at once, but `SendEvent`
 * drops what arrives until the dependency check begun by `Initialize` has succeeded. The component
 * at the end works apart from this: it starts the attribution service with what `Construct` has
 * handed it.
 */
#include "App/Analytics/VorlanAnalytics.h"

#include "Config/Global.h"
#include "Core/Log.h"
#include "Engine/Device/Telemetry.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::App::Analytics {

using Engine::AnalyticsService;
using Engine::AttributionEnvironment;
using Engine::AttributionService;

VORLAN_COMPONENT(AttributionInitializer);

namespace {

std::string KeyOf(EventType type, const OrderedMap<EventType, std::string>& keys, std::string_view service) {
  if (const std::string* key = keys.Find(type)) return *key;
  Log::Warning("{}Eventのキーが見つかりません: {}", service, type);
  return {};
}

}  // namespace

VorlanAnalytics::VorlanAnalytics(const IAnalyticsEventSource& sender, AnalyticsService& analytics,
                                 AttributionService& attribution, const Config::Global& config)
    : analytics_(analytics), attribution_(attribution), attributionEvents_(config) {
  sender.OnAnalyticsEventList().Subscribe(lifetime_, [this](const std::vector<AnalyticsParameter>& events) {
    for (const AnalyticsParameter& event : events) SendEvent(event.EventType, event.Parameters);
  });
  sender.OnAnalyticsEvent().Subscribe(lifetime_, [this](EventType type) { SendEvent(type); });
}

void VorlanAnalytics::Initialize() {
  analytics_.CheckAndFixDependencies(lifetime_, [this](Engine::DependencyStatus status) {
    // On failure `isReady_` stays false, so a later `SendEvent` warns and sends to neither
    // service.
    if (status != Engine::DependencyStatus::Available)
      return Log::Error("{}の依存関係を解決できませんでした: {}", AnalyticsService::Name, status);
    analytics_.Start();
    // Set after `Start`, so that `SendEvent` passes nothing on before the analytics service has
    // been started.
    isReady_ = true;
  });
}

void VorlanAnalytics::SendEvent(EventType type, const Parameters& parameters) const {
  // This one flag holds back both services, so attribution waits for the analytics check as well.
  // The two methods called below do not test it themselves.
  if (!isReady_) return Log::Warning("{}の初期化処理が完了していません。イベントを送信できません。", AnalyticsService::Name);
  SendAttributionEvent(type, parameters);
  SendAnalyticsEvent(type, parameters);
}

void VorlanAnalytics::SendAttributionEvent(EventType type, const Parameters& parameters) const {
  attribution_.TrackEvent({GetAttributionEventKey(type), parameters});
}

void VorlanAnalytics::SendAnalyticsEvent(EventType type, const Parameters& parameters) const {
  analytics_.LogEvent({GetAnalyticsEventKey(type), parameters});
}

std::string VorlanAnalytics::GetAttributionEventKey(EventType type) const {
  return KeyOf(type, attributionEvents_.AttributionEventToKeyMap, "Attribution");
}

std::string VorlanAnalytics::GetAnalyticsEventKey(EventType type) const {
  return KeyOf(type, analyticsEvents_.TrackingEventToKeyMap, AnalyticsService::Name);
}

void AttributionInitializer::Awake() {
  // Both pointers are null until `Construct` runs; without them nothing starts, and the log names
  // the scene object concerned.
  if (!attribution_ || !config_) return Log::Error("AttributionInitializer on {} was handed no service.", Object().Name());
  StartAttributionProduction();
}

void AttributionInitializer::StartAttributionProduction() { StartAttribution(AttributionEnvironment::Production, false); }

void AttributionInitializer::StartAttributionDevelopment() { StartAttribution(AttributionEnvironment::Sandbox, true); }

// `Construct` must have run before, also when one of the public start methods is called directly
// and not through `Awake`.
void AttributionInitializer::StartAttribution(AttributionEnvironment environment, bool isVerbose) {
  attribution_->Start({config_->Settings().AttributionAppToken, environment, isVerbose});
}

}  // namespace Vorlan::App::Analytics
