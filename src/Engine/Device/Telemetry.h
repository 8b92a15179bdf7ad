#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Core/Ambient.h"
#include "Core/Enum.h"
#include "Core/FrameLoop.h"
#include "Core/OrderedMap.h"
#include "Core/Reactive/Stream.h"

/// The outside services that hear of a player's milestones. On the desktop they write to the log, and nothing leaves the machine.
namespace Vorlan::Engine {

struct TelemetryEvent {
  /// The analytics service's event name, or the attribution service's token.
  std::string Key;
  OrderedMap<std::string, std::string> Parameters;

  bool operator==(const TelemetryEvent&) const = default;
};

VORLAN_ENUM(DependencyStatus, Available, Unavailable);

/// The analytics service, with the push messaging that comes with it.
class AnalyticsService : public Ambient<AnalyticsService> {
 public:
  static constexpr std::string_view Name = "Analytics";

  /// Answers in the frames of `loop`.
  explicit AnalyticsService(const FrameLoop& loop) : loop_(loop) {}

  /// Answers on the main thread, in the next frame.
  void CheckAndFixDependencies(Lifetime& lifetime, std::function<void(DependencyStatus)> onChecked) const;
  /// Creates the service's default app. The push token follows a frame later.
  void Start();
  /// Dropped before `Start`.
  void LogEvent(const TelemetryEvent& event);

  [[nodiscard]] Stream<std::string> OnTokenReceived() const { return tokenReceived_; }
  [[nodiscard]] Stream<TelemetryEvent> OnLogged() const { return logged_; }
  /// What the check will find.
  void SetStatus(DependencyStatus status) { status_ = status; }

 private:
  const FrameLoop& loop_;
  DependencyStatus status_ = DependencyStatus::Available;
  bool isStarted_ = false;
  Subject<std::string> tokenReceived_;
  Subject<TelemetryEvent> logged_;
  Lifetime lifetime_;
};

VORLAN_ENUM(AttributionEnvironment, Sandbox, Production);

struct AttributionConfig {
  std::string AppToken;
  AttributionEnvironment Environment = AttributionEnvironment::Production;
  /// Otherwise its own log is suppressed.
  bool IsVerbose = false;
};

/// The attribution service.
class AttributionService : public Ambient<AttributionService> {
 public:
  void Start(AttributionConfig config) { config_ = std::move(config); }
  [[nodiscard]] const std::optional<AttributionConfig>& Config() const { return config_; }

  /// Dropped before `Start`.
  void TrackEvent(const TelemetryEvent& event);
  [[nodiscard]] Stream<TelemetryEvent> OnTracked() const { return tracked_; }

 private:
  std::optional<AttributionConfig> config_;
  Subject<TelemetryEvent> tracked_;
};

}  // namespace Vorlan::Engine
