#include "App/Analytics/VorlanAnalytics.h"

#include "Config/Global.h"
#include "Core/Log.h"
#include "Engine/Device/Telemetry.h"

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

void StartAttribution(AttributionEnvironment environment, bool isVerbose) {
  AttributionService::Current().Start({Config::Global::Current().Settings().AttributionAppToken, environment, isVerbose});
}

}  // namespace

VorlanAnalytics::VorlanAnalytics(const IAnalyticsEventSource& sender) {
  sender.OnAnalyticsEventList().Subscribe(lifetime_, [this](const std::vector<AnalyticsParameter>& events) {
    for (const AnalyticsParameter& event : events) SendEvent(event.EventType, event.Parameters);
  });
  sender.OnAnalyticsEvent().Subscribe(lifetime_, [this](EventType type) { SendEvent(type); });
}

void VorlanAnalytics::Initialize() {
  AnalyticsService::Current().CheckAndFixDependencies(lifetime_, [this](Engine::DependencyStatus status) {
    if (status != Engine::DependencyStatus::Available)
      return Log::Error("{}の依存関係を解決できませんでした: {}", AnalyticsService::Name, status);
    AnalyticsService::Current().Start();
    isReady_ = true;
  });
}

void VorlanAnalytics::SendEvent(EventType type, const Parameters& parameters) const {
  if (!isReady_) return Log::Warning("{}の初期化処理が完了していません。イベントを送信できません。", AnalyticsService::Name);
  SendAttributionEvent(type, parameters);
  SendAnalyticsEvent(type, parameters);
}

void VorlanAnalytics::SendAttributionEvent(EventType type, const Parameters& parameters) const {
  AttributionService::Current().TrackEvent({GetAttributionEventKey(type), parameters});
}

void VorlanAnalytics::SendAnalyticsEvent(EventType type, const Parameters& parameters) const {
  AnalyticsService::Current().LogEvent({GetAnalyticsEventKey(type), parameters});
}

std::string VorlanAnalytics::GetAttributionEventKey(EventType type) const {
  return KeyOf(type, attributionEvents_.AttributionEventToKeyMap, "Attribution");
}

std::string VorlanAnalytics::GetAnalyticsEventKey(EventType type) const {
  return KeyOf(type, analyticsEvents_.TrackingEventToKeyMap, AnalyticsService::Name);
}

void AttributionInitializer::StartAttributionProduction() { StartAttribution(AttributionEnvironment::Production, false); }

void AttributionInitializer::StartAttributionDevelopment() { StartAttribution(AttributionEnvironment::Sandbox, true); }

}  // namespace Vorlan::App::Analytics
