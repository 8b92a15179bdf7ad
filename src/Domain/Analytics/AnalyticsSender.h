#pragma once

#include "Domain/Analytics/IAnalyticsSender.h"
#include "ZqLibrary/Encyption/EncryptedPreferences.h"

namespace Vorlan::Domain::Analytics {

/// Turns raw reports into the events that the services know. Each level border is reported once for each installation.
class AnalyticsSender final : public IAnalyticsSender, public App::Analytics::IAnalyticsEventSource {
 public:
  explicit AnalyticsSender(ZqLibrary::Encyption::EncryptedPreferences& preferences) : preferences_(preferences) {}

  void SendEvent(EventType eventName, const ReportParameters& parameters = {}) override;
  [[nodiscard]] Stream<std::vector<AnalyticsParameter>> OnAnalyticsEventList() const override { return eventLists_; }
  [[nodiscard]] Stream<EventType> OnAnalyticsEvent() const override { return events_; }

 private:
  std::vector<AnalyticsParameter> GetLevelUpEventType(int level);
  void Publish(std::vector<AnalyticsParameter> events);

  ZqLibrary::Encyption::EncryptedPreferences& preferences_;
  Subject<std::vector<AnalyticsParameter>> eventLists_;
  Subject<EventType> events_;
};

}  // namespace Vorlan::Domain::Analytics
