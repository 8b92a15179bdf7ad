#pragma once

#include <string>

#include "App/Analytics/AnalyticsEvent.h"
#include "Engine/Device/Telemetry.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::App::Analytics {

/// Passes the player's milestones on to the attribution and analytics services. Those that come before the analytics service is
/// ready are dropped.
class VorlanAnalytics final : public Subscriber, public IInitializable {
 public:
  using Parameters = OrderedMap<std::string, std::string>;

  VorlanAnalytics(const IAnalyticsEventSource& sender, Engine::AnalyticsService& analytics,
                  Engine::AttributionService& attribution, const Config::Global& config);

  void Initialize() override;

  void SendEvent(EventType type, const Parameters& parameters = {}) const;
  void SendAttributionEvent(EventType type, const Parameters& parameters) const;
  void SendAnalyticsEvent(EventType type, const Parameters& parameters) const;
  /// These two warn and give the empty text for an event that the service does not know.
  [[nodiscard]] std::string GetAttributionEventKey(EventType type) const;
  [[nodiscard]] std::string GetAnalyticsEventKey(EventType type) const;

 private:
  Engine::AnalyticsService& analytics_;
  Engine::AttributionService& attribution_;
  AttributionEvent attributionEvents_;
  TrackingEvent analyticsEvents_;
  bool isReady_ = false;
};

/// Starts the attribution service that it is handed, in production, when it wakes.
class AttributionInitializer final : public Engine::Component {
 public:
  void Construct(Engine::AttributionService& attribution, const Config::Global& config) {
    attribution_ = &attribution;
    config_ = &config;
  }
  void StartAttributionProduction();
  void StartAttributionDevelopment();

 private:
  void Awake() override;
  void StartAttribution(Engine::AttributionEnvironment environment, bool isVerbose);

  Engine::AttributionService* attribution_ = nullptr;
  const Config::Global* config_ = nullptr;
};

}  // namespace Vorlan::App::Analytics
